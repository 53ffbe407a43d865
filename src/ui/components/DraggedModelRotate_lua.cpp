/*
 * Exposes the model-turning component to Lua, with its settings, its stored pointer position and a
 * constructor.
 */
#include "core/lua/bindings/MathTables.h"
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"
#include "ui/components/DraggedModelRotate.h"
#include "ui/components/FieldBinding.h"
#include "ui/components/UiComponentsSubsystem.h"

namespace orvessa {

void RegisterDraggedModelRotate(lua::LuaState& state) {
  using Rotate = DraggedModelRotate;
  lua::ClassBinder<Rotate> binder(state, "DraggedModelRotate");
  BindField(binder, "target", &Rotate::target);
  BindField(binder, "speed", &Rotate::speed);
  BindField(binder, "lastPosition", &Rotate::lastPosition);
  // These bindings are how scripts reach the three pointer functions, which the type's registered
  // fields leave out. Setting the drag one switches off the built-in turning.
  BindField(binder, "OnPointerDownEvent", &Rotate::OnPointerDownEvent);
  BindField(binder, "OnPointerUpEvent", &Rotate::OnPointerUpEvent);
  BindField(binder, "OnPointerDragEvent", &Rotate::OnPointerDragEvent);
  binder.Static("New", lua::ComponentConstructor<Rotate>());
}

}  // namespace orvessa
