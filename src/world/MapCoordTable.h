#pragma once

#include <lua.hpp>

#include "platform/lua/Stack.h"
#include "world/World.h"

namespace orvessa::script_tables {

// A map coordinate pair crosses as {x = , y = } or {x, y}; both entries must be whole numbers.
bool TryReadMapCoord(lua_State* L, int index, MapCoord& out);
void PushMapCoord(lua_State* L, const MapCoord& value);
// A ground tile pair is pushed as {x = , z = }.
void PushTileXZ(lua_State* L, const TileXZ& value);

}  // namespace orvessa::script_tables

namespace lua {

template <>
struct Stack<orvessa::MapCoord> : detail::ReadThroughTry<orvessa::MapCoord> {
  static constexpr const char* kExpected = "map coordinate {x, y}";
  static bool Accepts(lua_State* L, int i) { return lua_type(L, i) == LUA_TTABLE; }
  static bool TryRead(lua_State* L, int i, orvessa::MapCoord& out) {
    return orvessa::script_tables::TryReadMapCoord(L, i, out);
  }
  static void Push(lua_State* L, const orvessa::MapCoord& value) {
    orvessa::script_tables::PushMapCoord(L, value);
  }
};

template <>
struct Stack<orvessa::TileXZ> {
  static void Push(lua_State* L, const orvessa::TileXZ& value) {
    orvessa::script_tables::PushTileXZ(L, value);
  }
};

}  // namespace lua
