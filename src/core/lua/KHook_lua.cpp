#include <any>
#include <string>
#include <vector>

#include "core/CoreSubsystem.h"
#include "core/lua/KHook.h"
#include "platform/lua/Lua.h"

namespace orvessa {

void RegisterKHook(lua::LuaState& state) {
  using lua::LuaFunction;
  lua::ClassBinder<>(state, "KHook")
      .Static("AddHook", [](const std::string& name,
                            const LuaFunction& function) { KHook::AddHook(name, function); })
      .Static("RemoveHook", [](const std::string& name,
                               const LuaFunction& function) { KHook::RemoveHook(name, function); })
      // The arguments after the name are the hook's argument array, each as it came.
      .Static("DoHook", [](const std::string& name, const std::vector<lua::Value>& args) {
        return KHook::DoHook(name, ObjectArray(args.begin(), args.end()));
      });
}

}  // namespace orvessa
