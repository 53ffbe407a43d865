#pragma once

#include <string>

#include <lua.hpp>

#include "platform/lua/ProxyClass.h"

// The metatable layout that engine-object proxies and shared plain objects have in common: three
// member tables (methods, property getters, property setters) under address keys, "__name", and
// the metamethods each kind of object supplies.
namespace lua::detail {

// Pushes the registry's table under `key` (the classes of one kind of object), made when missing.
void PushRegistryTable(lua_State* L, const void* key);

// The address under which a class metatable holds one of its member tables.
const void* MemberTableKey(MemberTable which);

struct MemberMetamethods {
  lua_CFunction index;     // called with upvalues (methods, getters)
  lua_CFunction newindex;  // called with upvalues (setters, getters)
  lua_CFunction eq;
  lua_CFunction tostring;
  lua_CFunction gc;
};

// Pushes a new class metatable named `name` with empty member tables and `metamethods`.
void PushNewMemberMetatable(lua_State* L, const std::string& name,
                            const MemberMetamethods& metamethods);

// Raises the error of an assignment to key 2 of the object at 1 that no setter takes:
// "property 'k' of C is read-only" when a getter exists, else "C has no property 'k'". The value
// of the failed getter lookup (a getter or nil) is on top of the stack. Used as
// `return RaiseUnassignable(L);` in a metamethod, as luaL_error is.
int RaiseUnassignable(lua_State* L);

}  // namespace lua::detail
