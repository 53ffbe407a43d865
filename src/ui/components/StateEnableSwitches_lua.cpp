#include <string>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/physics/Collider.h"
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"
#include "ui/components/FieldBinding.h"
#include "ui/components/StateBehaviourComp.h"
#include "ui/components/StateColliderComp.h"
#include "ui/components/StateLists.h"
#include "ui/components/UiComponentsSubsystem.h"

namespace orvessa {
namespace {

// The two components that show a state by enabling one entry per state differ only in the
// kind of entry they switch, so scripts see them through one binding.
template <class Comp, class Target>
void BindEnableSwitch(lua::LuaState& state, const char* name) {
  lua::ClassBinder<Comp> binder(state, name);
  BindField(binder, "isDisableOpt", &Comp::isDisableOpt);
  BindField(binder, "lastState", &Comp::lastState);
  const std::string statesField = std::string(name) + ".states";
  // Entry i + 1 is the entry of state i; a missing one is a nil hole.
  binder.Static("New", lua::ComponentConstructor<Comp>())
      .Property(
          "states", [&state](const Comp& c) { return state_lists::RefsTable(state, c.states); },
          [statesField](Comp& c, const lua::LuaTable& list) {
            c.states = state_lists::RefsOf<Target>(list, statesField);
          })
      .Method("ChangeState", &Comp::ChangeState);
}

}  // namespace

void RegisterStateBehaviourComp(lua::LuaState& state) {
  BindEnableSwitch<StateBehaviourComp, engine::Behaviour>(state, "StateBehaviourComp");
}

void RegisterStateColliderComp(lua::LuaState& state) {
  BindEnableSwitch<StateColliderComp, engine::Collider>(state, "StateColliderComp");
}

}  // namespace orvessa
