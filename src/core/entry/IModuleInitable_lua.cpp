#include <memory>
#include <stdexcept>

#include "core/CoreSubsystem.h"
#include "core/entry/AppEngine.h"
#include "core/entry/IModuleInitable.h"
#include "core/settings/SettingsScriptTypes.h"
#include "platform/lua/Lua.h"

namespace orvessa {

// An engine module (one of AppEngine:GameModules()) is an object the script holds.
void RegisterIModuleInitable(lua::LuaState& state) {
  lua::SharedClassBinder<IModuleInitable>(state, "IModuleInitable")
      .Method("InitProgress", &IModuleInitable::InitProgress)
      // The module's set-up runs as a routine of the engine host, as at start-up.
      .Method("Init", [](IModuleInitable& module) {
        AppEngine* host = AppEngine::EngineInstance();
        if (!host) throw std::runtime_error("IModuleInitable.Init: there is no engine host");
        host->StartRoutine(module.Init());
      });
}

}  // namespace orvessa
