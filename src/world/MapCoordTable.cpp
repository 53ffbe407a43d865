#include "world/MapCoordTable.h"

#include <cstdint>

namespace orvessa::script_tables {

namespace {

// The whole number at the top of the stack, within the 32-bit range; false for anything else.
bool TopAsCoord(lua_State* L, int32_t& out) {
  int isInteger = 0;
  const lua_Integer value = lua_tointegerx(L, -1, &isInteger);
  if (!isInteger || value < INT32_MIN || value > INT32_MAX) return false;
  out = static_cast<int32_t>(value);
  return true;
}

}  // namespace

bool TryReadMapCoord(lua_State* L, int index, MapCoord& out) {
  if (lua_type(L, index) != LUA_TTABLE || !lua_checkstack(L, 2)) return false;
  index = lua_absindex(L, index);
  const bool named = lua_getfield(L, index, "x") != LUA_TNIL;
  lua_pop(L, 1);
  int32_t values[2] = {0, 0};
  for (int i = 0; i < 2; ++i) {
    if (named) {
      lua_getfield(L, index, i == 0 ? "x" : "y");
    } else {
      lua_geti(L, index, i + 1);
    }
    const bool ok = lua_type(L, -1) == LUA_TNUMBER && TopAsCoord(L, values[i]);
    lua_pop(L, 1);
    if (!ok) return false;
  }
  out = {values[0], values[1]};
  return true;
}

void PushMapCoord(lua_State* L, const MapCoord& value) {
  lua_createtable(L, 0, 2);
  lua_pushinteger(L, value.x);
  lua_setfield(L, -2, "x");
  lua_pushinteger(L, value.y);
  lua_setfield(L, -2, "y");
}

void PushTileXZ(lua_State* L, const TileXZ& value) {
  lua_createtable(L, 0, 2);
  lua_pushinteger(L, value.x);
  lua_setfield(L, -2, "x");
  lua_pushinteger(L, value.z);
  lua_setfield(L, -2, "z");
}

}  // namespace orvessa::script_tables
