#pragma once

#include "resources/update/TaskBase.h"

namespace orvessa {

// Told the result of a task: `Handle` when a task finishes with its result code, `HandleDirect`
// with the raw reply of a task that has no task-level result (a short request). Both answers
// are ignored by their callers. Handlers are held by shared pointers. Main thread only.
class Handler {
 public:
  virtual ~Handler() = default;

  virtual bool Handle(int32_t rltCode, TaskBase& task) = 0;
  virtual bool HandleDirect(const TaskData& bytes) = 0;
};

}  // namespace orvessa
