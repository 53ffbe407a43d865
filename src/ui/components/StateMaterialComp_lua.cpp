#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"
#include "ui/components/StateMaterialComp.h"
#include "ui/components/UiComponentsSubsystem.h"

namespace orvessa {

void RegisterStateMaterialComp(lua::LuaState& state) {
  lua::ClassBinder<StateMaterialComp>(state, "StateMaterialComp")
      .Static("New", lua::ComponentConstructor<StateMaterialComp>());
}

}  // namespace orvessa
