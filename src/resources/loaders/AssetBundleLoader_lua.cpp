/*
 * Exposes AssetBundleLoader to Lua as a class table of its own, joining the shared loader members
 * to the bundle-specific ones. Scripts obtain a loader through Load and read the manifest state,
 * which belongs to the class and not to one loader, through read-only static fields.
 */
#include <string>

#include "platform/lua/Lua.h"
#include "resources/ResourcesSubsystem.h"
#include "resources/loaders/AbstractResourceLoader_lua.h"
#include "resources/loaders/AssetBundleLoader.h"

// Has to come before the binder below first uses the trait; the base loader's specialization does
// not extend to this class.
template <>
struct lua::SharedClass<orvessa::AssetBundleLoader> : std::true_type {};

namespace orvessa {

void RegisterAssetBundleLoader(lua::LuaState& state) {
  using Loader = AssetBundleLoader;
  lua::SharedClassBinder<Loader> binder(state, "AssetBundleLoader");
  // Default arguments are lost when a function is bound, so Load has one lambda per argument
  // count; with one or two arguments the mode is Async.
  BindLoaderMembers(binder)
      .Static(
          "Load", [](const std::string& url) { return Loader::Load(url); },
          [](const std::string& url, const LoaderDelgate& callback) {
            return Loader::Load(url, callback);
          },
          [](const std::string& url, const LoaderDelgate& callback, LoaderMode mode) {
            // The mode also governs the dependencies, since LoadRoutine opens them with the mode
            // of the bundle that needs them.
            return Loader::Load(url, callback, mode);
          })
      .Static("PreLoadManifest", &Loader::PreLoadManifest)
      .Property("Bundle", [](const Loader& loader) { return loader.Bundle(); })
      .Method("PushLoadedAsset",
              [](Loader& loader, engine::Object* asset) { loader.PushLoadedAsset(asset); })
      .Property("RelativeResourceUrl",
                [](const Loader& loader) { return loader.RelativeResourceUrl(); })
      .Property("currentId", [](const Loader& loader) { return loader.currentId(); })
      .Property("Mode", [](const Loader& loader) { return loader.Mode(); })
      .Method("ToString", [](const Loader& loader) { return loader.ToString(); })
      .StaticField("instance", [] { return Loader::instance(); })
      .StaticField("_hasPreloadAssetBundleManifest",
                   [] { return Loader::_hasPreloadAssetBundleManifest(); })
      .StaticField("_mainAssetBundle", [] { return Loader::_mainAssetBundle(); })
      .StaticField("_assetBundleManifest", [] { return Loader::_assetBundleManifest(); })
      .StaticField("kTypeName", [] { return std::string(Loader::kTypeName); });
}

}  // namespace orvessa
