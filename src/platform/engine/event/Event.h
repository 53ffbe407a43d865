#pragma once

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/MessageArg.h"
#include "platform/engine/core/Ref.h"

namespace engine {

// How a template listener gets its argument: the constant written in the template, or the
// value the event was invoked with.
enum class ListenerMode { Constant, Dynamic };

// A listener configured in a template: a message by name on a target component.
struct PersistentListener {
  Ref<Component> target;
  std::string method;
  MessageArg argument;
  ListenerMode mode = ListenerMode::Constant;
};

// The part of every event that does not depend on its argument: the template listeners.
// They are kept apart from run-time listeners, run first and in their order, and survive
// RemoveAllListeners. A template listener whose target is gone is skipped without a word.
class EventBase {
 public:
  EventBase() = default;
  // Copies get their own listener lists; a copy made while firing starts idle.
  EventBase(const EventBase& other) : persistent_(other.persistent_) {}
  EventBase& operator=(const EventBase& other);
  ~EventBase() { *alive_ = false; }

  int PersistentListenerCount() const;
  // The listener at `index`; index must be below PersistentListenerCount().
  const PersistentListener& GetPersistentListener(int index) const;
  void AddPersistentListener(PersistentListener listener);
  void SetPersistentListeners(std::vector<PersistentListener> listeners);
  // Used by template readers, which resolve targets and object arguments after the tree is
  // built. Out-of-range indices are ignored.
  void SetPersistentTarget(int index, Ref<Component> target);
  void SetPersistentArgument(int index, MessageArg argument);

 protected:
  using PersistentList = std::vector<PersistentListener>;

  // Runs every template listener; `invokedValue` is what dynamic listeners receive. Returns
  // false when a listener destroyed the event or replaced its lists (the caller must stop at
  // once without touching the event).
  bool InvokePersistent(const MessageArg& invokedValue) const;

  // The next run-time listener id, from one counter for every event (main thread only).
  static int NewListenerId();

  // Shared with every Invoke in progress; false once this event is gone.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
  // Bumped when the lists are replaced wholesale (assignment), so an Invoke in progress stops
  // calling the old listeners.
  unsigned generation_ = 0;

 private:
  std::shared_ptr<const PersistentList> persistent_;
};

namespace event_detail {

template <class T>
inline constexpr bool kMessageValue = std::is_same_v<T, bool> || std::is_same_v<T, int> ||
                                      std::is_same_v<T, float> || std::is_same_v<T, std::string>;

template <class... Args>
struct Dynamic {
  // Whether template listeners in dynamic mode can receive the invoked value: an event of no
  // value, or of one message value (below). Events of several values have none to give.
  static constexpr bool kSupported = sizeof...(Args) == 0;
  template <class... Values>
  static MessageArg Convert(const Values&... /*values*/) {
    return {};
  }
};

template <class T>
struct Dynamic<T> {
  static constexpr bool kSupported = kMessageValue<T>;
  static MessageArg Convert(const T& value) {
    if constexpr (kMessageValue<T>) {
      return MessageArg(value);
    } else {
      return {};
    }
  }
};

}  // namespace event_detail

// An event with no argument, one (bool, int, float, std::string; other types such as Vector2
// work for run-time listeners and constant template listeners only) or several (run-time
// listeners and constant template listeners only).
//
// Invoke calls the template listeners, then the run-time listeners, each list as it was when
// Invoke began: a listener added while the event fires first runs on the next Invoke, and a
// listener removed while it fires (itself or another) is not called afterwards. A listener
// may destroy the event's owner; the remaining listeners are then not called.
template <class... Args>
class Event : public EventBase {
 public:
  using Listener = std::function<void(Args...)>;

  // Whether template listeners of this event may be in dynamic mode.
  static constexpr bool kDynamicListeners = event_detail::Dynamic<Args...>::kSupported;

  Event() = default;
  Event(const Event& other) : EventBase(other) { CopyListeners(other); }
  Event& operator=(const Event& other) {
    if (this == &other) return *this;
    EventBase::operator=(other);
    CopyListeners(other);
    return *this;
  }

  // A run-time listener; the id removes it again. Ids are unique across all events and kept
  // by copies, so an id never removes another listener from an event that was replaced or
  // put back meanwhile. An empty function adds nothing (id 0).
  int AddListener(Listener listener) {
    if (!listener) return 0;
    auto list = listeners_ ? std::make_shared<List>(*listeners_) : std::make_shared<List>();
    const int id = NewListenerId();
    list->push_back(std::make_shared<Entry>(Entry{id, std::move(listener), false}));
    listeners_ = std::move(list);
    return id;
  }

  // False when no run-time listener has that id.
  bool RemoveListener(int id) {
    if (!listeners_) return false;
    auto list = std::make_shared<List>();
    bool found = false;
    for (const auto& entry : *listeners_) {
      if (entry->id == id && !found) {
        entry->removed = true;
        found = true;
      } else {
        list->push_back(entry);
      }
    }
    if (found) listeners_ = std::move(list);
    return found;
  }

  // Removes the run-time listeners only; template listeners stay.
  void RemoveAllListeners() {
    if (!listeners_) return;
    for (const auto& entry : *listeners_) entry->removed = true;
    listeners_.reset();
  }

  int ListenerCount() const { return listeners_ ? static_cast<int>(listeners_->size()) : 0; }

  void Invoke(const Args&... args) {
    const std::shared_ptr<bool> alive = alive_;
    const std::shared_ptr<const List> runtime = listeners_;
    const unsigned generation = generation_;
    if (!InvokePersistent(event_detail::Dynamic<Args...>::Convert(args...))) return;
    if (!runtime) return;
    for (const auto& entry : *runtime) {
      if (entry->removed) continue;
      // The entry is held by the snapshot, so its function outlives its own removal.
      entry->call(args...);
      if (!*alive || generation_ != generation) return;
    }
  }

 private:
  struct Entry {
    int id;
    Listener call;
    bool removed;
  };
  using List = std::vector<std::shared_ptr<Entry>>;

  void CopyListeners(const Event& other) {
    if (!other.listeners_) {
      listeners_.reset();
      return;
    }
    auto list = std::make_shared<List>();
    for (const auto& entry : *other.listeners_) {
      list->push_back(std::make_shared<Entry>(Entry{entry->id, entry->call, false}));
    }
    listeners_ = std::move(list);
  }

  std::shared_ptr<const List> listeners_;
};

}  // namespace engine
