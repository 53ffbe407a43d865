#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"
#include "ui/UiSubsystem.h"
#include "ui/components/StateChangeBaseComp.h"

namespace orvessa {

void RegisterStateChangeBaseComp(lua::LuaState& state) {
  lua::ClassBinder<StateChangeBaseComp>(state, "StateChangeBaseComp")
      .Static("New", lua::ComponentConstructor<StateChangeBaseComp>())
      .Method("ChangeState", &StateChangeBaseComp::ChangeState);
}

}  // namespace orvessa
