#pragma once

#include <memory>
#include <mutex>
#include <utility>

#include "core/Internal.h"

namespace orvessa {

// A shared pointer that several threads read and replace. Each access is one short critical
// section on a lock of its own; a value that is let go is released after the lock, so a
// destructor that waits (a socket joining its connect thread) never runs under it.
// (The standard library's std::atomic<std::shared_ptr> here reads the pointer in a way the
// thread checker reports as a race, which would hide real ones.)
template <class T>
class ORVESSA_INTERNAL SharedSlot {
 public:
  std::shared_ptr<T> Load() const {
    std::lock_guard lock(mutex_);
    return value_;
  }
  void Store(std::shared_ptr<T> value) { Exchange(std::move(value)); }
  std::shared_ptr<T> Exchange(std::shared_ptr<T> value) {
    std::lock_guard lock(mutex_);
    std::swap(value_, value);
    return value;
  }
  // Replaces the value only while it is still `expected`.
  void ReplaceIf(const std::shared_ptr<T>& expected, std::shared_ptr<T> value) {
    std::lock_guard lock(mutex_);
    if (value_ == expected) std::swap(value_, value);
  }

 private:
  mutable std::mutex mutex_;
  std::shared_ptr<T> value_;
};

}  // namespace orvessa
