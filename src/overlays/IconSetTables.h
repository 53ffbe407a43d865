#pragma once

#include <cstdint>
#include <vector>

#include "overlays/ProceduralIcons.h"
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

}  // namespace orvessa::icon_set_tables
