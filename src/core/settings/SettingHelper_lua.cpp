#include <cstdint>
#include <string>

#include "core/CoreSubsystem.h"
#include "core/settings/SettingHelper.h"
#include "core/settings/SettingsScriptTypes.h"
#include "platform/lua/Lua.h"

namespace orvessa {

namespace {

SettingHelper& Registry() {
  return *SettingHelper::Instance();
}

}  // namespace

// The registry is one object of the process, so its members are on the class table, which
// `SettingHelper.Instance` gives back: `SettingHelper.Instance:Get(key)` and
// `SettingHelper.Get(key)` are the same call.
void RegisterSettingHelper(lua::LuaState& state) {
  using Settings = SettingHelper;
  using Self = const lua::LuaTable&;
  lua::ClassBinder<> binder(state, "SettingHelper");
  binder.StaticField("Instance", [&state] { return state.GetGlobal("SettingHelper"); })
      .StaticField("FileName", [] { return std::string(Settings::FileName); })
      .StaticField("SaveDelaySeconds", [] { return Settings::SaveDelaySeconds; })
      .Static("Load", &Settings::Load)
      .Static("Save", &Settings::Save)
      .Static("Chang", &Settings::Chang)
      .Static("SaveDelay", &Settings::SaveDelay)
      .Static("IsNeedReset", &Settings::IsNeedReset)
      .Static("FilePath", &Settings::FilePath)
      .Static(
          "Init", [] { Registry().Init(); }, [](Self) { Registry().Init(); })
      .Static(
          "Get", [](const std::string& cfgName) { return Registry().Get(cfgName); },
          [](Self, const std::string& cfgName) { return Registry().Get(cfgName); })
      .Static(
          "Change",
          [](const std::string& cfgName, int32_t value) {
            return Registry().Change(cfgName, value);
          },
          [](const std::string& cfgName, const lua::LuaTable& table) {
            return Registry().Change(cfgName, table);
          },
          [](Self, const std::string& cfgName, int32_t value) {
            return Registry().Change(cfgName, value);
          },
          [](Self, const std::string& cfgName, const lua::LuaTable& table) {
            return Registry().Change(cfgName, table);
          })
      .Static(
          "IsNeedApply", [](const std::string& cfgName) { return Registry().IsNeedApply(cfgName); },
          [](Self, const std::string& cfgName) { return Registry().IsNeedApply(cfgName); })
      .Static(
          "SaveString", [] { return Registry().SaveString(); },
          [](Self) { return Registry().SaveString(); });
  script_values::BindVariable(binder, "hashCode", Settings::hashCode);
  script_values::BindVariable(binder, "devicesRecommID", Settings::devicesRecommID);
  script_values::BindVariable(binder, "wattingBusying", Settings::wattingBusying);
}

}  // namespace orvessa
