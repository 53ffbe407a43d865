#pragma once

namespace orvessa {

// Sets the asset cache's and the loaders' stages of the staged collection.
void InstallResourceCollectionStages();

}  // namespace orvessa
