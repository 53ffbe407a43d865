/*
 * Implements both signals as a flag guarded by a mutex, with a condition variable on which waiters
 * sleep until the flag is set.
 */
#include "platform/engine/thread/ResetSignal.h"

namespace engine {

void ManualResetSignal::Set() {
  {
    // Changing the flag under the mutex keeps a waiter from missing it between its test and its
    // sleep.
    std::lock_guard lock(mutex_);
    set_ = true;
  }
  changed_.notify_all();
}

void ManualResetSignal::Reset() {
  std::lock_guard lock(mutex_);
  set_ = false;
}

bool ManualResetSignal::IsSet() const {
  std::lock_guard lock(mutex_);
  return set_;
}

void ManualResetSignal::Wait() {
  std::unique_lock lock(mutex_);
  // The predicate returns at once on a set flag and ignores spurious wakeups.
  changed_.wait(lock, [this] { return set_; });
}

bool ManualResetSignal::WaitUntil(Clock::time_point deadline) {
  std::unique_lock lock(mutex_);
  return changed_.wait_until(lock, deadline, [this] { return set_; });
}

void AutoResetSignal::Set() {
  {
    std::lock_guard lock(mutex_);
    set_ = true;
  }
  // One Set lets one waiter through, so waking more would only send the others back to sleep.
  changed_.notify_one();
}

void AutoResetSignal::Reset() {
  std::lock_guard lock(mutex_);
  set_ = false;
}

bool AutoResetSignal::IsSet() const {
  std::lock_guard lock(mutex_);
  return set_;
}

void AutoResetSignal::Wait() {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [this] { return set_; });
  // Cleared under the lock that saw it set, so two waiters cannot consume one Set.
  set_ = false;
}

bool AutoResetSignal::WaitUntil(Clock::time_point deadline) {
  std::unique_lock lock(mutex_);
  if (!changed_.wait_until(lock, deadline, [this] { return set_; })) return false;
  set_ = false;
  return true;
}

}  // namespace engine
