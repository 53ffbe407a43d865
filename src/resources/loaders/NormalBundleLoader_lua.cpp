/*
 * Exposes NormalBundleLoader to Lua: the common loader members first, then its static openers, its
 * type name and getters for its bundle and mode.
 */
#include <string>

#include "platform/lua/Lua.h"
#include "resources/ResourcesSubsystem.h"
#include "resources/loaders/AbstractResourceLoader_lua.h"
#include "resources/loaders/NormalBundleLoader.h"

// Has to stand before the binder below, which must see this specialization when it is instantiated
// for the loader.
template <>
struct lua::SharedClass<orvessa::NormalBundleLoader> : std::true_type {};

namespace orvessa {

void RegisterNormalBundleLoader(lua::LuaState& state) {
  using Loader = NormalBundleLoader;
  lua::SharedClassBinder<Loader> binder(state, "NormalBundleLoader");
  BindLoaderMembers(binder)
      .Static("Load", &Loader::Load)
      .Static("LoadSync", &Loader::LoadSync)
      .StaticField("kTypeName", [] { return std::string(Loader::kTypeName); })
      .Property("Bundle", [](const Loader& loader) { return loader.Bundle(); })
      .Property("Mode", [](const Loader& loader) { return loader.Mode(); });
}

}  // namespace orvessa
