/*
 * Exposes the popup layout root to Lua as a class with a constructor and a `groups` property.
 */
#include "core/lua/bindings/ScriptLists.h"
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"
#include "ui/components/UIPopupLayoutRoot.h"
#include "ui/components/UiComponentsSubsystem.h"

namespace orvessa {

void RegisterUIPopupLayoutRoot(lua::LuaState& state) {
  using Root = UIPopupLayoutRoot;
  lua::ClassBinder<Root>(state, "UIPopupLayoutRoot")
      .Property(
          "groups", [&state](const Root& root) { return TableOf(state, root.groups); },
          [](Root& root, const lua::LuaTable& items) {
            // Assigning replaces the whole list, nothing is merged with the old groups; the string
            // tells the conversion which property it works for.
            root.groups = RefsOf<engine::ui::RectTransform>(items, "UIPopupLayoutRoot.groups");
          })
      .Static("New", lua::ComponentConstructor<Root>());
}

}  // namespace orvessa
