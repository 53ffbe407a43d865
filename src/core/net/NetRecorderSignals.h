#pragma once

#include <condition_variable>
#include <mutex>

#include "core/Internal.h"

namespace orvessa {

// A signal that lets exactly one waiter through per Set: a waiter that finds it set clears it
// on its way out. Setting it while it is already set changes nothing, so two Sets before a
// wait release one wait only. Any thread.
class ORVESSA_INTERNAL AutoResetSignal {
 public:
  explicit AutoResetSignal(bool initiallySet = false) : set_(initiallySet) {}
  AutoResetSignal(const AutoResetSignal&) = delete;
  AutoResetSignal& operator=(const AutoResetSignal&) = delete;

  void Set() {
    {
      std::lock_guard lock(mutex_);
      set_ = true;
    }
    changed_.notify_one();
  }

  void WaitOne() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return set_; });
    set_ = false;
  }

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  bool set_;
};

// A signal that stays set until Reset: every waiter passes while it is set. Any thread.
class ORVESSA_INTERNAL ManualResetSignal {
 public:
  explicit ManualResetSignal(bool initiallySet = false) : set_(initiallySet) {}
  ManualResetSignal(const ManualResetSignal&) = delete;
  ManualResetSignal& operator=(const ManualResetSignal&) = delete;

  void Set() {
    {
      std::lock_guard lock(mutex_);
      set_ = true;
    }
    changed_.notify_all();
  }

  void Reset() {
    std::lock_guard lock(mutex_);
    set_ = false;
  }

  void WaitOne() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return set_; });
  }

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  bool set_;
};

}  // namespace orvessa
