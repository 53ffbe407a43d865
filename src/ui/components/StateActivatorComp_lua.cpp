#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"
#include "ui/components/FieldBinding.h"
#include "ui/components/StateActivatorComp.h"
#include "ui/components/UiComponentsSubsystem.h"

namespace orvessa {

void RegisterStateActivatorComp(lua::LuaState& state) {
  lua::ClassBinder<StateActivatorComp> binder(state, "StateActivatorComp");
  BindField(binder, "state", &StateActivatorComp::state);
  binder.Static("New", lua::ComponentConstructor<StateActivatorComp>())
      .Method("UpdateState", &StateActivatorComp::UpdateState);
}

}  // namespace orvessa
