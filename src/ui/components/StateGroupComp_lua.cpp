#include <cstdint>

#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"
#include "ui/components/StateGroupComp.h"
#include "ui/components/UiComponentsSubsystem.h"

namespace orvessa {

void RegisterStateGroupComp(lua::LuaState& state) {
  lua::ClassBinder<StateGroupComp>(state, "StateGroupComp")
      .Static("New", lua::ComponentConstructor<StateGroupComp>())
      .Method("ChangeState", &StateGroupComp::ChangeState);
}

}  // namespace orvessa
