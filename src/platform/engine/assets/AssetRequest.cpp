/*
 * Defers work through the current async queue; without one, work runs before Finish, so its
 * results are set by then.
 */
#include "platform/engine/assets/AssetRequest.h"

#include <utility>

namespace engine {

void RunOnLaterFrame(const std::shared_ptr<AsyncOperation>& operation, std::function<void()> work) {
  if (AsyncQueue* queue = AsyncQueue::Current()) {
    queue->Schedule(operation, [work = std::move(work)] {
      if (work) work();
      return true;
    });
    return;
  }
  if (work) work();
  operation->Finish();
}

}  // namespace engine
