#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>
#include "core/Internal.h"

#include "platform/lua/Lua.h"

namespace orvessa {

// A body a task keeps in memory, or null where the task kind keeps none.
using TaskData = std::shared_ptr<const std::vector<uint8_t>>;

// What every task of the update toolkit offers, so that the download queue and the result
// handlers can start and read any kind (plain and large downloads, checksum tasks, short
// requests). Tasks are held by shared pointers: a running task's routine holds its own task.
// The accessors carry the names the scripts read (`task.path`, `task.len`,
// `task.finishedCode`). Result codes: 1 success, 2 network or HTTP failure (or no URL), 3 the
// file could not be stored, is missing or could not be read, 4 the body's length is not the
// expected one. Main thread only.
class TaskBase {
 public:
  virtual ~TaskBase() = default;

  // The path as the caller gave it.
  virtual const std::string& path() const = 0;
  // The length the caller expects, in bytes.
  virtual int64_t len() const = 0;
  virtual int32_t finishedCode() const = 0;
  virtual void SetfinishedCode(int32_t code) = 0;

  virtual void Start() = 0;
  virtual TaskData GetData() const = 0;
  virtual void SetUpdateAction(lua::LuaFunction action) = 0;
  virtual void SetFinishedAction(lua::LuaFunction action) = 0;
};

}  // namespace orvessa
