/*
 * Exposes StaticAssetLoader to Lua with Load, the read-only TheAsset property and the members that
 * BindLoaderMembers adds.
 */
#include <string>
#include <type_traits>

#include "platform/lua/Delegates.h"
#include "platform/lua/Lua.h"
#include "resources/ResourcesSubsystem.h"
#include "resources/loaders/AbstractResourceLoader_lua.h"
#include "resources/loaders/StaticAssetLoader.h"

// Load returns a shared_ptr, so the class is marked as one that scripts hold by shared ownership.
template <>
struct lua::SharedClass<orvessa::StaticAssetLoader> : std::true_type {};

namespace orvessa {

void RegisterStaticAssetLoader(lua::LuaState& state) {
  lua::SharedClassBinder<StaticAssetLoader> binder(state, "StaticAssetLoader");
  BindLoaderMembers(binder)
      .Static("Load", &StaticAssetLoader::Load)
      .Property("TheAsset", [](const StaticAssetLoader& loader) { return loader.TheAsset(); });
}

}  // namespace orvessa
