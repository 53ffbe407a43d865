#pragma once

#include <lua.hpp>

#include "lua/Value.h"

namespace lua {

// Pushes `value` on L's stack: engine objects as their proxies (nil when destroyed), tables,
// functions and other userdata as the values they hold. Throws LuaException for a handle of
// a closed state or of another state.
void PushValue(lua_State* L, const Value& value);

// The value at `index` (none reads as nil). Tables, functions and other userdata get a
// registry slot; an engine object proxy gives its object, nil when destroyed.
Value ReadValue(lua_State* L, int index);

// The value at `index` read as a flag: none, nil, false, light userdata and threads are
// false; true, numbers (0 too), strings (empty too), tables, functions, full userdata true.
bool ReadFlag(lua_State* L, int index);

}  // namespace lua
