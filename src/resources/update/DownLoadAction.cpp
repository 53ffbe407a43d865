/*
 * Moves queued tasks from the waiting list to the started list under a slot limit. AddTask only
 * appends; the routine made by Start gives the front task a slot and starts it, then lets Release
 * collect the slots of ended tasks, once a frame. The routine and Stop share both lists, the slot
 * count and the work flag.
 */
#include "resources/update/DownLoadAction.h"

#include <algorithm>
#include <utility>

#include "core/entry/KSGame.h"
#include "platform/engine/app/Debug.h"
#include "platform/engine/routine/Yield.h"
#include "resources/update/DownloadTask.h"
#include "resources/update/EntryRoutines.h"
#include "resources/update/TaskEnd.h"

namespace orvessa {

void DownLoadAction::Start(int32_t limit) {
  maxWorkNum_ = std::max(1, limit);
  isWork_ = true;
  // The routine keeps this pointer as its argument, so the queue stays alive while the routine
  // exists.
  const std::shared_ptr<DownLoadAction> self = weak_from_this().lock();
  if (!self) {
    engine::Debug::LogError("DownLoadAction: a queue must be held by a shared pointer to start");
    return;
  }
  routine_ = StartOnEntry("DownLoadAction", Work(self));
}

engine::Routine DownLoadAction::Work(std::shared_ptr<DownLoadAction> self) {
  while (self->isWork_ && !self->waitingTasks_.empty()) {
    // With limit 2 and three tasks, two frames start one each; the third waits until Release
    // brings the count below 2.
    if (self->curWorkNum_ < self->maxWorkNum_) {
      std::shared_ptr<TaskBase> task = std::move(self->waitingTasks_.front());
      self->waitingTasks_.pop_front();
      ++self->curWorkNum_;
      self->doings_.push_back(task);
      task->Start();
    }
    self->Release();
    auto wait = engine::Yield::NextFrame();
    co_yield std::move(wait);
  }
  auto last = engine::Yield::NextFrame();
  co_yield std::move(last);
}

void DownLoadAction::Release() {
  const auto ended = std::remove_if(doings_.begin(), doings_.end(),
                                    [](const auto& task) { return TaskHasEnded(*task); });
  // Counted before the erase, which invalidates the iterator: 5 started with 2 ended leaves 3.
  curWorkNum_ -= static_cast<int32_t>(doings_.end() - ended);
  doings_.erase(ended, doings_.end());
}

void DownLoadAction::Stop() {
  isWork_ = false;
  curWorkNum_ = 0;
  waitingTasks_.clear();
  if (routine_) {
    if (KSGame* entry = KSGame::Instance()) entry->StopRoutine(routine_);
    routine_ = {};
  }
  // Only plain downloads can be stopped; the other kinds run to their end.
  std::vector<std::shared_ptr<TaskBase>> doings = std::move(doings_);
  doings_.clear();
  // Walks the moved-out list, so a change to doings_ during Kill cannot disturb the loop.
  for (const std::shared_ptr<TaskBase>& task : doings) {
    if (auto* download = dynamic_cast<DownloadTask*>(task.get());
        download && !download->IsFinshed()) {
      download->Kill();
    }
  }
}

void DownLoadAction::AddTask(std::shared_ptr<TaskBase> task) {
  if (!task) {
    engine::Debug::LogWarning("DownLoadAction.AddTask: no task given, nothing queued");
    return;
  }
  waitingTasks_.push_back(std::move(task));
}

}  // namespace orvessa
