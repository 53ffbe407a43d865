/*
 * Converts lists between C++ vectors and Lua array tables, which count from 1.
 */
#include "world/NpcScriptClasses.h"

#include <cstdint>
#include <limits>

#include "core/lua/bindings/MathTables.h"

namespace orvessa::npc_bindings {

lua::LuaTable PointsTable(lua::LuaState& state, const std::vector<engine::Vector3>& points) {
  lua::LuaTable table = state.NewTable();
  int64_t index = 1;
  for (const engine::Vector3& point : points) {
    table.Set(index++, script_tables::Vector3Value(state, point));
  }
  return table;
}

// The result can be shorter than the table, because unsuitable entries are left out without a
// warning.
std::vector<int32_t> IntegersOf(const lua::LuaTable& table) {
  std::vector<int32_t> values;
  const int64_t count = table.Length();
  for (int64_t i = 1; i <= count; ++i) {
    const lua::Value value = table.Get(i);
    if (!value.IsNumber()) continue;
    // Read as a double and range-checked: a huge number never reaches an integer conversion.
    const double number = value.AsNumber();
    // NaN fails both comparisons and is dropped like a number out of range; a fraction is cut off,
    // so 2.7 gives 2.
    if (number >= std::numeric_limits<int32_t>::min() &&
        number <= std::numeric_limits<int32_t>::max()) {
      values.push_back(static_cast<int32_t>(number));
    }
  }
  return values;
}

}  // namespace orvessa::npc_bindings
