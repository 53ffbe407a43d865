#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>

namespace engine {

// A flag threads wait on. Set wakes every waiter and stays set until Reset: a wait on a set
// signal returns at once. Thread-safe.
class ManualResetSignal {
 public:
  using Clock = std::chrono::steady_clock;

  explicit ManualResetSignal(bool initiallySet = false) : set_(initiallySet) {}
  ManualResetSignal(const ManualResetSignal&) = delete;
  ManualResetSignal& operator=(const ManualResetSignal&) = delete;

  void Set();
  void Reset();
  bool IsSet() const;

  void Wait();
  // True when the signal was set by the deadline (or already set); false when time ran out.
  bool WaitUntil(Clock::time_point deadline);
  bool WaitFor(Clock::duration timeout) { return WaitUntil(Clock::now() + timeout); }

 private:
  mutable std::mutex mutex_;
  std::condition_variable changed_;
  bool set_;
};

// A flag that lets one waiter through per Set: a wait that finds it set clears it on the way
// out, so each Set is consumed by exactly one wait. A Set while nobody waits is kept for the
// next wait; a second Set before that wait adds nothing. Thread-safe.
class AutoResetSignal {
 public:
  using Clock = std::chrono::steady_clock;

  explicit AutoResetSignal(bool initiallySet = false) : set_(initiallySet) {}
  AutoResetSignal(const AutoResetSignal&) = delete;
  AutoResetSignal& operator=(const AutoResetSignal&) = delete;

  void Set();
  void Reset();
  bool IsSet() const;

  void Wait();
  // True when the wait consumed a Set by the deadline; false when time ran out.
  bool WaitUntil(Clock::time_point deadline);
  bool WaitFor(Clock::duration timeout) { return WaitUntil(Clock::now() + timeout); }

 private:
  mutable std::mutex mutex_;
  std::condition_variable changed_;
  bool set_;
};

}  // namespace engine
