#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"
#include "ui/components/StatePositionComp.h"
#include "ui/components/UiComponentsSubsystem.h"

namespace orvessa {

void RegisterStatePositionComp(lua::LuaState& state) {
  lua::ClassBinder<StatePositionComp>(state, "StatePositionComp")
      .Static("New", lua::ComponentConstructor<StatePositionComp>());
}

}  // namespace orvessa
