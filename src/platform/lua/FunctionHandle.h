#pragma once

#include <mutex>
#include <string>
#include <utility>

#include "platform/lua/BoundFunction.h"
#include "platform/lua/LuaException.h"
#include "platform/lua/LuaFunction.h"
#include "platform/lua/LuaState.h"
#include "platform/lua/Reference.h"

namespace lua {

// A Lua function of `state` that calls the C++ callable (its arguments and results cross as
// for any bound function, see BoundFunction.h): how a C++ callback is handed to a script.
// The callable lives as long as the Lua function. Throws LuaException for a closed state.
template <class F>
LuaFunction MakeLuaFunction(LuaState& state, std::string name, F&& function) {
  lua_State* L = state.Raw();
  if (!L) throw LuaException("cannot make the function '" + name + "': the state is closed");
  std::lock_guard lock(state.Lock());
  PushFunction(L, std::move(name), std::forward<F>(function));
  return LuaFunction(Reference::FromTop(L));
}

}  // namespace lua
