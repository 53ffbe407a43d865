#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine::gestures {

// The listeners of a recognizer or detector, called in the order they were added. Firing
// allocates nothing. A listener may add or remove listeners while the list fires: a removed
// one is not called again, an added one waits for the next firing.
template <class Event>
class ListenerList {
 public:
  using Listener = std::function<void(Event&)>;

  int Add(Listener listener) {
    const int id = ++lastId_;
    entries_.push_back(std::make_unique<Entry>(Entry{id, std::move(listener), true}));
    return id;
  }
  // False when no listener has that id.
  bool Remove(int id) {
    for (auto& entry : entries_) {
      if (entry->id == id && entry->live) {
        entry->live = false;
        if (firing_ == 0) Compact();
        return true;
      }
    }
    return false;
  }
  size_t Count() const {
    size_t live = 0;
    for (const auto& entry : entries_) live += entry->live ? 1 : 0;
    return live;
  }

  void Fire(Event& event) {
    ++firing_;
    const size_t count = entries_.size();
    for (size_t i = 0; i < count; ++i) {
      // Entries stay where they are until the list is compacted, which never happens while
      // it fires, so the listener outlives its own call even when it removes itself.
      Entry* entry = entries_[i].get();
      if (entry->live) entry->listener(event);
    }
    if (--firing_ == 0) Compact();
  }

 private:
  struct Entry {
    int id;
    Listener listener;
    bool live;
  };

  void Compact() {
    std::erase_if(entries_, [](const std::unique_ptr<Entry>& entry) { return !entry->live; });
  }

  std::vector<std::unique_ptr<Entry>> entries_;
  int lastId_ = 0;
  int firing_ = 0;
};

}  // namespace engine::gestures
