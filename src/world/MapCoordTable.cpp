/*
 * Converts three small integer structs to and from Lua tables, for the Stack specialisations that
 * call these functions. Each reader fills a local array through a key list and copies it into the
 * struct only on success; each writer passes the same list with the values.
 */
#include "world/MapCoordTable.h"

#include <array>
#include <cstdint>

#include "core/lua/bindings/IntegerFields.h"

namespace orvessa::script_tables {

namespace {

// A key's position picks its array slot: {x = 5, y = 7} gives values[0] = 5 and values[1] = 7.
// Reordering keys means reordering every reader and writer that uses them.
constexpr std::array<const char*, 2> kMapCoordKeys = {"x", "y"};
constexpr std::array<const char*, 3> kServerMapCoordKeys = {"x", "y", "svrIdx"};
constexpr std::array<const char*, 2> kTileKeys = {"x", "z"};

}  // namespace

// On failure `out` keeps its earlier contents.
bool TryReadMapCoord(lua_State* L, int index, MapCoord& out) {
  std::array<int32_t, 2> values{};
  if (!ReadIntegerFields(L, index, kMapCoordKeys, values)) return false;
  out = {values[0], values[1]};
  return true;
}

void PushMapCoord(lua_State* L, const MapCoord& value) {
  PushNamedFields(L, kMapCoordKeys, std::array<int32_t, 2>{value.x, value.y});
}

bool TryReadServerMapCoord(lua_State* L, int index, ServerMapCoord& out) {
  std::array<int32_t, 3> values{};
  if (!ReadIntegerFields(L, index, kServerMapCoordKeys, values)) return false;
  out = {values[0], values[1], values[2]};
  return true;
}

void PushServerMapCoord(lua_State* L, const ServerMapCoord& value) {
  PushNamedFields(L, kServerMapCoordKeys, std::array<int32_t, 3>{value.x, value.y, value.svrIdx});
}

bool TryReadTileXZ(lua_State* L, int index, TileXZ& out) {
  std::array<int32_t, 2> values{};
  if (!ReadIntegerFields(L, index, kTileKeys, values)) return false;
  out = {values[0], values[1]};
  return true;
}

void PushTileXZ(lua_State* L, const TileXZ& value) {
  PushNamedFields(L, kTileKeys, std::array<int32_t, 2>{value.x, value.z});
}

}  // namespace orvessa::script_tables
