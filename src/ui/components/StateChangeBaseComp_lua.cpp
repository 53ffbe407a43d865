#include "platform/lua/Constructors.h"
#include "platform/lua/EnumTable.h"
#include "platform/lua/Lua.h"
#include "ui/components/FieldBinding.h"
#include "ui/components/StateChangeBaseComp.h"
#include "ui/components/UiComponentsSubsystem.h"

namespace orvessa {

void RegisterStateChangeBaseComp(lua::LuaState& state) {
  using Mode = StateChangeBaseComp::CtrlMode;
  lua::BindEnum<Mode>(state, "StateChangeBaseComp.CtrlMode",
                      {{"One", Mode::One},
                       {"TwoUseSmallest", Mode::TwoUseSmallest},
                       {"TwoUseBiggest", Mode::TwoUseBiggest},
                       {"ThreeUseSmallest", Mode::ThreeUseSmallest},
                       {"ThreeUseBiggest", Mode::ThreeUseBiggest}});
  lua::ClassBinder<StateChangeBaseComp> binder(state, "StateChangeBaseComp");
  BindField(binder, "ctrlMode", &StateChangeBaseComp::ctrlMode);
  binder.Static("New", lua::ComponentConstructor<StateChangeBaseComp>())
      .Method("ChangeState", &StateChangeBaseComp::ChangeState)
      .Method("ChangeStateByCtrl", &StateChangeBaseComp::ChangeStateByCtrl);
}

}  // namespace orvessa
