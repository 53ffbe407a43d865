#include "core/helper/HelperConfig.h"

#include <memory>
#include <string>
#include <vector>

#include "core/helper/Helper.h"
#include "core/settings/SettingHelper.h"
#include "platform/engine/app/Debug.h"

namespace orvessa {

namespace {

// Lives from its first use to the end of the process.
struct GameConfigTable {
  std::unique_ptr<ConfigHandlers> handlers;
  bool showKeysAdded = false;
};

GameConfigTable& GameTable() {
  static GameConfigTable table;
  return table;
}

ConfigHandlers& EnsureGameHandlers() {
  GameConfigTable& table = GameTable();
  if (!table.handlers) {
    table.handlers = std::make_unique<ConfigHandlers>();
    ConfigRegistry::Shared().CopyKeys(ConfigTable::Game, *table.handlers);
  }
  return *table.handlers;
}

// The table's string keys in its own enumeration order.
std::vector<std::string> StringKeysOf(const lua::LuaTable& table) {
  std::vector<std::string> keys;
  table.ForEach([&keys](const lua::Value& key, const lua::Value&) {
    if (key.GetKind() == lua::Value::Kind::String) keys.push_back(key.AsString());
  });
  return keys;
}

// Runs the handler of every key that has one; other keys are skipped silently. A handler
// takes a copy of itself first: a handler may add keys to the very table it runs from.
void Dispatch(const ConfigHandlers& handlers, const lua::LuaTable& table) {
  for (const std::string& key : StringKeysOf(table)) {
    const auto found = handlers.find(key);
    if (found == handlers.end()) continue;
    const ConfigHandler handler = found->second;
    handler(key, table);
  }
}

bool IsNull(const lua::LuaTable& table) {
  return table.IsEmpty();
}

}  // namespace

void AddShowConfigKeys() {
  GameConfigTable& table = GameTable();
  if (table.showKeysAdded) return;
  ConfigRegistry::Shared().CopyKeys(ConfigTable::Show, EnsureGameHandlers());
  table.showKeysAdded = true;
}

bool GameConfigTableExists() {
  return GameTable().handlers != nullptr;
}

bool HasGameConfigKey(const std::string& key) {
  const GameConfigTable& table = GameTable();
  return table.handlers && table.handlers->count(key) != 0;
}

size_t GameConfigKeyCount() {
  const GameConfigTable& table = GameTable();
  return table.handlers ? table.handlers->size() : 0;
}

void ResetGameConfigTable() {
  GameTable() = GameConfigTable{};
}

void Helper::SetGameConfig(const lua::LuaTable& table) {
  if (IsNull(table)) {
    engine::Debug::LogError("param:LuaTable is null.");
    return;
  }
  Dispatch(EnsureGameHandlers(), table);
  SettingHelper::Chang(table);
}

void Helper::SetAppConfig(const lua::LuaTable& table) {
  if (IsNull(table)) {
    engine::Debug::LogError("param:LuaTable is null.");
    return;
  }
  ConfigHandlers handlers;
  ConfigRegistry::Shared().CopyKeys(ConfigTable::App, handlers);
  Dispatch(handlers, table);
}

void Helper::SetSetting(const lua::LuaTable& table) {
  SettingHelper::Chang(table);
}

int32_t Helper::GetSetting(const std::string& name) {
  return SettingHelper::Instance()->Get(name);
}

}  // namespace orvessa
