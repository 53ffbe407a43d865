#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "core/CoreSubsystem.h"
#include "core/settings/AppVersionData.h"
#include "core/settings/SettingsScriptTypes.h"
#include "platform/lua/EnumTable.h"
#include "platform/lua/Lua.h"

namespace orvessa {

namespace {

using script_values::BindVariable;

// The reader behind a Lua function: its first result when that is an integer, else none.
AppVersionData::LocalVersionReader ReaderOf(const lua::LuaFunction& function) {
  if (function.IsEmpty()) return {};
  return [function]() -> std::optional<int32_t> {
    const std::optional<std::vector<lua::Value>> results = function.Call();
    if (!results || results->empty()) return std::nullopt;
    const lua::Value& first = results->front();
    if (first.GetKind() != lua::Value::Kind::Integer) return std::nullopt;
    return static_cast<int32_t>(first.AsInteger());
  };
}

}  // namespace

// The class's statics on its table; a build record (AppVersionData.New()) is an object the
// script holds, with its four fields as properties.
void RegisterAppVersionData(lua::LuaState& state) {
  using Data = AppVersionData;
  lua::SharedClassBinder<Data> binder(state, "AppVersionData");
  lua::BindEnum<Data::DevFlag>(state, "AppVersionData.DevFlag",
                               {{"EnableDev", Data::DevFlag::EnableDev},
                                {"EnableFullFlow", Data::DevFlag::EnableFullFlow},
                                {"EnableDebug", Data::DevFlag::EnableDebug}});
  BindVariable(binder, "devflag", Data::devflag);
  BindVariable(binder, "flagTotal", Data::flagTotal);
  BindVariable(binder, "defalutValue", Data::defalutValue);
  binder.Static("New", [] { return std::make_shared<Data>(); })
      .Static("GetAppVersion", &Data::GetAppVersion)
      .Static("ChangeDevFlag", &Data::ChangeDevFlag)
      // A function returning the scripts' local version (an integer), or nil for none.
      .Static("SetLocalVersionReader",
              [](const lua::LuaFunction& reader) { Data::SetLocalVersionReader(ReaderOf(reader)); })
      .Property(
          "buildname", [](const Data& data) { return data.buildname; },
          [](Data& data, const std::string& name) { data.buildname = name; })
      .Property(
          "appVerNum", [](const Data& data) { return data.appVerNum; },
          [](Data& data, const std::string& version) { data.appVerNum = version; })
      .Property(
          "localverBuild", [](const Data& data) { return data.localverBuild; },
          [](Data& data, int32_t build) { data.localverBuild = build; })
      .Property(
          "enableTest", [](const Data& data) { return data.enableTest; },
          [](Data& data, bool on) { data.enableTest = on; });
}

}  // namespace orvessa
