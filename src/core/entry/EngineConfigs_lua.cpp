#include <memory>
#include <optional>
#include <string>

#include "core/CoreSubsystem.h"
#include "core/entry/ConfigLookup_lua.h"
#include "core/entry/EngineConfigs.h"
#include "core/settings/SettingsScriptTypes.h"
#include "platform/lua/Lua.h"

namespace orvessa {

namespace {

// The sections in order, each {name = , keys = {{key, value}, ...}} with its keys in order.
lua::LuaTable SectionsTable(lua::LuaState& state, const EngineConfigs& configs) {
  lua::LuaTable sections = lua::LuaTable::New(state);
  int64_t position = 0;
  for (const IniSection& section : configs.GetSections()) {
    lua::LuaTable keys = lua::LuaTable::New(state);
    int64_t keyPosition = 0;
    for (const auto& [key, value] : section.keys) {
      lua::LuaTable pair = lua::LuaTable::New(state);
      pair.Set(1, lua::Value(key));
      pair.Set(2, lua::Value(value));
      keys.Set(++keyPosition, lua::Value(pair));
    }
    lua::LuaTable entry = lua::LuaTable::New(state);
    entry.Set("name", lua::Value(section.name));
    entry.Set("keys", lua::Value(keys));
    sections.Set(++position, lua::Value(entry));
  }
  return sections;
}

}  // namespace

// The process-wide lookups on the class table; a configuration (EngineConfigs.New(text) or
// PreloadConfigs) is an object the script holds, read with cfg:GetConfig(section, key).
void RegisterEngineConfigs(lua::LuaState& state) {
  lua::SharedClassBinder<EngineConfigs> binder(state, "EngineConfigs");
  script_values::BindConfigLookups<EngineConfigs>(binder);
  binder
      .StaticField("DefaultEngineConfigs",
                   [] { return std::string(EngineConfigs::DefaultEngineConfigs); })
      .StaticField("DefaultSourceName",
                   [] { return std::string(EngineConfigs::DefaultSourceName); })
      // New(text [, sourceName]); a nil text is the built-in configuration alone.
      .Static(
          "New",
          [](const std::optional<std::string>& text) {
            return std::make_shared<EngineConfigs>(text);
          },
          [](const std::optional<std::string>& text, const std::string& sourceName) {
            return std::make_shared<EngineConfigs>(text, sourceName);
          })
      .Method("GetConfig", [](const EngineConfigs& configs, const std::string& section,
                              const std::string& key) { return configs.GetConfig(section, key); })
      .Method("GetSections",
              [&state](const EngineConfigs& configs) { return SectionsTable(state, configs); })
      .Method("ToIniString", &EngineConfigs::ToIniString);
}

}  // namespace orvessa
