#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"
#include "ui/components/StateObjectComp.h"
#include "ui/components/UiComponentsSubsystem.h"

namespace orvessa {

void RegisterStateObjectComp(lua::LuaState& state) {
  lua::ClassBinder<StateObjectComp>(state, "StateObjectComp")
      .Static("New", lua::ComponentConstructor<StateObjectComp>());
}

}  // namespace orvessa
