#include "core/lua/bindings/ScriptLists.h"
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"
#include "ui/components/FieldBinding.h"
#include "ui/components/StatePositionComp.h"
#include "ui/components/UiComponentsSubsystem.h"

namespace orvessa {

void RegisterStatePositionComp(lua::LuaState& state) {
  using Comp = StatePositionComp;
  lua::ClassBinder<Comp> binder(state, "StatePositionComp");
  BindField(binder, "target", &Comp::target);
  // Entry i + 1 is the local position of state i, as a Vector3.
  binder.Static("New", lua::ComponentConstructor<Comp>())
      .Property(
          "states", [&state](const Comp& c) { return Vector3sTable(state, c.states); },
          [](Comp& c, const lua::LuaTable& list) {
            c.states = Vector3sOf(list, 2, "StatePositionComp.states");
          })
      .Method("ChangeState", &Comp::ChangeState);
}

}  // namespace orvessa
