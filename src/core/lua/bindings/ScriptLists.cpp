#include "core/lua/bindings/ScriptLists.h"

#include "platform/lua/Value.h"

namespace orvessa {

std::vector<std::string> StringsOf(const lua::LuaTable& table) {
  std::vector<std::string> names;
  if (table.IsEmpty()) return names;
  const int64_t length = table.Length();
  for (int64_t i = 1; i <= length; ++i) {
    const lua::Value entry = table.Get(i);
    if (entry.GetKind() == lua::Value::Kind::String) names.push_back(entry.AsString());
  }
  return names;
}

lua::LuaTable TableOfStrings(lua::LuaState& state, const std::vector<std::string>& strings) {
  lua::LuaTable table = state.NewTable();
  int64_t index = 1;
  for (const std::string& each : strings) table.Set(index++, lua::Value(each));
  return table;
}

}  // namespace orvessa
