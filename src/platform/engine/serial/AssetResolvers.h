#pragma once

#include "platform/engine/serial/SerializationContext.h"

namespace engine {

class AssetBundle;

// Asset paths looked up in the resources folder, written with or without their extension.
AssetResolver ResourcesFolderResolver();
// Asset paths looked up in the bundle and its open dependencies; finds nothing once the
// bundle is closed, so it may be kept beyond the bundle's life.
AssetResolver BundleResolver(AssetBundle& bundle);

}  // namespace engine
