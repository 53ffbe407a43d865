#include <functional>
#include <memory>
#include <string>

#include "platform/lua/Delegates.h"
#include "platform/lua/Lua.h"
#include "resources/ResourcesSubsystem.h"
#include "resources/loaders/AbstractResourceLoader_lua.h"
#include "resources/loaders/typed/TextureLoader.h"

template <>
struct lua::SharedClass<orvessa::TextureLoader> : std::true_type {};

namespace orvessa {

void RegisterTextureLoader(lua::LuaState& state) {
  using Loader = TextureLoader;
  lua::SharedClassBinder<Loader> binder(state, "TextureLoader");
  // The callback gets (isOk, texture or nil).
  binder.StaticField("kTypeName", [] { return std::string(Loader::kTypeName); });
  BindLoaderMembers(binder).Static(
      "Load",
      [](const std::string& path, const std::function<void(bool, engine::Object*)>& callback) {
        Loader::TextureCallback typed;
        if (callback)
          typed = [callback](bool isOk, engine::Texture* asset) { callback(isOk, asset); };
        return Loader::Load(path, typed);
      },
      [](const std::string& path) { return Loader::Load(path, {}); });
}

}  // namespace orvessa
