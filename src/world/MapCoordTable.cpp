#include "world/MapCoordTable.h"

#include <cstddef>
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

// The entries of an integer table: by the names when its first name is set, else at 1, 2, ...
template <size_t N>
bool ReadWholeNumbers(lua_State* L, int index, const char* const (&names)[N], int32_t (&out)[N]) {
  if (lua_type(L, index) != LUA_TTABLE || !lua_checkstack(L, 2)) return false;
  index = lua_absindex(L, index);
  const bool named = lua_getfield(L, index, names[0]) != LUA_TNIL;
  lua_pop(L, 1);
  for (size_t i = 0; i < N; ++i) {
    if (named) {
      lua_getfield(L, index, names[i]);
    } else {
      lua_geti(L, index, static_cast<lua_Integer>(i) + 1);
    }
    const bool ok = lua_type(L, -1) == LUA_TNUMBER && TopAsCoord(L, out[i]);
    lua_pop(L, 1);
    if (!ok) return false;
  }
  return true;
}

template <size_t N>
void PushWholeNumbers(lua_State* L, const char* const (&names)[N], const int32_t (&values)[N]) {
  lua_createtable(L, 0, static_cast<int>(N));
  for (size_t i = 0; i < N; ++i) {
    lua_pushinteger(L, values[i]);
    lua_setfield(L, -2, names[i]);
  }
}

constexpr const char* kMapCoordKeys[] = {"x", "y"};
constexpr const char* kServerMapCoordKeys[] = {"x", "y", "svrIdx"};
constexpr const char* kTileKeys[] = {"x", "z"};

}  // namespace

bool TryReadMapCoord(lua_State* L, int index, MapCoord& out) {
  int32_t values[2] = {0, 0};
  if (!ReadWholeNumbers(L, index, kMapCoordKeys, values)) return false;
  out = {values[0], values[1]};
  return true;
}

void PushMapCoord(lua_State* L, const MapCoord& value) {
  PushWholeNumbers(L, kMapCoordKeys, {value.x, value.y});
}

bool TryReadServerMapCoord(lua_State* L, int index, ServerMapCoord& out) {
  int32_t values[3] = {0, 0, 0};
  if (!ReadWholeNumbers(L, index, kServerMapCoordKeys, values)) return false;
  out = {values[0], values[1], values[2]};
  return true;
}

void PushServerMapCoord(lua_State* L, const ServerMapCoord& value) {
  PushWholeNumbers(L, kServerMapCoordKeys, {value.x, value.y, value.svrIdx});
}

bool TryReadTileXZ(lua_State* L, int index, TileXZ& out) {
  int32_t values[2] = {0, 0};
  if (!ReadWholeNumbers(L, index, kTileKeys, values)) return false;
  out = {values[0], values[1]};
  return true;
}

void PushTileXZ(lua_State* L, const TileXZ& value) {
  PushWholeNumbers(L, kTileKeys, {value.x, value.z});
}

}  // namespace orvessa::script_tables
