#pragma once

#include <vector>

#include "platform/lua/LuaFunction.h"

namespace orvessa {

class UIController;

// A multicast callback taking a window controller: the window manager raises one after a
// controller's OnInit, one after its OnOpen and one after its OnClose. Scripts subscribe
// Lua functions; a Lua error in one is reported and the others still run.
class UIControllerEvent {
 public:
  void Add(const lua::LuaFunction& listener);
  // Removes the first listener that is the same function; false when there is none.
  bool Remove(const lua::LuaFunction& listener);
  void Clear() { listeners_.clear(); }
  int Count() const { return static_cast<int>(listeners_.size()); }
  // Calls every listener with the controller, in the order they were added; a listener
  // added or removed meanwhile counts from the next raise.
  void Invoke(UIController* controller) const;

 private:
  std::vector<lua::LuaFunction> listeners_;
};

}  // namespace orvessa
