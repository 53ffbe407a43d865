#pragma once

#include <cstdint>
#include <map>

#include "core/helper/Log.h"
#include "core/lua/CallbackList.h"
#include "core/lua/Delegate.h"
#include "core/lua/EnumGameEvent.h"

namespace orvessa {

// A publish-and-subscribe bus keyed by EnumGameEvent, generic over its argument type. Each
// event has a set of callbacks (no two equal, see Delegate), called in the order they were
// added. Main thread only.
//
// Callbacks may change the bus while it dispatches (see CallbackList): a dispatch calls the
// callbacks registered when it began, less any removed since; callbacks added meanwhile are
// first called by the next dispatch.
template <class T>
class GameEvent {
 public:
  using EventCallback = Delegate<void(const T&)>;

  // Adds the callback to the event's set; false when an equal callback is there already. An
  // empty callback is refused with a log line.
  bool Add(EnumGameEvent event, const EventCallback& callback) {
    if (!callback) {
      Log::Error("GameEvent.Add: an empty callback for event {0} was refused",
                 static_cast<int32_t>(event));
      return false;
    }
    Set& set = events_[event];
    if (set.Contains(callback)) return false;
    set.Append(callback);
    return true;
  }

  // Removes an equal callback; true when there was one. The event gets a set either way.
  bool Remove(EnumGameEvent event, const EventCallback& callback) {
    return events_[event].RemoveFirst(callback);
  }

  // Empties the event's set (the event gets a set either way).
  void RemoveAll(EnumGameEvent event) { events_[event].Clear(); }

  // Empties every set; the events keep their (empty) sets.
  void Clear() {
    for (auto& [event, set] : events_) set.Clear();
  }

  // False when the event has no set (nobody ever added, removed or cleared for it).
  // Otherwise calls every callback with the same argument and returns true, also for an
  // empty set. A callback's exception goes to the caller; the callbacks after it are not
  // called.
  bool Call(EnumGameEvent event, const T& args) {
    auto found = events_.find(event);
    if (found == events_.end()) return false;
    found->second.ForEach([&args](const EventCallback& callback) { callback(args); });
    return true;
  }

 private:
  using Set = CallbackList<EventCallback>;

  std::map<EnumGameEvent, Set> events_;
};

}  // namespace orvessa
