#pragma once

#include <cstdint>

#include "platform/lua/Lua.h"
#include "resources/update/Handler.h"

namespace orvessa {

// The result handler of hot-update downloads. For a task that succeeded (code 1) it checks and
// stores what came: a body kept in memory must have the task's `len` bytes (else 4) and is
// written to the persistent data folder joined with the task's path (3, with the warning
// "Dnfile {0} failed, {1}", when it cannot be); a file download's file must exist and be
// readable (else 3). The task's `finishedCode` becomes the result, and the callback gets
// (finishedCode, MD5 of the stored bytes as 32 lower-case hex digits, or "" unless 1). The MD5
// is only reported, never compared. Main thread only.
class HandlerUpdate : public Handler {
 public:
  explicit HandlerUpdate(lua::LuaFunction callback);

  bool Handle(int32_t rltCode, TaskBase& task) override;
  // Does nothing.
  bool HandleDirect(const TaskData& bytes) override;

 private:
  // The checked result of a task that succeeded, and the MD5 text of what was stored.
  int32_t Check(TaskBase& task, std::string& md5) const;

  lua::LuaFunction callback_;
};

}  // namespace orvessa
