#pragma once

#include <memory>

#include "marches/MapBiologyData.h"
#include "marches/TroopsData.h"
#include "platform/lua/LuaState.h"
#include "platform/lua/LuaTable.h"
#include "platform/lua/Value.h"

// How the collections of the creature and march data cross to the scripts: as plain tables,
// copies made at each read, and new collections made from the tables a script assigns or passes.
//   path         an array of points {x = , y = } (a point may also be {x, y}); nil for no path
//   hero ids     an array of whole numbers
//   soldiers     a table soldier id -> count
//   soldier map  a table profession -> {soldier id -> count}
// An array is read from index 1 to its length, a table of entries in its traversal order
// (ascending keys for a sequence). An entry that does not fit (a point without numbers, a key or
// count that is no 32-bit whole number) fails the read with std::invalid_argument, a script error.
namespace orvessa::creature_script_tables {

lua::Value PathTable(lua::LuaState& state, const std::shared_ptr<MapBiologyData::Path>& path);
// An empty handle (nil) gives no path.
std::shared_ptr<MapBiologyData::Path> PathOf(const lua::LuaTable& table);

lua::Value BossListTable(lua::LuaState& state, const TroopsData::BossList& bosses);
std::shared_ptr<TroopsData::BossList> BossListOf(const lua::LuaTable& table);

lua::Value SoldiersTable(lua::LuaState& state, const TroopsData::SoldierMap& soldiers);
TroopsData::SoldierMap SoldiersOf(const lua::LuaTable& table);

lua::Value ArmyTable(lua::LuaState& state, const TroopsData::ArmyDict& army);
std::shared_ptr<TroopsData::ArmyDict> ArmyOf(const lua::LuaTable& table);

}  // namespace orvessa::creature_script_tables
