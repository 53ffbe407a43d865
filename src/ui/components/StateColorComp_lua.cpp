#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"
#include "ui/components/FieldBinding.h"
#include "ui/components/StateColorComp.h"
#include "ui/components/StateLists.h"
#include "ui/components/UiComponentsSubsystem.h"

namespace orvessa {

void RegisterStateColorComp(lua::LuaState& state) {
  using Comp = StateColorComp;
  lua::ClassBinder<Comp> binder(state, "StateColorComp");
  BindField(binder, "rendererOpt", &Comp::rendererOpt);
  // Entry i + 1 is the colour of state i, as {r, g, b, a}.
  binder.Static("New", lua::ComponentConstructor<Comp>())
      .Property(
          "states", [&state](const Comp& c) { return state_lists::ColorsTable(state, c.states); },
          [](Comp& c, const lua::LuaTable& list) {
            c.states = state_lists::ColorsOf(list, "StateColorComp.states");
          })
      .Method("ChangeState", &Comp::ChangeState);
}

}  // namespace orvessa
