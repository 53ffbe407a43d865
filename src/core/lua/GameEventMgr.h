#pragma once

#include <concepts>
#include <memory>

#include "core/lua/EnumGameEvent.h"
#include "core/lua/GEventArgs.h"
#include "core/lua/GameEvent.h"
#include "core/lua/ObjectArray.h"

namespace orvessa {

// The internal event bus of engine-side code (marches, route lines, skills); the scripts
// never see it. One bus for the process, made on first use. Main thread only.
class GameEventMgr {
 public:
  GameEventMgr() = delete;

  using EventCallback = GameEvent<GEventArgs>::EventCallback;

  // The argument of an array-based event: `args` holds the array, or nothing when it is empty.
  class SequenceEventArgs : public GEventArgs {
   public:
    explicit SequenceEventArgs(ObjectArray values);
  };

  static bool Add(EnumGameEvent event, const EventCallback& callback);
  static bool Remove(EnumGameEvent event, const EventCallback& callback);
  static void RemoveAll(EnumGameEvent event);
  // Empties every set and starts a fresh bus, on which no event has a set.
  static void Clear();

  // Dispatches the array wrapped in a SequenceEventArgs (see GameEvent::Call).
  static bool Call(EnumGameEvent event, ObjectArray args);
  // Dispatches a typed argument object unchanged.
  template <class TArgs>
  requires std::derived_from<TArgs, GEventArgs>
  static bool Call(EnumGameEvent event, const TArgs& args) { return Dispatch(event, args); }

  static SequenceEventArgs GetEventArgs(ObjectArray args);

 private:
  static std::shared_ptr<GameEvent<GEventArgs>>& Bus();
  static bool Dispatch(EnumGameEvent event, const GEventArgs& args);
};

}  // namespace orvessa
