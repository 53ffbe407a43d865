#pragma once

#include <exception>

#include "core/helper/Helper.h"
#include "platform/lua/LuaFunction.h"

namespace orvessa {

// Calls a script callback when one was given. A Lua error is reported by the call layer and an
// exception of ours by the exception reporter; either way the caller carries on, as a callback
// handed in by the scripts must not break the move or the action that runs it.
inline void CallGuarded(const lua::LuaFunction& callback) {
  if (callback.IsEmpty()) return;
  try {
    callback.Call();
  } catch (const std::exception& exception) {
    Helper::HandleException(exception, "");
  }
}

}  // namespace orvessa
