/*
 * Exposes the sprite state component to Lua: the two target references are bound as plain fields,
 * while the sprite list goes through a pair of converters between a Lua table and the component's
 * vector.
 */
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"
#include "ui/components/FieldBinding.h"
#include "ui/components/StateLists.h"
#include "ui/components/StateSpriteComp.h"
#include "ui/components/UiComponentsSubsystem.h"

namespace orvessa {

void RegisterStateSpriteComp(lua::LuaState& state) {
  using Comp = StateSpriteComp;
  lua::ClassBinder<Comp> binder(state, "StateSpriteComp");
  BindField(binder, "sprenderer", &Comp::sprenderer);
  BindField(binder, "image", &Comp::image);
  // Entry i + 1 is the sprite of state i; a missing one is a nil hole.
  binder.Static("New", lua::ComponentConstructor<Comp>())
      .Property(
          "states", [&state](const Comp& c) { return state_lists::RefsTable(state, c.states); },
          [](Comp& c, const lua::LuaTable& list) {
            // Assignment replaces the whole list, so entries the new table lacks do not survive
            // from the old one.
            c.states = state_lists::RefsOf<engine::Sprite>(list, "StateSpriteComp.states");
          })
      .Method("ChangeState", &Comp::ChangeState);
}

}  // namespace orvessa
