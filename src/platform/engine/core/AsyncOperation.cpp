/*
 * Completes operations through a countdown queue. Schedule stores an operation with its work, Pump
 * or FinishAll runs that work, and Finish then tells the registered handlers. Each new queue
 * becomes the current one and remembers its predecessor, which its destructor puts back.
 */
#include "platform/engine/core/AsyncOperation.h"

#include <utility>

namespace engine {

namespace {
AsyncQueue* g_current = nullptr;
}

void AsyncOperation::OnCompleted(Completed handler) {
  if (!handler) return;
  if (done_) {
    handler(*this);
    return;
  }
  completed_.push_back(std::move(handler));
}

void AsyncOperation::Finish() {
  if (done_) return;
  done_ = true;
  progress_ = 1.0f;
  // Detached before the loop, so a handler may call OnCompleted again; done_ is already set, so
  // the new handler runs at once.
  auto handlers = std::move(completed_);
  completed_.clear();
  for (auto& handler : handlers) handler(*this);
}

AsyncQueue::AsyncQueue() : previous_(g_current) {
  g_current = this;
}

AsyncQueue::~AsyncQueue() {
  if (g_current == this) g_current = previous_;
}

AsyncQueue* AsyncQueue::Current() {
  return g_current;
}

void AsyncQueue::Schedule(std::shared_ptr<AsyncOperation> operation, Work work, int frames) {
  pending_.push_back({std::move(operation), std::move(work), frames < 1 ? 1 : frames});
}

void AsyncQueue::Pump() {
  // Work may schedule more operations; those wait for a later pump.
  std::vector<Pending> due;
  std::vector<Pending> waiting;
  for (auto& entry : pending_) {
    if (--entry.framesLeft <= 0) {
      due.push_back(std::move(entry));
    } else {
      waiting.push_back(std::move(entry));
    }
  }
  pending_ = std::move(waiting);
  for (auto& entry : due) {
    if (entry.work && !entry.work()) {
      // Work that is not ready retries on the next pump, behind anything scheduled so far during
      // this one.
      entry.framesLeft = 1;
      pending_.push_back(std::move(entry));
      continue;
    }
    entry.operation->Finish();
  }
}

void AsyncQueue::FinishAll() {
  // Loops because work and handlers may schedule more operations, which this call finishes too.
  while (!pending_.empty()) {
    auto entries = std::move(pending_);
    pending_.clear();
    for (auto& entry : entries) {
      if (entry.work) entry.work();
      entry.operation->Finish();
    }
  }
}

}  // namespace engine
