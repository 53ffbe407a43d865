/*
 * Copies the march collections between C++ containers and Lua tables, one pair of functions for
 * each collection. The functions ending in Table build a new table from the container, and those
 * ending in Of build a new container and throw at the first entry that does not fit, so a caller
 * never gets a half-filled result. The army pair calls the soldier pair for its inner tables.
 */
#include "marches/CreatureScriptTables.h"

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

#include "core/helper/TextFormat.h"
#include "marches/CreatureTableReads.h"

namespace orvessa::creature_script_tables {

namespace {

using Kind = lua::Value::Kind;

// The coordinate under `name`, else under `index` (the array form of a point).
std::optional<float> Coordinate(const lua::LuaTable& point, const char* name, int64_t index) {
  lua::Value value = point.Get(name);
  // The index is tried only when the name gives nil. A point {x = "a", 5} therefore has no x at
  // all, rather than 5.
  if (value.IsNil()) value = point.Get(index);
  if (!value.IsNumber()) return std::nullopt;
  return static_cast<float>(value.AsNumber());
}

int32_t WholeOrFail(const lua::Value& value, const char* what, const char* collection) {
  const std::optional<int32_t> whole = creature_tables::WholeInt32(value);
  if (!whole) {
    throw std::invalid_argument(Format("{0}: a {1} that is no 32-bit whole number ({2})",
                                       collection, what, value.TypeName()));
  }
  return *whole;
}

lua::LuaTable TableOrFail(const lua::Value& value, const char* what, const char* collection) {
  if (value.GetKind() != Kind::Table) {
    throw std::invalid_argument(
        Format("{0}: a {1} that is no table ({2})", collection, what, value.TypeName()));
  }
  return value.AsTable();
}

}  // namespace

lua::Value PathTable(lua::LuaState& state, const std::shared_ptr<MapBiologyData::Path>& path) {
  // A null path becomes nil while a path with no points becomes an empty table, and PathOf keeps
  // the two apart on the way back.
  if (!path) return {};
  const lua::LuaTable points = state.NewTable();
  int64_t position = 0;
  for (const engine::Vector2& point : *path) {
    const lua::LuaTable entry = state.NewTable();
    entry.Set("x", lua::Value(point.x));
    entry.Set("y", lua::Value(point.y));
    // The position is raised before use, so the first point lands at index 1, where PathOf starts
    // reading.
    points.Set(++position, lua::Value(entry));
  }
  return points;
}

std::shared_ptr<MapBiologyData::Path> PathOf(const lua::LuaTable& table) {
  if (table.IsEmpty()) return nullptr;
  auto path = std::make_shared<MapBiologyData::Path>();
  const int64_t length = table.Length();
  for (int64_t index = 1; index <= length; ++index) {
    // A hole inside the list reads as nil, which is no table, so it fails the whole path instead
    // of shortening it.
    const lua::LuaTable point = TableOrFail(table.Get(index), "point", "luaPath");
    const std::optional<float> x = Coordinate(point, "x", 1);
    const std::optional<float> y = Coordinate(point, "y", 2);
    if (!x || !y) {
      throw std::invalid_argument(Format("luaPath: point {0} has no numbers x and y", index));
    }
    path->emplace_back(*x, *y);
  }
  return path;
}

lua::Value BossListTable(lua::LuaState& state, const TroopsData::BossList& bosses) {
  const lua::LuaTable table = state.NewTable();
  int64_t position = 0;
  for (const int32_t heroId : bosses) table.Set(++position, lua::Value(heroId));
  return table;
}

std::shared_ptr<TroopsData::BossList> BossListOf(const lua::LuaTable& table) {
  auto bosses = std::make_shared<TroopsData::BossList>();
  // Unlike PathOf, an empty handle gives an empty list here and not a null pointer.
  if (table.IsEmpty()) return bosses;
  const int64_t length = table.Length();
  for (int64_t index = 1; index <= length; ++index) {
    bosses->push_back(WholeOrFail(table.Get(index), "hero id", "bossList"));
  }
  return bosses;
}

lua::Value SoldiersTable(lua::LuaState& state, const TroopsData::SoldierMap& soldiers) {
  const lua::LuaTable table = state.NewTable();
  // The soldier id itself is the key, so the table is usually sparse and its length says nothing
  // about the number of entries.
  for (const auto& [soldierId, count] : soldiers) table.Set(soldierId, lua::Value(count));
  return table;
}

TroopsData::SoldierMap SoldiersOf(const lua::LuaTable& table) {
  TroopsData::SoldierMap soldiers;
  if (table.IsEmpty()) return soldiers;
  table.ForEach([&](const lua::Value& key, const lua::Value& count) {
    // Key and count are checked as arguments of one call, whose order C++ leaves open; if both are
    // bad, either may be the one reported.
    soldiers.Add(WholeOrFail(key, "soldier id", "soldiers"),
                 WholeOrFail(count, "soldier count", "soldiers"));
  });
  return soldiers;
}

lua::Value ArmyTable(lua::LuaState& state, const TroopsData::ArmyDict& army) {
  const lua::LuaTable table = state.NewTable();
  for (const auto& [profession, soldiers] : army) {
    // A null soldier map still gets its profession key, with an empty table under it. Read back
    // through ArmyOf it is an empty map, no longer null.
    table.Set(profession,
              soldiers ? SoldiersTable(state, *soldiers) : lua::Value(state.NewTable()));
  }
  return table;
}

std::shared_ptr<TroopsData::ArmyDict> ArmyOf(const lua::LuaTable& table) {
  auto army = std::make_shared<TroopsData::ArmyDict>();
  if (table.IsEmpty()) return army;
  table.ForEach([&](const lua::Value& key, const lua::Value& soldiers) {
    // The key is checked in a statement of its own, so a bad profession is reported before its
    // soldier table is looked at.
    const int32_t profession = WholeOrFail(key, "profession", "armyDict");
    army->Add(profession, std::make_shared<TroopsData::SoldierMap>(
                              SoldiersOf(TableOrFail(soldiers, "soldier table", "armyDict"))));
  });
  return army;
}

}  // namespace orvessa::creature_script_tables
