#pragma once

#include <functional>
#include <mutex>
#include <stop_token>
#include <thread>
#include <vector>

#include "core/Internal.h"

namespace orvessa {

// Worker threads that stop together. A thread cannot be cut off safely in the middle of its
// work (it would leave locks held and data half-written), so stopping is cooperative: each
// worker is asked to stop through its stop token, which it checks between steps of its work,
// and is then joined. A worker that never checks its token holds StopAll up until it ends.
class ORVESSA_INTERNAL WorkerThreadSet {
 public:
  using Work = std::function<void(std::stop_token)>;

  WorkerThreadSet() = default;
  WorkerThreadSet(const WorkerThreadSet&) = delete;
  WorkerThreadSet& operator=(const WorkerThreadSet&) = delete;
  ~WorkerThreadSet() { StopAll(); }

  void Start(Work work);
  // Asks every worker to stop, then waits for each; the set is empty afterwards.
  void StopAll();
  int Count() const;

 private:
  mutable std::mutex mutex_;
  std::vector<std::jthread> threads_;
};

}  // namespace orvessa
