/*
 * Builds a metatable whose methods, getters and setters live in three tables stored under private
 * address keys. The __index and __newindex closures hold those same tables as upvalues, so a
 * member added to one of them later is seen without rebuilding the metatable.
 */
#include "platform/lua/MemberMetatable.h"

namespace lua::detail {

namespace {

// Metatable keys: the addresses are unique, so they never meet a script's keys.
char methodsKey;
char gettersKey;
char settersKey;

}  // namespace

void PushRegistryTable(lua_State* L, const void* key) {
  // Both paths leave exactly one table on the stack; on a miss, a second reference to the new
  // table is what gets stored.
  if (lua_rawgetp(L, LUA_REGISTRYINDEX, key) == LUA_TTABLE) return;
  lua_pop(L, 1);
  lua_newtable(L);
  lua_pushvalue(L, -1);
  lua_rawsetp(L, LUA_REGISTRYINDEX, key);
}

const void* MemberTableKey(MemberTable which) {
  switch (which) {
    case MemberTable::Methods:
      return &methodsKey;
    case MemberTable::Getters:
      return &gettersKey;
    case MemberTable::Setters:
      return &settersKey;
  }
  return &methodsKey;
}

void PushNewMemberMetatable(lua_State* L, const std::string& name,
                            const MemberMetamethods& metamethods) {
  lua_createtable(L, 0, 10);
  const int metatable = lua_gettop(L);
  for (MemberTable which : {MemberTable::Methods, MemberTable::Getters, MemberTable::Setters}) {
    lua_newtable(L);
    lua_rawsetp(L, metatable, MemberTableKey(which));
  }
  lua_pushstring(L, name.c_str());
  lua_setfield(L, metatable, "__name");
  // Upvalue 1 of __index is the methods table and upvalue 2 the getters. __newindex below gets
  // setters, then getters, so the push order must match what each metamethod reads.
  lua_rawgetp(L, metatable, &methodsKey);
  lua_rawgetp(L, metatable, &gettersKey);
  lua_pushcclosure(L, metamethods.index, 2);
  lua_setfield(L, metatable, "__index");
  lua_rawgetp(L, metatable, &settersKey);
  lua_rawgetp(L, metatable, &gettersKey);
  lua_pushcclosure(L, metamethods.newindex, 2);
  lua_setfield(L, metatable, "__newindex");
  lua_pushcfunction(L, metamethods.eq);
  lua_setfield(L, metatable, "__eq");
  lua_pushcfunction(L, metamethods.tostring);
  lua_setfield(L, metatable, "__tostring");
  lua_pushcfunction(L, metamethods.gc);
  lua_setfield(L, metatable, "__gc");
}

int RaiseUnassignable(lua_State* L) {
  // Read first, because the pushes below move the top: a non-nil value there selects the read-only
  // message.
  const bool readable = !lua_isnil(L, -1);
  // luaL_tolstring can name a key of another type too, and leaves its text on the stack, where it
  // stays valid for the message.
  const char* key = luaL_tolstring(L, 2, nullptr);
  luaL_getmetafield(L, 1, "__name");
  const char* className = lua_tostring(L, -1);
  if (readable) return luaL_error(L, "property '%s' of %s is read-only", key, className);
  return luaL_error(L, "%s has no property '%s'", className, key);
}

}  // namespace lua::detail
