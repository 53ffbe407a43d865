#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace engine {

// An engine operation that finishes on a later frame (bundle open, asset request, scene
// load or unload). Routines can wait for it; callers can also ask to be told when it ends.
class AsyncOperation {
 public:
  using Completed = std::function<void(AsyncOperation&)>;

  virtual ~AsyncOperation() = default;

  bool IsDone() const { return done_; }
  float Progress() const { return done_ ? 1.0f : progress_; }
  int priority = 0;
  // A scene load holds at 0.9 progress while this is false.
  bool activateWhenLoaded = true;

  // Called once when the operation finishes; at once when it has finished already.
  void OnCompleted(Completed handler);

  // For the producer of the operation.
  void SetProgress(float progress) { progress_ = progress; }
  void Finish();

 private:
  bool done_ = false;
  float progress_ = 0.0f;
  std::vector<Completed> completed_;
};

// Runs the work behind asynchronous operations on a later frame, in the order they were
// started. The player pumps it once per frame, before routines are resumed, so a routine
// waiting on an operation sees it done in the frame it finishes.
class AsyncQueue {
 public:
  // The work runs when the operation comes due; it returns false to stay queued (for
  // example a scene load waiting for activateWhenLoaded).
  using Work = std::function<bool()>;

  AsyncQueue();
  ~AsyncQueue();
  AsyncQueue(const AsyncQueue&) = delete;
  AsyncQueue& operator=(const AsyncQueue&) = delete;

  // The queue of the running player (set while a player exists).
  static AsyncQueue* Current();

  // Queues an operation to finish `frames` pumps from now (at least one).
  void Schedule(std::shared_ptr<AsyncOperation> operation, Work work, int frames = 1);

  // One frame: runs every operation that is due, then finishes it.
  void Pump();

  // Runs every queued operation now, whatever its due frame (used by synchronous loads that
  // must see an earlier asynchronous load of the same thing finished).
  void FinishAll();

  size_t PendingCount() const { return pending_.size(); }

 private:
  struct Pending {
    std::shared_ptr<AsyncOperation> operation;
    Work work;
    int framesLeft;
  };
  std::vector<Pending> pending_;
  AsyncQueue* previous_ = nullptr;
};

}  // namespace engine
