#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/engine/app/LogType.h"

namespace engine {

// A list of log listeners raised with (message, stack text, type). Thread-safe: listeners are
// copied under the lock and called outside it, so a listener may add or remove listeners
// (itself included) or log while it runs. A listener removed during a raise is not called
// afterwards in that raise; one added during a raise is first called by the next raise.
// Raising allocates nothing: adds and removes make a new list, and a raise keeps the one it
// started with alive.
class LogHook {
 public:
  using Listener =
      std::function<void(const std::string& message, const std::string& stackText, LogType type)>;
  using ListenerId = uint64_t;

  // The id to remove the listener with; 0 (and no effect) for an empty listener.
  ListenerId Add(Listener listener);
  // False when no listener has that id (already removed, or never added).
  bool Remove(ListenerId id);
  void Clear();
  std::size_t Count() const;

  void Raise(const std::string& message, const std::string& stackText, LogType type) const;

 private:
  struct Entry {
    ListenerId id;
    Listener listener;
    std::atomic<bool> removed{false};
  };

  using Entries = std::vector<std::shared_ptr<Entry>>;

  mutable std::mutex mutex_;
  std::shared_ptr<const Entries> entries_ = std::make_shared<const Entries>();
  ListenerId nextId_ = 1;
};

}  // namespace engine
