/*
 * Converts icon-set data between Lua tables and C++ containers in both directions. Reading is
 * tolerant: the Try functions test a single value, and the list readers built on them drop what
 * does not fit, log a warning and carry on. Writing mirrors this with tables created beside a
 * given handle, so DataTable produces the keys and shapes that DataOf accepts. No state is kept
 * between calls. Lua positions count from 1, and a dropped entry moves the later ones forward in
 * the C++ result.
 */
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
  // So 3.0 passes, while 2.5 and 2147483648 do not. NaN fails the first test because it differs
  // from itself, and the infinities fail the range tests. Both limits are exact as doubles, and
  // the range is checked before the cast, which could not hold a larger value.
  if (std::floor(number) != number || number < std::numeric_limits<int32_t>::min() ||
      number > std::numeric_limits<int32_t>::max()) {
    return false;
  }
  out = static_cast<int32_t>(value.AsInteger());
  return true;
}

// A key that is no number is reported by its type name, not by its content.
void WarnSkipped(const char* who, const char* what, const lua::Value& key, const char* reason) {
  engine::Debug::LogWarning(Format(
      "{0}: skipped {1} at key {2} ({3})", who, what,
      key.IsNumber() ? std::to_string(key.AsInteger()) : std::string(key.TypeName()), reason));
}

constexpr const char* kNotWhole = "not a whole 32-bit number";

// The number under the name `key`, else under the position `index`.
bool TryComponent(const lua::LuaTable& table, const char* key, int64_t index, float& out) {
  lua::Value value = table.Get(key);
  // The fallback is decided for each component by itself: {x = 3, 7, 9} reads as x 3 and y 9,
  // because only y is missing by name.
  if (!value.IsNumber()) value = table.Get(index);
  if (!value.IsNumber()) return false;
  out = static_cast<float>(value.AsNumber());
  return true;
}

bool TryVector2(const lua::Value& value, engine::Vector2& out) {
  if (value.GetKind() != lua::Value::Kind::Table) return false;
  const lua::LuaTable table = value.AsTable();
  // When y does not read, x has already been written to `out`, so a caller must discard `out` on
  // false, as ListOf does. A third number in the table is ignored.
  return TryComponent(table, "x", 1, out.x) && TryComponent(table, "y", 2, out.y);
}

bool TryVector3(const lua::Value& value, engine::Vector3& out) {
  if (value.GetKind() != lua::Value::Kind::Table) return false;
  const lua::LuaTable table = value.AsTable();
  // All three components are required, so {1, 2} is refused here although TryVector2 takes it.
  return TryComponent(table, "x", 1, out.x) && TryComponent(table, "y", 2, out.y) &&
         TryComponent(table, "z", 3, out.z);
}

// The entries of an array read one by one with `read`; one that does not read is skipped.
template <class T, class Read>
std::vector<T> ListOf(const lua::LuaTable& list, const char* who, const char* what, Read read) {
  std::vector<T> values;
  if (list.IsEmpty()) return values;
  const int64_t count = list.Length();
  for (int64_t i = 1; i <= count; ++i) {
    // A new value for each entry, so nothing a failed read left half written gets into the next
    // one.
    T value{};
    if (read(list.Get(i), value)) {
      values.push_back(std::move(value));
    } else {
      WarnSkipped(who, what, lua::Value(i), "not of its form");
    }
  }
  return values;
}

// An array of arrays, the inner ones read with `read`.
template <class T, class Read>
std::vector<std::vector<T>> NestedOf(const lua::Value& value, const char* who, const char* what,
                                     Read read) {
  // An absent key arrives as nil and gives an empty result without a warning; a non-table inside
  // the outer array does get one.
  if (value.GetKind() != lua::Value::Kind::Table) return {};
  // Both levels warn with the same `who` and `what`, and the key is the position within the list
  // being read. For {{1, 2.5}, 7} read as integers, both warnings name key 2: one for 2.5 in the
  // inner list, one for 7 in the outer. The result is {{1}}.
  return ListOf<std::vector<T>>(value.AsTable(), who, what,
                                [who, what, &read](const lua::Value& inner, std::vector<T>& out) {
                                  if (inner.GetKind() != lua::Value::Kind::Table) return false;
                                  out = ListOf<T>(inner.AsTable(), who, what, read);
                                  return true;
                                });
}

lua::LuaTable VectorTable(const lua::LuaHandle& beside, float x, float y) {
  lua::LuaTable table = lua::LuaTable::NewBeside(beside);
  table.Set("x", lua::Value(x));
  table.Set("y", lua::Value(y));
  return table;
}

