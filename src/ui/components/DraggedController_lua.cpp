/*
 * Exposes the drag controller to Lua scripts as a class named "DraggedController". The function
 * ties the data members to script names first, then chains on the constructor and the movement
 * methods, so scripts work with the same object state that the C++ methods use.
 */
#include "core/lua/bindings/MathTables.h"
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"
#include "ui/components/DraggedController.h"
#include "ui/components/FieldBinding.h"
#include "ui/components/UiComponentsSubsystem.h"

namespace orvessa {

void RegisterDraggedController(lua::LuaState& state) {
  using Controller = DraggedController;
  lua::ClassBinder<Controller> binder(state, "DraggedController");
  // Each string is the name scripts use and matches its C++ member; changing one breaks the
  // scripts that still use the old name.
  BindField(binder, "cachedTransform", &Controller::cachedTransform);
  BindField(binder, "sensitivity", &Controller::sensitivity);
  BindField(binder, "slideScale", &Controller::slideScale);
  BindField(binder, "slideDamp", &Controller::slideDamp);
  BindField(binder, "actualSpeed", &Controller::actualSpeed);
  BindField(binder, "rapidSpeed", &Controller::rapidSpeed);
  BindField(binder, "moveArea", &Controller::moveArea);
  BindField(binder, "idealPos", &Controller::idealPos);
  BindField(binder, "moveVector", &Controller::moveVector);
  BindField(binder, "slideVector", &Controller::slideVector);
  BindField(binder, "moved", &Controller::moved);
  BindField(binder, "moveRangeMin", &Controller::moveRangeMin);
  BindField(binder, "moveRangeMax", &Controller::moveRangeMax);
  // "New" is bound as a static, called on the class itself; the methods chained after it need an
  // instance.
  binder.Static("New", lua::ComponentConstructor<Controller>())
      .Method("UpdateMovement", &Controller::UpdateMovement)
      .Method("UpdateSlide", &Controller::UpdateSlide)
      .Method("StopSlide", &Controller::StopSlide)
      .Method("ConstrainToMoveArea", &Controller::ConstrainToMoveArea);
}

}  // namespace orvessa
