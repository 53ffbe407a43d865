#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

#include "platform/engine/routine/Routine.h"
#include "platform/engine/routine/RoutineHandle.h"
#include "resources/update/TaskBase.h"

namespace orvessa {

// The download queue of the update toolkit: tasks wait in arrival order, and a stepping
// routine on the entry component starts at most one a frame while fewer than the limit hold a
// slot. A started task holds its slot until it has reported its end, whatever its kind. The
// routine ends once no task waits; Start runs it again. Stop empties the queue, frees every
// slot and kills the downloads still running (they report nothing). Main thread only.
class DownLoadAction : public std::enable_shared_from_this<DownLoadAction> {
 public:
  DownLoadAction() = default;

  // Runs a stepping routine with the limit max(1, limit). Each call starts its own routine.
  void Start(int32_t limit);
  void Stop();
  // Appends a task to the waiting ones; a missing task is refused with a warning.
  void AddTask(std::shared_ptr<TaskBase> task);

 private:
  static engine::Routine Work(std::shared_ptr<DownLoadAction> self);
  // Gives back the slots of started tasks that have ended.
  void Release();

  int32_t maxWorkNum_ = 5;
  int32_t curWorkNum_ = 0;
  bool isWork_ = false;
  std::deque<std::shared_ptr<TaskBase>> waitingTasks_;
  std::vector<std::shared_ptr<TaskBase>> doings_;
  engine::RoutineHandle routine_;
};

}  // namespace orvessa
