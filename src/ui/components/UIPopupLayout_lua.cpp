/*
 * Exposes the popup layout to Lua: its plain fields one by one, the `_arrows` list as a table, a
 * constructor, the `Refresh` method and the layout mode enum. The strings given here are the names
 * scripts use, so renaming a C++ member leaves scripts alone, while changing a string breaks those
 * that use it.
 */
#include "core/lua/bindings/ScriptLists.h"
#include "platform/lua/Constructors.h"
#include "platform/lua/EnumTable.h"
#include "platform/lua/Lua.h"
#include "ui/components/FieldBinding.h"
#include "ui/components/UIPopupLayout.h"
#include "ui/components/UiComponentsSubsystem.h"

namespace orvessa {

void RegisterUIPopupLayout(lua::LuaState& state) {
  using L = UIPopupLayout;
  using Rect = engine::ui::RectTransform;
  lua::ClassBinder<L> binder(state, "UIPopupLayout");
  BindField(binder, "_followNode", &L::_followNode);
  BindField(binder, "_attachUI", &L::_attachUI);
  BindField(binder, "_offsetX", &L::_offsetX);
  BindField(binder, "_offsetY", &L::_offsetY);
  BindField(binder, "_arrowRoot", &L::_arrowRoot);
  BindField(binder, "_updateEveyFrame", &L::_updateEveyFrame);
  BindField(binder, "_useChildFollowNode", &L::_useChildFollowNode);
  BindField(binder, "RectX", &L::RectX);
  BindField(binder, "RectY", &L::RectY);
  BindField(binder, "RectWitch", &L::RectWitch);
  BindField(binder, "RectHeight", &L::RectHeight);
  binder
      .Property(
          "_arrows", [&state](const L& layout) { return TableOf(state, layout._arrows); },
          [](L& layout, const lua::LuaTable& items) {
            // The assigned table replaces all arrows at once. `_arrows` needs its own accessors
            // because it is a vector and crosses as a table.
            layout._arrows = RefsOf<Rect>(items, "UIPopupLayout._arrows");
          })
      .Static("New", lua::ComponentConstructor<L>())
      .Method("Refresh", &L::Refresh);
  // Registered beside the class under a dotted name of its own.
  lua::BindEnum<L::LayoutMode>(state, "UIPopupLayout.LayoutMode",
                               {{"ToLeft", L::LayoutMode::ToLeft},
                                {"ToRight", L::LayoutMode::ToRight},
                                {"ToTop", L::LayoutMode::ToTop},
                                {"ToBottom", L::LayoutMode::ToBottom}});
}

}  // namespace orvessa
