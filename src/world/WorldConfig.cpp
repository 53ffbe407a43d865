// The scripts' configuration of the world: World::SetConfig, its key table and the value
// readers the key handlers share.

#include <cmath>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "core/helper/TextFormat.h"
#include "platform/engine/app/Debug.h"
#include "world/World.h"
#include "world/WorldConfigReaders.h"

namespace orvessa {

namespace world_config {

std::vector<float> NumbersOf(const lua::Value& value) {
  std::vector<float> numbers;
  if (value.GetKind() != lua::Value::Kind::Table) return numbers;
  const lua::LuaTable list = value.AsTable();
  const int64_t count = list.Length();
  for (int64_t i = 1; i <= count; ++i) {
    const lua::Value item = list.Get(i);
    if (!item.IsNumber()) break;
    numbers.push_back(static_cast<float>(item.AsNumber()));
  }
  return numbers;
}

std::optional<float> NumberOf(const std::string& key, const lua::LuaTable& param) {
  const lua::Value value = param.Get(key);
  if (!value.IsNumber() || !std::isfinite(value.AsNumber())) {
    engine::Debug::LogWarning(Format("World config \"{0}\": expected a number", key));
    return std::nullopt;
  }
  return static_cast<float>(value.AsNumber());
}

std::optional<int32_t> IntegerOf(const std::string& key, const lua::LuaTable& param) {
  const lua::Value value = param.Get(key);
  // A float is truncated toward zero; one beyond the 32-bit range has no integer reading.
  const double number = value.AsNumber();
  if (!value.IsNumber() || !std::isfinite(number) ||
      std::trunc(number) < static_cast<double>(std::numeric_limits<int32_t>::min()) ||
      std::trunc(number) > static_cast<double>(std::numeric_limits<int32_t>::max())) {
    engine::Debug::LogWarning(Format("World config \"{0}\": expected a whole number", key));
    return std::nullopt;
  }
  return static_cast<int32_t>(std::trunc(number));
}

}  // namespace world_config

World::ConfigHandlerTable World::InitConfigHandler() {
  ConfigHandlerTable table;
  AddCameraConfigHandlers(table);
  AddFocusConfigHandlers(table);
  AddMapConfigHandlers(table);
  return table;
}

void World::SetConfig(const lua::LuaTable& param) {
  if (param.IsEmpty()) {
    engine::Debug::LogError("param:LuaTable is null.");
    return;
  }
  // The keys are collected first, so that a handler cannot disturb the walk of the table.
  std::vector<std::string> keys;
  param.ForEach([&keys](const lua::Value& key, const lua::Value&) {
    if (key.GetKind() == lua::Value::Kind::String) keys.push_back(key.AsString());
  });
  // The key table lives for this call only.
  const ConfigHandlerTable handlers = InitConfigHandler();
  for (const std::string& key : keys) {
    const auto found = handlers.find(key);
    if (found != handlers.end()) found->second(key, param);
  }
}

}  // namespace orvessa
