/*
 * Registers FontLoader with Lua, where Load may be called with a path alone or with a callback
 * too. The script callback takes a plain engine::Object, so it is wrapped in one that takes a
 * Font.
 */
#include <functional>
#include <memory>
#include <string>

#include "platform/lua/Delegates.h"
#include "platform/lua/Lua.h"
#include "resources/ResourcesSubsystem.h"
#include "resources/loaders/AbstractResourceLoader_lua.h"
#include "resources/loaders/typed/FontLoader.h"

template <>
struct lua::SharedClass<orvessa::FontLoader> : std::true_type {};

namespace orvessa {

void RegisterFontLoader(lua::LuaState& state) {
  using Loader = FontLoader;
  lua::SharedClassBinder<Loader> binder(state, "FontLoader");
  // The callback gets (isOk, font or nil).
  binder.StaticField("kTypeName", [] { return std::string(Loader::kTypeName); });
  BindLoaderMembers(binder).Static(
      "Load",
      [](const std::string& path, const std::function<void(bool, engine::Object*)>& callback) {
        Loader::FontCallback typed;
        // The wrapper is made only for a callback that can be called; otherwise `typed` stays
        // empty, just as in the form without a callback.
        if (callback) typed = [callback](bool isOk, engine::Font* asset) { callback(isOk, asset); };
        return Loader::Load(path, typed);
      },
      [](const std::string& path) { return Loader::Load(path, {}); });
}

}  // namespace orvessa
