#pragma once

#include <cstdint>

#include "platform/engine/core/Ref.h"
#include "platform/lua/FunctionHandle.h"
#include "platform/lua/Lua.h"

namespace orvessa {

// A component's event as scripts read it: a table {Add = f(listener) giving the listener's id,
// Remove = f(id)}, made afresh at each read (`mover.OnMoveXY.Add(f)`). The table holds the
// component weakly: for a nil listener, or once the component is destroyed, Add adds nothing and
// gives 0, and Remove does nothing. `add(owner, listener)` subscribes the Lua function and gives
// its id; `remove(owner, id)` unsubscribes it. The component's own list keeps its rules for
// listeners that subscribe, leave or destroy it while the event fires.
template <class T, class Add, class Remove>
lua::LuaTable ScriptEventTable(lua::LuaState& state, T& owner, Add add, Remove remove) {
  const engine::Ref<T> self(&owner);
  lua::LuaTable table = state.NewTable();
  table.Set("Add", lua::MakeLuaFunction(state, "Add",
                                        [self, add](const lua::LuaFunction& listener) -> int32_t {
                                          if (!self || listener.IsEmpty()) return 0;
                                          return add(*self, listener);
                                        }));
  table.Set("Remove", lua::MakeLuaFunction(state, "Remove", [self, remove](int32_t id) {
              if (self) remove(*self, id);
            }));
  return table;
}

}  // namespace orvessa
