#include <functional>
#include <memory>
#include <string>

#include "platform/lua/Delegates.h"
#include "platform/lua/Lua.h"
#include "resources/ResourcesSubsystem.h"
#include "resources/loaders/AbstractResourceLoader_lua.h"
#include "resources/loaders/typed/MaterialLoader.h"

template <>
struct lua::SharedClass<orvessa::MaterialLoader> : std::true_type {};

namespace orvessa {

void RegisterMaterialLoader(lua::LuaState& state) {
  using Loader = MaterialLoader;
  lua::SharedClassBinder<Loader> binder(state, "MaterialLoader");
  // The callback gets (isOk, material or nil).
  binder.StaticField("kTypeName", [] { return std::string(Loader::kTypeName); });
  BindLoaderMembers(binder)
      .Static(
          "Load",
          [](const std::string& path, const std::function<void(bool, engine::Object*)>& callback) {
            Loader::MaterialCallback typed;
            if (callback)
              typed = [callback](bool isOk, engine::Material* asset) { callback(isOk, asset); };
            return Loader::Load(path, typed);
          },
          [](const std::string& path) { return Loader::Load(path, {}); })
      .Property("Mat", [](const Loader& loader) { return loader.Mat(); });
}

}  // namespace orvessa
