/*
 * Finds the loader behind a script value by trying a fixed list of classes in order.
 */
#include "flow/loading/ScriptLoaders.h"

namespace orvessa {

namespace {

template <class... Loaders>
std::shared_ptr<AbstractResourceLoader> FirstLoaderOf(const lua::Value& value) {
  // The fold runs left to right and skips further conversions once one succeeds, so the first
  // matching class wins.
  std::shared_ptr<AbstractResourceLoader> found;
  ((found = found ? found : std::shared_ptr<AbstractResourceLoader>(lua::ToShared<Loaders>(value))),
   ...);
  return found;
}

}  // namespace

std::shared_ptr<AbstractResourceLoader> ScriptLoaderOf(const lua::Value& value) {
  // A loader class left out of this list reads as null.
  return FirstLoaderOf<AbstractResourceLoader, KLuaProgressLoader, SceneLoader, AssetFileLoader,
                       AssetBundleLoader, StaticAssetLoader, AtlasLoader, HotBytesLoader,
                       KWWWLoader, NormalBundleLoader>(value);
}

}  // namespace orvessa
