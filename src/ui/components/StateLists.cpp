#include "ui/components/StateLists.h"

namespace orvessa::state_lists {

namespace {

float StateColorChannel(const lua::LuaTable& entry, const char* name, int64_t position,
                        float fallback) {
  lua::Value value = entry.Get(name);
  if (value.IsNil()) value = entry.Get(position);
  return value.IsNumber() ? static_cast<float>(value.AsNumber()) : fallback;
}

}  // namespace

lua::LuaTable ColorsTable(lua::LuaState& state, const std::vector<engine::Color>& colors) {
  lua::LuaTable table = lua::LuaTable::New(state);
  int64_t index = 0;
  for (const engine::Color& color : colors) {
    lua::LuaTable entry = lua::LuaTable::New(state);
    entry.Set("r", lua::Value(color.r));
    entry.Set("g", lua::Value(color.g));
    entry.Set("b", lua::Value(color.b));
    entry.Set("a", lua::Value(color.a));
    table.Set(++index, lua::Value(entry));
  }
  return table;
}

std::vector<engine::Color> ColorsOf(const lua::LuaTable& table, const std::string& field) {
  std::vector<engine::Color> colors;
  const int64_t length = table.IsEmpty() ? 0 : table.Length();
  for (int64_t i = 1; i <= length; ++i) {
    const lua::Value entry = table.Get(i);
    if (entry.GetKind() != lua::Value::Kind::Table) {
      throw std::invalid_argument(field + ": entry " + std::to_string(i) + " is not a Color");
    }
    const lua::LuaTable channels = entry.AsTable();
    colors.emplace_back(
        StateColorChannel(channels, "r", 1, 0.0f), StateColorChannel(channels, "g", 2, 0.0f),
        StateColorChannel(channels, "b", 3, 0.0f), StateColorChannel(channels, "a", 4, 1.0f));
  }
  return colors;
}

}  // namespace orvessa::state_lists
