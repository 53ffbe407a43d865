#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "core/CoreSubsystem.h"
#include "core/entry/AppEngine.h"
#include "core/entry/ConfigLookup_lua.h"
#include "core/entry/EngineConfigs.h"
#include "core/settings/SettingsScriptTypes.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/lua/Lua.h"

namespace orvessa {

namespace {

// The entry a script names: a component that is one (KSGame, Game), or none.
IAppEntry* EntryOf(engine::Component* component) {
  if (!component) return nullptr;
  IAppEntry* entry = dynamic_cast<IAppEntry*>(component);
  if (!entry) throw std::invalid_argument("AppEngine.New: the component is no application entry");
  return entry;
}

// An array of engine modules (IModuleInitable objects); nil is none.
ModuleList ModulesOf(const lua::LuaTable& modules) {
  ModuleList list;
  if (modules.IsEmpty()) return list;
  const int64_t count = modules.Length();
  for (int64_t i = 1; i <= count; ++i) {
    std::shared_ptr<IModuleInitable> module = lua::ToShared<IModuleInitable>(modules.Get(i));
    if (!module)
      throw std::invalid_argument("AppEngine.New: module " + std::to_string(i) +
                                  " is no IModuleInitable");
    list.push_back(std::move(module));
  }
  return list;
}

}  // namespace

void RegisterAppEngine(lua::LuaState& state) {
  lua::ClassBinder<AppEngine> binder(state, "AppEngine");
  script_values::BindVariable(binder, "EncryptLauncher", AppEngine::EncryptLauncher);
  script_values::BindVariable(binder, "IsDebugBuild", AppEngine::IsDebugBuild);
  script_values::BindVariable(binder, "IsRootUser", AppEngine::IsRootUser);
  script_values::BindConfigLookups<AppEngine>(binder);
  binder
      .StaticField("OverlaySensitivity", [] { return AppEngine::OverlaySensitivity; })
      // RenderWatcher, the diagnostics overlay, is bound with the overlay's class (device).
      .StaticField("EngineInstance", [] { return AppEngine::EngineInstance(); })
      // New(sceneObject [, entry [, modules]]): the entry a component that is one, the
      // modules an array of IModuleInitable objects.
      .Static("New",
              [](engine::SceneObject* sceneObject, engine::Component* entry,
                 const lua::LuaTable& modules) {
                return AppEngine::New(sceneObject, EntryOf(entry), ModulesOf(modules));
              })
      .Property(
          "ShowFps", [](const AppEngine& host) { return host.ShowFps; },
          [](AppEngine& host, bool shown) { host.ShowFps = shown; })
      // The modules as an array of IModuleInitable objects (a new array at each read).
      .Property("GameModules", &AppEngine::GameModules)
      // The entry's component, nil when there is none.
      .Property(
          "AppEntry",
          [](const AppEngine& host) { return dynamic_cast<engine::Object*>(host.AppEntry()); })
      .Property("IsBeforeInit", &AppEngine::IsBeforeInit)
      .Property("IsOnInit", &AppEngine::IsOnInit)
      .Property("IsStartGame", &AppEngine::IsStartGame)
      .Property("IsInited", &AppEngine::IsInited)
      .Property("Fps", &AppEngine::Fps)
      // The overlay's version line is written only: reading it gives nil.
      .Property(
          "Version", [](const AppEngine&) { return lua::Value(); },
          [](AppEngine& host, const std::string& version) { host.SetVersion(version); })
      .Method("SetVersion", &AppEngine::SetVersion)
      .Method("ShowWarning", &AppEngine::ShowWarning)
      .Method("ShowProfiler", &AppEngine::ShowProfiler)
      .Method("SetResState", &AppEngine::SetResState);
}

}  // namespace orvessa
