/*
 * Registers AnimLeftToRight with Lua: the row and the step delay are bound as plain fields, and
 * the child list as a property converted to and from a table.
 */
#include "core/lua/bindings/ScriptLists.h"
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"
#include "platform/lua/LuaTable.h"
#include "ui/components/AnimLeftToRight.h"
#include "ui/components/FieldBinding.h"
#include "ui/components/UiComponentsSubsystem.h"

namespace orvessa {

void RegisterAnimLeftToRight(lua::LuaState& state) {
  using Row = AnimLeftToRight;
  lua::ClassBinder<Row> binder(state, "AnimLeftToRight");
  binder.Static("New", lua::ComponentConstructor<Row>());
  BindField(binder, "trans", &Row::trans);
  BindField(binder, "delay", &Row::delay);
  // The children listed at the last enable, in order (a copy each read).
  binder.Property(
      "InArray", [&state](const Row& c) { return TableOf(state, c.InArray); },
      [](Row& c, const lua::LuaTable& list) {
        // An assigned list lasts until the next enable, because OnEnable clears InArray and fills
        // it from the row's children again.
        c.InArray = RefsOf<engine::SceneObject>(list, "AnimLeftToRight.InArray");
      });
}

}  // namespace orvessa
