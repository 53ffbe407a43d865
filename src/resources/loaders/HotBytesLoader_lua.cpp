/*
 * Exposes HotBytesLoader to Lua: BindLoaderMembers supplies the members common to loaders, then
 * the static loads, the type name and the property getters are chained on.
 */
#include <string>

#include "platform/lua/Lua.h"
#include "resources/ResourcesSubsystem.h"
#include "resources/loaders/AbstractResourceLoader_lua.h"
#include "resources/loaders/HotBytesLoader.h"

// Has to stand before the binder is first used with this class, because a specialisation must be
// declared before anything instantiates the primary template.
template <>
struct lua::SharedClass<orvessa::HotBytesLoader> : std::true_type {};

namespace orvessa {

void RegisterHotBytesLoader(lua::LuaState& state) {
  using Loader = HotBytesLoader;
  lua::SharedClassBinder<Loader> binder(state, "HotBytesLoader");
  // The bytes cross as a Lua string (nil before and on failure).
  BindLoaderMembers(binder)
      .Static("Load", &Loader::Load)
      .Static("LoadSync", &Loader::LoadSync)
      .StaticField("kTypeName", [] { return std::string(Loader::kTypeName); })
      .Property("Bytes", [](const Loader& loader) { return loader.Bytes(); })
      .Property("Mode", [](const Loader& loader) { return loader.Mode(); })
      .Property("FullUrl", [](const Loader& loader) { return loader.FullUrl(); });
}

}  // namespace orvessa
