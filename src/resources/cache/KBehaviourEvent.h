#pragma once

#include <memory>
#include <vector>

#include "core/lua/Delegate.h"
#include "platform/lua/LuaFunction.h"

namespace orvessa {

class KBehaviour;

// The handlers of a component event that passes the component: C++ delegates, and Lua
// functions added by the scripts. Each handler is removed by identity (an equal delegate, the
// same Lua function). Raising calls the handlers present when it began, in the order they were
// added, skipping any removed meanwhile; a handler may change the list.
class KBehaviourEvent {
 public:
  using Handler = Delegate<void(KBehaviour*)>;

  void Add(const Handler& handler);
  void Add(const lua::LuaFunction& function);
  // True when an equal handler was there.
  bool Remove(const Handler& handler);
  bool Remove(const lua::LuaFunction& function);

  bool HasHandlers() const { return !entries_.empty(); }
  void Raise(KBehaviour* behaviour) const;

 private:
  struct Entry {
    Handler handler;
    lua::LuaFunction function;  // empty for a C++ handler
    bool removed = false;
  };

  std::vector<std::shared_ptr<Entry>> entries_;
};

}  // namespace orvessa
