/*
 * Makes the fog visibility component usable from Lua, with its renderer list crossing the border
 * as a Lua table.
 */
#include "core/lua/bindings/ScriptLists.h"
#include "overlays/OverlaysSubsystem.h"
#include "overlays/StateInFogComp.h"
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"

namespace orvessa {

void RegisterStateInFogComp(lua::LuaState& state) {
  using C = StateInFogComp;
  lua::ClassBinder<C>(state, "StateInFogComp")
      .Static("New", lua::ComponentConstructor<C>())
      .Method("Refresh", &C::Refresh)
      .Property(
          "renderlist", [&state](const C& c) { return TableOf(state, c.renderlist); },
          [](C& c, const lua::LuaTable& items) {
            // The whole list is replaced, but no renderer is switched here; a script calls Refresh
            // to apply the fog state to the new ones.
            c.renderlist = RefsOf<engine::Renderer>(items, "StateInFogComp.renderlist");
          })
      .Property(
          "isStarted", [](const C& c) { return c.isStarted; },
          [](C& c, bool started) { c.isStarted = started; });
}

}  // namespace orvessa
