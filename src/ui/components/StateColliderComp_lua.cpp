#include "platform/engine/physics/Collider.h"
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"
#include "ui/components/FieldBinding.h"
#include "ui/components/StateColliderComp.h"
#include "ui/components/StateLists.h"
#include "ui/components/UiComponentsSubsystem.h"

namespace orvessa {

void RegisterStateColliderComp(lua::LuaState& state) {
  using Comp = StateColliderComp;
  lua::ClassBinder<Comp> binder(state, "StateColliderComp");
  BindField(binder, "isDisableOpt", &Comp::isDisableOpt);
  BindField(binder, "lastState", &Comp::lastState);
  // Entry i + 1 is the entry of state i; a missing one is a nil hole.
  binder.Static("New", lua::ComponentConstructor<Comp>())
      .Property(
          "states", [&state](const Comp& c) { return state_lists::RefsTable(state, c.states); },
          [](Comp& c, const lua::LuaTable& list) {
            c.states = state_lists::RefsOf<engine::Collider>(list, "StateColliderComp.states");
          })
      .Method("ChangeState", &Comp::ChangeState);
}

}  // namespace orvessa
