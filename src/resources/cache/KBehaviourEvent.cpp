/*
 * Keeps an ordered handler list that may change while it is being raised. Add wraps each handler
 * in a shared Entry, Remove marks the entry and erases it from the list, and Raise walks a copy of
 * the list and checks the mark before each call.
 */
#include "resources/cache/KBehaviourEvent.h"

#include <algorithm>

#include "platform/engine/app/Debug.h"
#include "platform/lua/Value.h"
#include "resources/cache/KBehaviour.h"

namespace orvessa {

void KBehaviourEvent::Add(const Handler& handler) {
  if (!handler) {
    engine::Debug::LogError("KBehaviour event: an empty handler was refused");
    return;
  }
  // Equal handlers are not merged: one added twice is called twice, and each Remove takes out the
  // earliest one left.
  entries_.push_back(std::make_shared<Entry>(Entry{handler, {}}));
}

void KBehaviourEvent::Add(const lua::LuaFunction& function) {
  if (function.IsEmpty()) {
    engine::Debug::LogError("KBehaviour event: an empty handler was refused");
    return;
  }
  Handler call([function](KBehaviour* behaviour) {
    function.Call({lua::Value(static_cast<engine::Object*>(behaviour))});
  });
  // The Lua function is stored beside its delegate so that Remove can match on the function
  // itself.
  entries_.push_back(std::make_shared<Entry>(Entry{call, function}));
}

bool KBehaviourEvent::Remove(const Handler& handler) {
  auto found = std::find_if(entries_.begin(), entries_.end(), [&](const auto& entry) {
    return entry->function.IsEmpty() && entry->handler == handler;
  });
  if (found == entries_.end()) return false;
  (*found)->removed = true;
  entries_.erase(found);
  return true;
}

bool KBehaviourEvent::Remove(const lua::LuaFunction& function) {
  if (function.IsEmpty()) return false;
  auto found = std::find_if(entries_.begin(), entries_.end(), [&](const auto& entry) {
    return !entry->function.IsEmpty() &&
           entry->function.GetReference()->SameValue(*function.GetReference());
  });
  if (found == entries_.end()) return false;
  (*found)->removed = true;
  entries_.erase(found);
  return true;
}

void KBehaviourEvent::Raise(KBehaviour* behaviour) const {
  // Copies the pointers, not the entries, so a mark set by Remove during the walk is seen here.
  // With handlers A, B and C, if A removes B and adds D, this raise calls A and C; D waits for the
  // next.
  const std::vector<std::shared_ptr<Entry>> walk = entries_;
  for (const auto& entry : walk) {
    if (!entry->removed) entry->handler(behaviour);
  }
}

}  // namespace orvessa
