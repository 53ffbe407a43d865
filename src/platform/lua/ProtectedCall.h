#pragma once

#include <exception>
#include <string>
#include <type_traits>

#include <lua.hpp>

#include "platform/lua/LuaException.h"
#include "platform/lua/StackGuard.h"
#include "platform/lua/StateCore.h"

namespace lua {

// The one door every call from C++ into Lua goes through.
//
//   const int handler = PushMessageHandler(L);
//   <push the function and its arguments>
//   CallThroughDoor(L, handler, nargs, nresults);   // throws LuaException on failure
//
// The message handler runs where the error was raised, before the stack unwinds, and adds
// luaL_traceback to the message; a failed call becomes a LuaException carrying both, with
// the stack cut back to below the handler. On success the results sit above the handler,
// which stays in place for the caller to drop with the results (lua_settop).

// The message handler itself.
int MessageHandler(lua_State* L);
[[noreturn]] void ThrowStackOverflow();
// Builds the LuaException of a failed call, cuts the stack back to below the handler and
// throws it.
[[noreturn]] void ThrowCallFailure(lua_State* L, int handler, int status);

// Makes room for the handler and `slotsAfter` more values (the function and its arguments),
// pushes the handler and returns its stack index.
inline int PushMessageHandler(lua_State* L, int slotsAfter = 2) {
  if (!lua_checkstack(L, slotsAfter + 1)) ThrowStackOverflow();
  lua_pushcfunction(L, MessageHandler);
  return lua_gettop(L);
}
// The same for a caller that has just read the stack's top as `top`.
inline int PushMessageHandlerAbove(lua_State* L, int top, int slotsAfter) {
  if (!lua_checkstack(L, slotsAfter + 1)) ThrowStackOverflow();
  lua_pushcfunction(L, MessageHandler);
  return top + 1;
}

// Calls the function at handler + 1 with the `nargs` values above it in protected mode.
inline void CallThroughDoor(lua_State* L, int handler, int nargs, int nresults) {
  CallScope scope(StateCore::From(L));
  const int status = lua_pcall(L, nargs, nresults, handler);
  if (status != LUA_OK) ThrowCallFailure(L, handler, status);
}

// The message and traceback of a failed protected call whose error object is on top of `L`
// (made by the message handler, or a plain value for other errors); pops it.
LuaException PopError(lua_State* L, int status);

namespace detail {

template <class Body>
int RunBody(lua_State* L) {
  Body& body = *static_cast<Body*>(lua_touserdata(L, 1));
  lua_settop(L, 0);
  std::string failure;
  try {
    body(L);
    return 0;
  } catch (const std::exception& error) {
    failure = error.what();
  }
  // Raised only here, after the handler has finished: our exception never crosses a Lua frame.
  lua_pushlstring(L, failure.data(), failure.size());
  return lua_error(L);
}

}  // namespace detail

// Runs body(L) as a C function inside the door, so every API function that may raise (a
// metamethod, a memory error) is protected. The body keeps its results in C++ variables it
// captured; what it leaves on the stack is dropped. A C++ exception from the body becomes
// a Lua error after the body's frame is left, and so a LuaException here.
template <class Body>
void RunProtected(lua_State* L, Body&& body) {
  StackGuard guard(L);
  const int top = lua_gettop(L);
  const int handler = PushMessageHandler(L);
  lua_pushcfunction(L, &detail::RunBody<std::remove_reference_t<Body>>);
  lua_pushlightuserdata(L, const_cast<void*>(static_cast<const void*>(&body)));
  CallThroughDoor(L, handler, 1, 0);
  lua_settop(L, top);
}

}  // namespace lua
