#include <cstdint>
#include <memory>
#include <string>

#include "core/CoreSubsystem.h"
#include "core/settings/SettingHelper.h"
#include "core/settings/SettingsScriptTypes.h"
#include "platform/lua/Lua.h"

template <>
struct lua::SharedClass<orvessa::SettingHelper> : std::true_type {};

namespace orvessa {

namespace {

// The registry lives to the end of the process, so scripts hold it without owning it.
std::shared_ptr<SettingHelper> Registry() {
  return std::shared_ptr<SettingHelper>(SettingHelper::Instance(), [](SettingHelper*) {});
}

}  // namespace

// The registry is one object: `SettingHelper.Instance` reads as it and its members are called on
// it (`SettingHelper.Instance:Get(key)`); the statics are on the class table.
void RegisterSettingHelper(lua::LuaState& state) {
  using Settings = SettingHelper;
  lua::SharedClassBinder<Settings> binder(state, "SettingHelper");
  binder.StaticField("Instance", [] { return Registry(); })
      .StaticField("FileName", [] { return std::string(Settings::FileName); })
      .StaticField("SaveDelaySeconds", [] { return Settings::SaveDelaySeconds; })
      .Static("Load", &Settings::Load)
      .Static("Save", &Settings::Save)
      .Static("Chang", &Settings::Chang)
      .Static("SaveDelay", &Settings::SaveDelay)
      .Static("IsNeedReset", &Settings::IsNeedReset)
      .Static("FilePath", &Settings::FilePath)
      .Method("Init", &Settings::Init)
      .Method("Get", &Settings::Get)
      .Method(
          "Change",
          [](Settings& settings, const std::string& cfgName, int32_t value) {
            return settings.Change(cfgName, value);
          },
          [](Settings& settings, const std::string& cfgName, const lua::LuaTable& table) {
            return settings.Change(cfgName, table);
          })
      .Method("IsNeedApply", &Settings::IsNeedApply)
      .Method("SaveString", &Settings::SaveString);
  script_values::BindVariable(binder, "hashCode", Settings::hashCode);
  script_values::BindVariable(binder, "devicesRecommID", Settings::devicesRecommID);
  script_values::BindVariable(binder, "wattingBusying", Settings::wattingBusying);
}

}  // namespace orvessa
