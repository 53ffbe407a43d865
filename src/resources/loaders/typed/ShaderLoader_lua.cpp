#include <functional>
#include <memory>
#include <string>

#include "platform/lua/Delegates.h"
#include "platform/lua/Lua.h"
#include "resources/ResourcesSubsystem.h"
#include "resources/loaders/AbstractResourceLoader_lua.h"
#include "resources/loaders/typed/ShaderLoader.h"

template <>
struct lua::SharedClass<orvessa::ShaderLoader> : std::true_type {};

namespace orvessa {

void RegisterShaderLoader(lua::LuaState& state) {
  using Loader = ShaderLoader;
  lua::SharedClassBinder<Loader> binder(state, "ShaderLoader");
  // The callback gets (isOk, shader or nil).
  binder.StaticField("kTypeName", [] { return std::string(Loader::kTypeName); });
  BindLoaderMembers(binder).Static(
      "Load",
      [](const std::string& path, const std::function<void(bool, engine::Object*)>& callback) {
        Loader::ShaderCallback typed;
        if (callback)
          typed = [callback](bool isOk, engine::Shader* asset) { callback(isOk, asset); };
        return Loader::Load(path, typed);
      },
      [](const std::string& path) { return Loader::Load(path, {}); });
}

}  // namespace orvessa
