#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"
#include "ui/components/FieldBinding.h"
#include "ui/components/StateLists.h"
#include "ui/components/StateMaterialComp.h"
#include "ui/components/UiComponentsSubsystem.h"

namespace orvessa {

void RegisterStateMaterialComp(lua::LuaState& state) {
  using Comp = StateMaterialComp;
  lua::ClassBinder<Comp> binder(state, "StateMaterialComp");
  BindField(binder, "rendererOpt", &Comp::rendererOpt);
  BindField(binder, "subMeshCount", &Comp::subMeshCount);
  // The materials in order (groups of subMeshCount per state); a missing one is a nil hole.
  binder.Static("New", lua::ComponentConstructor<Comp>())
      .Property(
          "states", [&state](const Comp& c) { return state_lists::RefsTable(state, c.states); },
          [](Comp& c, const lua::LuaTable& list) {
            c.states = state_lists::RefsOf<engine::Material>(list, "StateMaterialComp.states");
          })
      .Method("ChangeState", &Comp::ChangeState);
}

}  // namespace orvessa
