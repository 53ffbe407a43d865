#pragma once

namespace orvessa {

// Lets the quality levels read their list through the resource module.
void InstallQualityListReader();

}  // namespace orvessa
