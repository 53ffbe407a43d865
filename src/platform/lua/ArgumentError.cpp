/*
 * Formats argument errors and raises them through luaL_error; a type error is worded first, then
 * takes the same raising path.
 */
#include "platform/lua/ArgumentError.h"

#include <cstdlib>
#include <cstring>

namespace lua {

void RaiseArgumentError(lua_State* L, int arg, const char* message, const char* function) {
  lua_Debug frame;
  if (!lua_getstack(L, 0, &frame)) {
    luaL_error(L, "bad argument #%d (%s)", arg, message);
    std::abort();  // not reached: luaL_error does not return
  }
  lua_getinfo(L, "n", &frame);
  if (frame.namewhat && std::strcmp(frame.namewhat, "method") == 0) {
    // Self is argument 1 here, so in obj:f(x) a bad x arrives as 2 and is reported as #1, while a
    // bad self drops to 0.
    --arg;
    if (arg == 0) {
      luaL_error(L, "calling '%s' on bad self (%s)", frame.name, message);
      std::abort();
    }
  }
  const char* name = frame.name ? frame.name : (function ? function : "?");
  luaL_error(L, "bad argument #%d to '%s' (%s)", arg, name, message);
  std::abort();
}

const char* ArgumentTypeName(lua_State* L, int index) {
  const int nameType = luaL_getmetafield(L, index, "__name");
  if (nameType == LUA_TSTRING) {
    const char* name = lua_tostring(L, -1);
    lua_pop(L, 1);  // the name stays alive: the metatable holds it
    return name;
  }
  // Nothing was pushed for LUA_TNIL, so a pop then would remove one of the caller's values.
  if (nameType != LUA_TNIL) lua_pop(L, 1);
  if (lua_type(L, index) == LUA_TLIGHTUSERDATA) return "light userdata";
  return luaL_typename(L, index);
}

void RaiseTypeError(lua_State* L, int arg, const char* expected, const char* function) {
  // Left on the stack so the string cannot be collected before luaL_error formats it.
  const char* message =
      lua_pushfstring(L, "%s expected, got %s", expected, ArgumentTypeName(L, arg));
  RaiseArgumentError(L, arg, message, function);
}

}  // namespace lua
