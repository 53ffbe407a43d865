#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <type_traits>

#include <lua.hpp>

namespace orvessa::script_tables {

// The tables of whole numbers that cross to and from the scripts (integer vectors, map
// coordinates, tiles): N entries read from the named fields when the first name is set, else
// from positions 1..N. Every entry must be a number with a whole value that fits 32 bits (3.0
// reads as 3; 3.5 and "3" are refused). False when the value is no table or an entry fails.
// Reads honour metatables and belong inside a protected call (bound functions are).
template <size_t N>
bool ReadIntegerFields(lua_State* L, int index, const std::array<const char*, N>& names,
                       std::array<int32_t, N>& out) {
  if (lua_type(L, index) != LUA_TTABLE || !lua_checkstack(L, 2)) return false;
  index = lua_absindex(L, index);
  const bool named = lua_getfield(L, index, names[0]) != LUA_TNIL;
  lua_pop(L, 1);
  for (size_t i = 0; i < N; ++i) {
    const int type = named ? lua_getfield(L, index, names[i])
                           : lua_geti(L, index, static_cast<lua_Integer>(i) + 1);
    int whole = 0;
    const lua_Integer value = type == LUA_TNUMBER ? lua_tointegerx(L, -1, &whole) : 0;
    lua_pop(L, 1);
    if (whole == 0 || value < std::numeric_limits<int32_t>::min() ||
        value > std::numeric_limits<int32_t>::max()) {
      return false;
    }
    out[i] = static_cast<int32_t>(value);
  }
  return true;
}

// Pushes the named form of whole numbers or of numbers (a float pushes as a Lua float).
template <class T, size_t N>
void PushNamedFields(lua_State* L, const std::array<const char*, N>& names,
                     const std::array<T, N>& values) {
  lua_createtable(L, 0, static_cast<int>(N));
  for (size_t i = 0; i < N; ++i) {
    if constexpr (std::is_integral_v<T>) {
      lua_pushinteger(L, values[i]);
    } else {
      lua_pushnumber(L, values[i]);
    }
    lua_setfield(L, -2, names[i]);
  }
}

}  // namespace orvessa::script_tables
