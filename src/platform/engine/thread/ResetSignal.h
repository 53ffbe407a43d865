#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>

namespace engine {

// A flag threads wait on. Thread-safe.
// Manual reset (kAutoReset false): Set wakes every waiter and the flag stays set until Reset, so
// a wait on a set signal returns at once.
// Auto reset (kAutoReset true): one waiter through per Set; a wait that finds the flag set clears
// it on the way out. A Set while nobody waits is kept for the next wait; a second Set before that
// wait adds nothing.
template <bool kAutoReset>
class ResetSignal {
 public:
  using Clock = std::chrono::steady_clock;

  explicit ResetSignal(bool initiallySet = false) : set_(initiallySet) {}
  ResetSignal(const ResetSignal&) = delete;
  ResetSignal& operator=(const ResetSignal&) = delete;

  void Set() {
    {
      std::lock_guard lock(mutex_);
      set_ = true;
    }
    // An auto-reset Set lets one waiter through: waking more would only send the others back
    // to sleep.
    if constexpr (kAutoReset) {
      changed_.notify_one();
    } else {
      changed_.notify_all();
    }
  }
  void Reset() {
    std::lock_guard lock(mutex_);
    set_ = false;
  }
  bool IsSet() const {
    std::lock_guard lock(mutex_);
    return set_;
  }

  void Wait() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return set_; });
    if constexpr (kAutoReset) set_ = false;
  }
  // True when the signal was set by the deadline (for auto reset: the wait consumed a Set);
  // false when time ran out.
  bool WaitUntil(Clock::time_point deadline) {
    std::unique_lock lock(mutex_);
    if (!changed_.wait_until(lock, deadline, [this] { return set_; })) return false;
    if constexpr (kAutoReset) set_ = false;
    return true;
  }
  bool WaitFor(Clock::duration timeout) { return WaitUntil(Clock::now() + timeout); }

 private:
  mutable std::mutex mutex_;
  std::condition_variable changed_;
  bool set_;
};

using ManualResetSignal = ResetSignal<false>;
using AutoResetSignal = ResetSignal<true>;

}  // namespace engine
