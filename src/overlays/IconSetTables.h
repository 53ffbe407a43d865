#pragma once

#include <cstdint>
#include <vector>

#include "overlays/MapIconsSetData.h"
#include "overlays/ProceduralIcons.h"
#include "platform/engine/math/Vector2.h"
#include "platform/lua/LuaTable.h"

namespace orvessa::icon_set_tables {

// How the icon sets' lists cross from and to the scripts. `who` names the operation in the
// warning that a skipped entry writes.

// The integers of a Lua array, in order; an entry that is not a whole number is skipped.
std::vector<int32_t> IntsOf(const lua::LuaTable& list, const char* who);
// The integer pairs key -> value of a Lua table; other pairs are skipped.
ProceduralIcons::IndexMap IndexMapOf(const lua::LuaTable& map, const char* who);
// An array of integer arrays; an entry that is not an array is skipped.
ProceduralIcons::Points PointsOf(const lua::LuaTable& points, const char* who);
// The points as an array of integer arrays, made in the state `beside` lives in.
lua::LuaTable PointsTable(const lua::LuaHandle& beside, const ProceduralIcons::Points& points);

// 2D vectors of an array of {x =, y =} or {x, y} tables; an entry of another form is skipped.
std::vector<engine::Vector2> Vector2sOf(const lua::LuaTable& list, const char* who);
// An icon-set data record from a table of the record's keys; an absent key leaves its field
// empty, an entry of the wrong form is skipped with a warning.
MapIconsSetData DataOf(const lua::LuaTable& table, const char* who);
// The record as a table of its keys (vectors as {x =, y =[, z =]}), in the state `beside`
// lives in.
lua::LuaTable DataTable(const lua::LuaHandle& beside, const MapIconsSetData& data);

}  // namespace orvessa::icon_set_tables
