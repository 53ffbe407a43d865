/*
 * Gives scripts the frame clock: New makes the component, and deltaTime has a getter alone, so the
 * measured value stays under OnTick's control.
 */
#include "overlays/CIndependentUpdate.h"
#include "overlays/OverlaysSubsystem.h"
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"

namespace orvessa {

void RegisterCIndependentUpdate(lua::LuaState& state) {
  using C = CIndependentUpdate;
  lua::ClassBinder<C>(state, "CIndependentUpdate")
      .Static("New", lua::ComponentConstructor<C>())
      .Property("deltaTime", [](const C& self) { return self.deltaTime(); });
}

}  // namespace orvessa
