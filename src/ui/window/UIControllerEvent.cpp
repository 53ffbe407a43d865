/*
 * Keeps a list of Lua listeners and calls them with a window controller. A function added twice
 * runs twice, and one Remove takes away one of the two entries.
 */
#include "ui/window/UIControllerEvent.h"

#include <algorithm>

#include "platform/lua/Value.h"
#include "ui/window/UIController.h"

namespace orvessa {

void UIControllerEvent::Add(const lua::LuaFunction& listener) {
  if (!listener.IsEmpty()) listeners_.push_back(listener);
}

bool UIControllerEvent::Remove(const lua::LuaFunction& listener) {
  const auto found = std::find_if(
      listeners_.begin(), listeners_.end(),
      [&listener](const lua::LuaFunction& f) { return lua::Value(f) == lua::Value(listener); });
  if (found == listeners_.end()) return false;
  listeners_.erase(found);
  return true;
}

void UIControllerEvent::Invoke(UIController* controller) const {
  // Walking a copy keeps the iteration valid when a listener changes listeners_ while it runs.
  const std::vector<lua::LuaFunction> walk = listeners_;
  for (const lua::LuaFunction& listener : walk) {
    listener.Call({lua::Value(static_cast<engine::Object*>(controller))});
  }
}

}  // namespace orvessa
