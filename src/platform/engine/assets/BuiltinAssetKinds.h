#pragma once

#include <map>
#include <string>

#include "platform/engine/assets/AssetKinds.h"

namespace engine {

// Fills the kind table with the loaders of the engine's own asset kinds.
void AddBuiltinAssetKinds(std::map<std::string, AssetKinds::Loader>& table);

}  // namespace engine
