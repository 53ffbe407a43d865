#pragma once

#include <lua.hpp>

#include "platform/lua/Value.h"

namespace lua {

// Pushes `value` on L's stack: engine objects as their proxies (nil when destroyed), tables,
// functions and other userdata as the values they hold. Throws LuaException for a handle of
// a closed state or of another state.
// PushValue for strings, objects, tables, functions and userdata.
void PushValueSlow(lua_State* L, const Value& value);

// Inline for the scalar kinds, which most calls pass.
inline void PushValue(lua_State* L, const Value& value) {
  switch (value.GetKind()) {
    case Value::Kind::Nil:
      lua_pushnil(L);
      return;
    case Value::Kind::Boolean:
      lua_pushboolean(L, value.AsBool());
      return;
    case Value::Kind::Integer:
      lua_pushinteger(L, static_cast<lua_Integer>(value.AsInteger()));
      return;
    case Value::Kind::Number:
      lua_pushnumber(L, static_cast<lua_Number>(value.AsNumber()));
      return;
    default:
      PushValueSlow(L, value);
  }
}

// The value at `index` (none reads as nil). Tables, functions and other userdata get a
// registry slot; an engine object proxy gives its object, nil when destroyed.
Value ReadValue(lua_State* L, int index);

// The value at `index` read as a flag: none, nil, false, light userdata and threads are
// false; true, numbers (0 too), strings (empty too), tables, functions, full userdata true.
inline bool ReadFlag(lua_State* L, int index) {
  switch (lua_type(L, index)) {
    case LUA_TBOOLEAN:
      return lua_toboolean(L, index) != 0;
    case LUA_TNUMBER:
    case LUA_TSTRING:
    case LUA_TTABLE:
    case LUA_TFUNCTION:
    case LUA_TUSERDATA:
      return true;
    default:  // none, nil, light userdata, thread
      return false;
  }
}

}  // namespace lua
