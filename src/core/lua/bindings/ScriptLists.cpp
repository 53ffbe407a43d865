#include "core/lua/bindings/ScriptLists.h"

#include "core/helper/TextFormat.h"
#include "core/lua/bindings/MathTables.h"
#include "platform/engine/app/Debug.h"
#include "platform/lua/Value.h"

namespace orvessa {

namespace {

// One coordinate of a vector entry: the named field, else the array slot.
float Coordinate(const lua::LuaTable& entry, const char* name, int64_t slot) {
  lua::Value value = entry.Get(name);
  if (value.IsNil()) value = entry.Get(slot);
  return value.IsNumber() ? static_cast<float>(value.AsNumber()) : 0.0f;
}

// Runs `read` on each table entry of an array of vectors, in order; an entry that is not a table
// is refused as the argument error the list readers document.
template <class Read>
void ForEachVectorEntry(const lua::LuaTable& array, int position, const char* function,
                        const char* kind, Read&& read) {
  const int64_t length = array.IsEmpty() ? 0 : array.Length();
  for (int64_t i = 1; i <= length; ++i) {
    const lua::Value entry = array.Get(i);
    if (entry.GetKind() != lua::Value::Kind::Table) {
      throw std::invalid_argument("bad argument #" + std::to_string(position) + " to '" + function +
                                  "' (entry " + std::to_string(i) + " is not a " + kind + ")");
    }
    read(entry.AsTable());
  }
}

}  // namespace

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

std::map<std::string, std::string> StringDictOf(const lua::LuaTable& table, const char* function) {
  std::map<std::string, std::string> dict;
  if (table.IsEmpty()) return dict;
  table.ForEach([&dict, function](const lua::Value& key, const lua::Value& value) {
    if (key.GetKind() == lua::Value::Kind::String && value.GetKind() == lua::Value::Kind::String) {
      dict[key.AsString()] = value.AsString();
    } else {
      engine::Debug::LogWarning(
          Format("{0}: skipped a pair of {1} -> {2}; the pairs are string -> string", function,
                 key.TypeName(), value.TypeName()));
    }
  });
  return dict;
}

lua::LuaTable StringDictTable(lua::LuaState& state,
                              const std::map<std::string, std::string>& dict) {
  lua::LuaTable table = state.NewTable();
  for (const auto& [key, value] : dict) table.Set(key, lua::Value(value));
  return table;
}

std::vector<engine::Vector3> Vector3sOf(const lua::LuaTable& array, int position,
                                        const char* function) {
  std::vector<engine::Vector3> vectors;
  ForEachVectorEntry(array, position, function, "Vector3", [&vectors](const lua::LuaTable& entry) {
    vectors.emplace_back(Coordinate(entry, "x", 1), Coordinate(entry, "y", 2),
                         Coordinate(entry, "z", 3));
  });
  return vectors;
}

std::vector<engine::Vector2> Vector2sOf(const lua::LuaTable& array, int position,
                                        const char* function) {
  std::vector<engine::Vector2> vectors;
  ForEachVectorEntry(array, position, function, "Vector2", [&vectors](const lua::LuaTable& entry) {
    vectors.emplace_back(Coordinate(entry, "x", 1), Coordinate(entry, "y", 2));
  });
  return vectors;
}

std::map<int32_t, engine::Vector3> IndexedVector3sOf(const lua::LuaTable& table) {
  std::map<int32_t, engine::Vector3> points;
  table.ForEach([&points](const lua::Value& key, const lua::Value& value) {
    if (key.GetKind() != lua::Value::Kind::Integer || value.GetKind() != lua::Value::Kind::Table)
      return;
    const lua::LuaTable point = value.AsTable();
    const auto coordinate = [&point](const char* name) {
      const lua::Value number = point.Get(name);
      return number.IsNumber() ? static_cast<float>(number.AsNumber()) : 0.0f;
    };
    points[static_cast<int32_t>(key.AsInteger())] =
        engine::Vector3(coordinate("x"), coordinate("y"), coordinate("z"));
  });
  return points;
}

lua::LuaTable Vector3sTable(lua::LuaState& state, const std::vector<engine::Vector3>& vectors) {
  lua::LuaTable table = state.NewTable();
  int64_t index = 1;
  for (const engine::Vector3& vector : vectors) {
    table.Set(index++, script_tables::Vector3Value(state, vector));
  }
  return table;
}

lua::LuaTable Vector2sTable(lua::LuaState& state, const std::vector<engine::Vector2>& vectors) {
  lua::LuaTable table = state.NewTable();
  int64_t index = 1;
  for (const engine::Vector2& vector : vectors) {
    table.Set(index++, script_tables::Vector2Value(state, vector));
  }
  return table;
}

lua::LuaTable StringsTable(lua::LuaState& state, const std::vector<std::string>& items) {
  lua::LuaTable table = state.NewTable();
  int64_t index = 1;
  for (const std::string& item : items) table.Set(index++, lua::Value(item));
  return table;
}

lua::LuaTable IntegersTable(lua::LuaState& state, const std::vector<int32_t>& items) {
  lua::LuaTable table = state.NewTable();
  int64_t index = 1;
  for (const int32_t item : items) table.Set(index++, lua::Value(item));
  return table;
}

}  // namespace orvessa
