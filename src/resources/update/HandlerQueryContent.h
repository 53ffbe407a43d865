#pragma once

#include <cstdint>

#include "platform/lua/Lua.h"
#include "resources/update/Handler.h"

namespace orvessa {

// Hands the reply of a short request to a script function. Created by the scripts, which set
// `callback`; both operations answer false. Main thread only.
class HandlerQueryContent : public Handler {
 public:
  // Tells `callback` (code, the task's body as text, or the empty text when it keeps none).
  bool Handle(int32_t rltCode, TaskBase& task) override;
  // Tells `callback` the bytes (nil when null).
  bool HandleDirect(const TaskData& bytes) override;

  // Told the reply; none: nothing is told.
  lua::LuaFunction callback;
};

}  // namespace orvessa
