/*
 * Builds the functions that turn an asset path into a live object, one over the resources folder
 * and one over a bundle.
 */
#include "platform/engine/serial/AssetResolvers.h"

#include "platform/engine/assets/AssetBundle.h"
#include "platform/engine/assets/AssetPaths.h"
#include "platform/engine/assets/Resources.h"

namespace engine {

AssetResolver ResourcesFolderResolver() {
  return [](const std::string& path) -> Object* {
    // The path as written wins; the stripped form is tried only when that finds nothing.
    Object* found = Resources::Load(path);
    return found ? found : Resources::Load(asset_paths::StripExtension(path));
  };
}

AssetResolver BundleResolver(AssetBundle& bundle) {
  Ref<AssetBundle> weak(&bundle);
  return [weak](const std::string& path) -> Object* {
    return weak ? weak->ResolveReference(path) : nullptr;
  };
}

}  // namespace engine
