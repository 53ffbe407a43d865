#pragma once

#include <lua.hpp>

namespace lua {

// Raises Lua's own argument error from inside a C function:
//   "bad argument #2 to 'EmitEvent' (string expected, got nil)".
// As luaL_argerror: the name is the one the call site used, and a method call (obj:f())
// does not count self. When Lua knows no name (a call from C), `function` is used.
[[noreturn]] void RaiseArgumentError(lua_State* L, int arg, const char* message,
                                     const char* function);

// "<expected> expected, got <type>"; the type of a userdata is its metatable's __name
// (so a proxy reads as its class).
[[noreturn]] void RaiseTypeError(lua_State* L, int arg, const char* expected, const char* function);

// The type name used in those messages for the value at `index`.
const char* ArgumentTypeName(lua_State* L, int index);

}  // namespace lua
