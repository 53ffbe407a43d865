#include "resources/cache/WorkerThreadSet.h"

#include <utility>

namespace orvessa {

void WorkerThreadSet::Start(Work work) {
  std::jthread thread(std::move(work));
  const std::lock_guard<std::mutex> lock(mutex_);
  threads_.push_back(std::move(thread));
}

void WorkerThreadSet::StopAll() {
  std::vector<std::jthread> stopping;
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    stopping.swap(threads_);
  }
  // Every worker hears the request before the first join, so they wind down together.
  for (std::jthread& thread : stopping) thread.request_stop();
  for (std::jthread& thread : stopping) {
    if (thread.joinable()) thread.join();
  }
}

int WorkerThreadSet::Count() const {
  const std::lock_guard<std::mutex> lock(mutex_);
  return static_cast<int>(threads_.size());
}

}  // namespace orvessa
