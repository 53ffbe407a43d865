#include "core/lua/bindings/ScriptLists.h"
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"
#include "ui/components/FieldBinding.h"
#include "ui/components/StateGroupComp.h"
#include "ui/components/StateLists.h"
#include "ui/components/UiComponentsSubsystem.h"

namespace orvessa {

void RegisterStateGroupComp(lua::LuaState& state) {
  using Group = StateGroupComp;
  lua::ClassBinder<Group> binder(state, "StateGroupComp");
  BindField(binder, "changeOnDisabled", &Group::changeOnDisabled);
  // The items in order; a missing one is a nil hole.
  binder.Static("New", lua::ComponentConstructor<Group>())
      .Property(
          "items", [&state](const Group& g) { return state_lists::RefsTable(state, g.items); },
          [](Group& g, const lua::LuaTable& list) {
            g.items = state_lists::RefsOf<StateChangeBaseComp>(list, "StateGroupComp.items");
          })
      .Method("ChangeState", &Group::ChangeState)
      .Method("ChangeStateByCtrl", &Group::ChangeStateByCtrl);
}

}  // namespace orvessa
