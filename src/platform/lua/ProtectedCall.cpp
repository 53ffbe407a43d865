/*
 * Carries a Lua error to C++ in two steps. At the raise, MessageHandler packs message and
 * traceback into a table; after lua_pcall returns, ThrowCallFailure has PopError unpack it into a
 * LuaException. PopError also takes plain values, since a memory error arrives without the handler
 * having run.
 */
#include "platform/lua/ProtectedCall.h"

#include "platform/lua/StateCore.h"

namespace lua {

namespace {

std::string StringAt(lua_State* L, int index) {
  size_t length = 0;
  const char* text = lua_tolstring(L, index, &length);
  return text ? std::string(text, length) : std::string();
}

}  // namespace

// Turns the error object into a table {message, traceback}. Runs at the raising point, so
// the traceback still shows the frames that failed.
int MessageHandler(lua_State* L) {
  if (!lua_checkstack(L, 4)) return 1;  // leave the error object as it is
  const char* message = lua_tostring(L, 1);
  if (!message) {
    if (luaL_callmeta(L, 1, "__tostring") && lua_type(L, -1) == LUA_TSTRING) {
      message = lua_tostring(L, -1);
    } else {
      message = lua_pushfstring(L, "(error object is a %s value)", luaL_typename(L, 1));
    }
  }
  // A __tostring that returned a non-string leaves its result below the fallback text, so the
  // message is found at the top, not at a fixed index.
  const int messageIndex = lua_gettop(L);
  lua_createtable(L, 2, 0);
  lua_pushvalue(L, messageIndex);
  lua_rawseti(L, -2, 1);
  // Level 1 leaves this handler itself out of the traceback.
  luaL_traceback(L, L, nullptr, 1);
  lua_rawseti(L, -2, 2);
  return 1;
}

void ThrowStackOverflow() {
  throw LuaException("Lua stack overflow");
}

void ThrowCallFailure(lua_State* L, int handler, int status) {
  // Read before the cut: with the handler at 5 the error object is at 6, and the next line lowers
  // the top to 4.
  LuaException error = PopError(L, status);
  lua_settop(L, handler - 1);
  throw error;
}

LuaException PopError(lua_State* L, int status) {
  std::string message;
  std::string traceback;
  if (lua_type(L, -1) == LUA_TTABLE) {
    lua_rawgeti(L, -1, 1);
    message = StringAt(L, -1);
    lua_rawgeti(L, -2, 2);
    traceback = StringAt(L, -1);
    lua_pop(L, 2);
  } else if (lua_type(L, -1) == LUA_TSTRING || lua_type(L, -1) == LUA_TNUMBER) {
    message = StringAt(L, -1);
  } else {
    message = std::string("(error object is a ") + luaL_typename(L, -1) + " value)";
  }
  lua_pop(L, 1);
  // A script's error("") ends up here as "unknown Lua error".
  if (message.empty()) {
    message = status == LUA_ERRMEM ? "not enough memory" : "unknown Lua error";
  }
  return LuaException(message, traceback);
}

}  // namespace lua
