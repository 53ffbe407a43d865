/*
 * Publishes KLuaProgressLoader to Lua with its type name, the common loader members and Load. Load
 * hands its five arguments straight on and has a single form, so a script that wants no callback
 * still has to fill that place, with nil, to keep the later arguments in position.
 */
#include <functional>
#include <memory>
#include <string>

#include "platform/lua/Delegates.h"
#include "platform/lua/Lua.h"
#include "resources/ResourcesSubsystem.h"
#include "resources/loaders/typed/KLuaProgressLoader.h"
#include "resources/loaders/typed/KLuaProgressLoader_lua.h"

namespace orvessa {

void RegisterKLuaProgressLoader(lua::LuaState& state) {
  using Loader = KLuaProgressLoader;
  lua::SharedClassBinder<Loader> binder(state, "KLuaProgressLoader");
  // Load(url, callback or nil, procFunc, owner, interval): procFunc(owner) returns the
  // progress; the callback gets (isOk).
  binder.StaticField("kTypeName", [] { return std::string(Loader::kTypeName); });
  BindLoaderMembers(binder).Static(
      "Load", [](const std::string& url, const std::function<void(bool)>& callback,
                 const lua::LuaFunction& procFunc, const lua::Value& owner, float interval) {
        return Loader::Load(url, callback, procFunc, owner, interval);
      });
}

}  // namespace orvessa
