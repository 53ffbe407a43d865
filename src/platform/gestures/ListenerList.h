#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine::gestures {

// The listeners of a recognizer or detector, called in the order they were added. Firing
// allocates nothing. A listener may add or remove listeners while the list fires: a removed
// one is not called again, an added one waits for the next firing. A listener may also destroy
// the list's owner (and the list with it): the rest of that firing is skipped, since the event
// it carries belongs to the owner, and Fire says so, so that the owner's code touches nothing
// more.
template <class Event>
class ListenerList {
 public:
  using Listener = std::function<void(Event&)>;

  ListenerList() : state_(std::make_shared<State>()) {}
  ~ListenerList() { state_->destroyed = true; }
  ListenerList(const ListenerList&) = delete;
  ListenerList& operator=(const ListenerList&) = delete;

  int Add(Listener listener) {
    const int id = ++state_->lastId;
    state_->entries.push_back(std::make_unique<Entry>(Entry{id, std::move(listener), true}));
    return id;
  }
  // False when no listener has that id.
  bool Remove(int id) {
    for (auto& entry : state_->entries) {
      if (entry->id == id && entry->live) {
        entry->live = false;
        if (state_->firing == 0) state_->Compact();
        return true;
      }
    }
    return false;
  }
  size_t Count() const {
    size_t live = 0;
    for (const auto& entry : state_->entries) live += entry->live ? 1 : 0;
    return live;
  }

  // False when a listener destroyed the list: its owner is gone too.
  [[nodiscard]] bool Fire(Event& event) {
    // Held here so the entries, the running listener among them, outlive a listener that
    // destroys the list.
    const std::shared_ptr<State> state = state_;
    ++state->firing;
    const size_t count = state->entries.size();
    for (size_t i = 0; i < count && !state->destroyed; ++i) {
      // Entries stay where they are until the list is compacted, which never happens while
      // it fires, so the listener outlives its own call even when it removes itself.
      Entry* entry = state->entries[i].get();
      if (entry->live) entry->listener(event);
    }
    if (--state->firing == 0) state->Compact();
    return !state->destroyed;
  }

 private:
  struct Entry {
    int id;
    Listener listener;
    bool live;
  };

  struct State {
    std::vector<std::unique_ptr<Entry>> entries;
    int lastId = 0;
    int firing = 0;
    bool destroyed = false;

    void Compact() {
      std::erase_if(entries, [](const std::unique_ptr<Entry>& entry) { return !entry->live; });
    }
  };

  std::shared_ptr<State> state_;
};

}  // namespace engine::gestures
