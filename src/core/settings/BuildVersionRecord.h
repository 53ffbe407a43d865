#pragma once

#include "platform/engine/assets/TextAsset.h"

namespace orvessa {

// The name of the built-in build record: a key=value text resource of the application.
inline constexpr const char* kBuildVersionRecord = "BuildVersion";

// The build record from the engine's resources folder; null when there is no resources folder
// or no such resource.
engine::TextAsset* LoadBuildVersionRecord();

}  // namespace orvessa
