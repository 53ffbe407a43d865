#include <functional>
#include <memory>
#include <string>

#include "platform/lua/Delegates.h"
#include "platform/lua/Lua.h"
#include "resources/ResourcesSubsystem.h"
#include "resources/loaders/AbstractResourceLoader_lua.h"
#include "resources/loaders/typed/SpriteLoader.h"

template <>
struct lua::SharedClass<orvessa::SpriteLoader> : std::true_type {};

namespace orvessa {

void RegisterSpriteLoader(lua::LuaState& state) {
  using Loader = SpriteLoader;
  lua::SharedClassBinder<Loader> binder(state, "SpriteLoader");
  // The callback gets (isOk, a new sprite of its own or nil).
  binder.StaticField("kTypeName", [] { return std::string(Loader::kTypeName); });
  BindLoaderMembers(binder)
      .Static(
          "Load",
          [](const std::string& path, const std::function<void(bool, engine::Object*)>& callback) {
            Loader::SpriteCallback typed;
            if (callback)
              typed = [callback](bool isOk, engine::Sprite* asset) { callback(isOk, asset); };
            return Loader::Load(path, typed);
          },
          [](const std::string& path) { return Loader::Load(path, {}); })
      .Property("Asset", [](const Loader& loader) { return loader.Asset(); });
}

}  // namespace orvessa
