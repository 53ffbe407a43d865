#pragma once

#include <lua.hpp>

#include "platform/lua/Stack.h"
#include "world/World.h"

namespace orvessa::script_tables {

// The map geometry's integer tables: {x = , y = } or {x, y} for a map coordinate pair,
// {x = , y = , svrIdx = } or {x, y, svrIdx} with the server index, {x = , z = } or {x, z} for a
// ground tile. Every entry must be a whole number in the 32-bit range.
bool TryReadMapCoord(lua_State* L, int index, MapCoord& out);
void PushMapCoord(lua_State* L, const MapCoord& value);
bool TryReadServerMapCoord(lua_State* L, int index, ServerMapCoord& out);
void PushServerMapCoord(lua_State* L, const ServerMapCoord& value);
bool TryReadTileXZ(lua_State* L, int index, TileXZ& out);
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
struct Stack<orvessa::ServerMapCoord> : detail::ReadThroughTry<orvessa::ServerMapCoord> {
  static constexpr const char* kExpected = "map coordinate with server index {x, y, svrIdx}";
  static bool Accepts(lua_State* L, int i) { return lua_type(L, i) == LUA_TTABLE; }
  static bool TryRead(lua_State* L, int i, orvessa::ServerMapCoord& out) {
    return orvessa::script_tables::TryReadServerMapCoord(L, i, out);
  }
  static void Push(lua_State* L, const orvessa::ServerMapCoord& value) {
    orvessa::script_tables::PushServerMapCoord(L, value);
  }
};

template <>
struct Stack<orvessa::TileXZ> : detail::ReadThroughTry<orvessa::TileXZ> {
  static constexpr const char* kExpected = "ground tile {x, z}";
  static bool Accepts(lua_State* L, int i) { return lua_type(L, i) == LUA_TTABLE; }
  static bool TryRead(lua_State* L, int i, orvessa::TileXZ& out) {
    return orvessa::script_tables::TryReadTileXZ(L, i, out);
  }
  static void Push(lua_State* L, const orvessa::TileXZ& value) {
    orvessa::script_tables::PushTileXZ(L, value);
  }
};

}  // namespace lua
