/*
 * Gives Lua the class StateBehaviourComp, with its options as fields, its entries as a table and
 * `ChangeState` as a method.
 */
#include "platform/engine/core/Behaviour.h"
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"
#include "ui/components/FieldBinding.h"
#include "ui/components/StateBehaviourComp.h"
#include "ui/components/StateLists.h"
#include "ui/components/UiComponentsSubsystem.h"

namespace orvessa {

void RegisterStateBehaviourComp(lua::LuaState& state) {
  using Comp = StateBehaviourComp;
  lua::ClassBinder<Comp> binder(state, "StateBehaviourComp");
  BindField(binder, "isDisableOpt", &Comp::isDisableOpt);
  BindField(binder, "lastState", &Comp::lastState);
  // Entry i + 1 is the entry of state i; a missing one is a nil hole.
  binder.Static("New", lua::ComponentConstructor<Comp>())
      .Property(
          "states", [&state](const Comp& c) { return state_lists::RefsTable(state, c.states); },
          [](Comp& c, const lua::LuaTable& list) {
            // Replacing the list switches nothing and keeps `lastState`: with state 2 current,
            // sending 2 again is ignored, and the new entries are first switched by a different
            // state.
            c.states = state_lists::RefsOf<engine::Behaviour>(list, "StateBehaviourComp.states");
          })
      .Method("ChangeState", &Comp::ChangeState);
}

}  // namespace orvessa
