/*
 * Binds the button's callbacks, its mask switch and its zone names for Lua. Callbacks are ordinary
 * fields that scripts assign, while the zone names are converted between a vector and a Lua array
 * on each access.
 */
#include <string>
#include <vector>

#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"
#include "ui/components/FieldBinding.h"
#include "ui/components/UIMTSButton.h"
#include "ui/components/UiComponentsSubsystem.h"

namespace orvessa {

void RegisterUIMTSButton(lua::LuaState& state) {
  using B = UIMTSButton;
  lua::ClassBinder<B> binder(state, "UIMTSButton");
  binder.Static("New", lua::ComponentConstructor<B>());
  BindField(binder, "_onPointerClick", &B::_onPointerClick);
  BindField(binder, "_onPointDown", &B::_onPointDown);
  BindField(binder, "_onPointUp", &B::_onPointUp);
  BindField(binder, "_onPointerExit", &B::_onPointerExit);
  BindField(binder, "_onDoubleClick", &B::_onDoubleClick);
  BindField(binder, "_onDragMask", &B::_onDragMask);
  BindField(binder, "bDragMask", &B::bDragMask);
  binder
      // The zone names as an array of strings (a copy each read); entries of another kind are
      // left out on a write.
      .Property(
          "rtsNames",
          [&state](const B& b) {
            lua::LuaTable table = lua::LuaTable::New(state);
            for (size_t i = 0; i < b.rtsNames.size(); ++i) {
              // Lua arrays start at 1, so the name at index 0 is stored under key 1. Changing the
              // returned table does not reach the button until it is assigned back.
              table.Set(static_cast<int64_t>(i + 1), lua::Value(b.rtsNames[i]));
            }
            return table;
          },
          [](B& b, const lua::LuaTable& table) {
            std::vector<std::string> names;
            for (int64_t i = 1; table.IsValid() && i <= table.Length(); ++i) {
              const lua::Value name = table.Get(i);
              if (name.GetKind() == lua::Value::Kind::String) names.push_back(name.AsString());
            }
            // An assignment replaces the whole list, whereas SetDragMask fills only an empty one.
            // Assigning an empty table therefore lets the next SetDragMask supply names again.
            b.rtsNames = std::move(names);
          })
      .Method("SetDragMask", &B::SetDragMask);
}

}  // namespace orvessa