// An array of arrays made by `make` for each inner entry.
template <class T, class Make>
lua::LuaTable NestedTable(const lua::LuaHandle& beside, const std::vector<std::vector<T>>& lists,
                          Make make) {
  lua::LuaTable outer = lua::LuaTable::NewBeside(beside);
  int64_t position = 0;
  for (const std::vector<T>& list : lists) {
    lua::LuaTable inner = lua::LuaTable::NewBeside(beside);
    int64_t index = 0;
    // Incrementing before use puts the first entry at 1. An empty inner list still becomes an
    // empty table, so the outer positions match the vector's.
    for (const T& entry : list) inner.Set(++index, make(entry));
    outer.Set(++position, lua::Value(inner));
  }
  return outer;
}

}  // namespace

std::vector<int32_t> IntsOf(const lua::LuaTable& list, const char* who) {
  std::vector<int32_t> values;
  if (list.IsEmpty()) return values;
  const int64_t count = list.Length();
  // A negative count would turn into a huge size_t, hence the floor of 0. Skipped entries merely
  // leave some capacity unused.
  values.reserve(static_cast<size_t>(count > 0 ? count : 0));
  for (int64_t i = 1; i <= count; ++i) {
    int32_t value = 0;
    // {4, 2.5, 7} gives 4 and 7, with a warning for key 2.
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
  // ForEach hands over array entries too, with their positions as keys: {10, 20} becomes 1 -> 10
  // and 2 -> 20.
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
    // Bad numbers inside a point shorten that point but do not drop it; even a point left with no
    // numbers keeps its place in the result.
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

std::vector<engine::Vector2> Vector2sOf(const lua::LuaTable& list, const char* who) {
  return ListOf<engine::Vector2>(list, who, "a 2D vector", TryVector2);
}

MapIconsSetData DataOf(const lua::LuaTable& table, const char* who) {
  MapIconsSetData data;
  if (table.IsEmpty()) return data;
  const lua::Value names = table.Get("iconDefine");
  if (names.GetKind() == lua::Value::Kind::Table) {
    // Only real Lua strings count as names; a number is skipped and not converted to text.
    data.iconDefine = ListOf<std::string>(names.AsTable(), who, "a kind name",
                                          [](const lua::Value& value, std::string& out) {
                                            if (value.GetKind() != lua::Value::Kind::String) {
                                              return false;
                                            }
                                            out = value.AsString();
                                            return true;
                                          });
  }
  data.prefabMesh = table.TryGet<std::string>("prefabMesh", "");
  data.vertices = NestedOf<engine::Vector3>(table.Get("vertices"), who, "a 3D vector", TryVector3);
  data.uv = NestedOf<engine::Vector2>(table.Get("uv"), who, "a 2D vector", TryVector2);
  data.triangles = NestedOf<int32_t>(table.Get("triangles"), who, "an index", TryInt32);
  const lua::Value points = table.Get("points");
  // Tested here because PointsOf takes a table, while NestedOf above does this test itself.
  if (points.GetKind() == lua::Value::Kind::Table) data.points = PointsOf(points.AsTable(), who);
  return data;
}

lua::LuaTable DataTable(const lua::LuaHandle& beside, const MapIconsSetData& data) {
  lua::LuaTable table = lua::LuaTable::NewBeside(beside);
  lua::LuaTable names = lua::LuaTable::NewBeside(beside);
  int64_t index = 0;
  for (const std::string& name : data.iconDefine) names.Set(++index, lua::Value(name));
  table.Set("iconDefine", lua::Value(names));
  table.Set("prefabMesh", lua::Value(data.prefabMesh));
  // `beside` can be captured by reference because NestedTable makes its calls before it returns.
  // VectorTable sets only x and y, which is all that uv needs, so z is added here.
  table.Set("vertices", lua::Value(NestedTable(beside, data.vertices, [&beside](const auto& v) {
              lua::LuaTable vector = VectorTable(beside, v.x, v.y);
              vector.Set("z", lua::Value(v.z));
              return lua::Value(vector);
            })));
  table.Set("uv", lua::Value(NestedTable(beside, data.uv, [&beside](const auto& v) {
              return lua::Value(VectorTable(beside, v.x, v.y));
            })));
  table.Set("triangles", lua::Value(NestedTable(beside, data.triangles,
                                                [](int32_t t) { return lua::Value(t); })));
  table.Set("points", lua::Value(PointsTable(beside, data.points)));
  return table;
}

}  // namespace orvessa::icon_set_tables
