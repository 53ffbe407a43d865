#include "overlays/IconSetTables.h"

#include <cmath>
#include <limits>

#include "core/helper/TextFormat.h"
#include "platform/engine/app/Debug.h"
#include "platform/lua/Value.h"

namespace orvessa::icon_set_tables {

namespace {

// A number that is a whole 32-bit value.
bool TryInt32(const lua::Value& value, int32_t& out) {
  if (!value.IsNumber()) return false;
  const double number = value.AsNumber();
  if (std::floor(number) != number || number < std::numeric_limits<int32_t>::min() ||
      number > std::numeric_limits<int32_t>::max()) {
    return false;
  }
  out = static_cast<int32_t>(value.AsInteger());
  return true;
}

void WarnSkipped(const char* who, const char* what, const lua::Value& key, const char* reason) {
  engine::Debug::LogWarning(Format(
      "{0}: skipped {1} at key {2} ({3})", who, what,
      key.IsNumber() ? std::to_string(key.AsInteger()) : std::string(key.TypeName()), reason));
}

constexpr const char* kNotWhole = "not a whole 32-bit number";

}  // namespace

std::vector<int32_t> IntsOf(const lua::LuaTable& list, const char* who) {
  std::vector<int32_t> values;
  if (list.IsEmpty()) return values;
  const int64_t count = list.Length();
  values.reserve(static_cast<size_t>(count > 0 ? count : 0));
  for (int64_t i = 1; i <= count; ++i) {
    int32_t value = 0;
    if (TryInt32(list.Get(i), value)) {
      values.push_back(value);
    } else {
      WarnSkipped(who, "an entry", lua::Value(i), kNotWhole);
    }
  }
  return values;
}

ProceduralIcons::IndexMap IndexMapOf(const lua::LuaTable& map, const char* who) {
  ProceduralIcons::IndexMap pairs;
  if (map.IsEmpty()) return pairs;
  map.ForEach([&pairs, who](const lua::Value& key, const lua::Value& value) {
    int32_t from = 0;
    int32_t to = 0;
    if (TryInt32(key, from) && TryInt32(value, to)) {
      pairs[from] = to;
    } else {
      WarnSkipped(who, "a pair", key, kNotWhole);
    }
  });
  return pairs;
}

ProceduralIcons::Points PointsOf(const lua::LuaTable& points, const char* who) {
  ProceduralIcons::Points result;
  if (points.IsEmpty()) return result;
  const int64_t count = points.Length();
  for (int64_t i = 1; i <= count; ++i) {
    const lua::Value point = points.Get(i);
    if (point.GetKind() != lua::Value::Kind::Table) {
      WarnSkipped(who, "a point", lua::Value(i), "not a table");
      continue;
    }
    result.push_back(IntsOf(point.AsTable(), who));
  }
  return result;
}

lua::LuaTable PointsTable(const lua::LuaHandle& beside, const ProceduralIcons::Points& points) {
  lua::LuaTable table = lua::LuaTable::NewBeside(beside);
  int64_t position = 0;
  for (const std::vector<int32_t>& point : points) {
    lua::LuaTable values = lua::LuaTable::NewBeside(beside);
    int64_t index = 0;
    for (const int32_t value : point) values.Set(++index, lua::Value(value));
    table.Set(++position, lua::Value(values));
  }
  return table;
}

}  // namespace orvessa::icon_set_tables
