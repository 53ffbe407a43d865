/*
 * Exposes the draggable panel to Lua, with its clamp switch, drag-start record, rectangle
 * references and constructor; the pointer handlers are not bound.
 */
#include "core/lua/bindings/MathTables.h"
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"
#include "ui/components/DraggedPanel.h"
#include "ui/components/FieldBinding.h"
#include "ui/components/UiComponentsSubsystem.h"

namespace orvessa {

void RegisterDraggedPanel(lua::LuaState& state) {
  using Panel = DraggedPanel;
  lua::ClassBinder<Panel> binder(state, "DraggedPanel");
  BindField(binder, "enableClamp", &Panel::enableClamp);
  // The next press overwrites both drag-start values, so a value set by a script lasts until then
  // at most.
  BindField(binder, "originalLocalPointerPosition", &Panel::originalLocalPointerPosition);
  BindField(binder, "originalPanelLocalPosition", &Panel::originalPanelLocalPosition);
  BindField(binder, "panelRectTransform", &Panel::panelRectTransform);
  BindField(binder, "parentRectTransform", &Panel::parentRectTransform);
  binder.Static("New", lua::ComponentConstructor<Panel>());
}

}  // namespace orvessa
