#include "core/CoreSubsystem.h"
#include "core/entry/IModuleInitable.h"
#include "core/lua/bindings/ScriptRoutines.h"
#include "core/settings/SettingsScriptTypes.h"
#include "platform/lua/Lua.h"

namespace orvessa {

// An engine module (one of AppEngine:GameModules()) is an object the script holds.
void RegisterIModuleInitable(lua::LuaState& state) {
  lua::SharedClassBinder<IModuleInitable>(state, "IModuleInitable")
      .Method("InitProgress", &IModuleInitable::InitProgress)
      .Method("Init",
              [](IModuleInitable& module) { return StartMemberRoutine(module, module.Init()); });
}

}  // namespace orvessa
