/*
 * Registers the popup controller with Lua and passes the same binder to
 * `BindUserHandlerOperations` for the gesture handler operations.
 */
#include "camera/UserHandlerBindings.h"
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"
#include "ui/UiSubsystem.h"
#include "ui/components/UIPopupController.h"
#include "ui/window/LuaUIController.h"

namespace orvessa {

void RegisterUIPopupController(lua::LuaState& state) {
  lua::ClassBinder<UIPopupController> binder(state, "UIPopupController");
  // The getter takes a mutable popup because `LuaCtrl` may store the controller it finds.
  binder.Static("New", lua::ComponentConstructor<UIPopupController>())
      .Property("LuaCtrl", [](UIPopupController& popup) { return popup.LuaCtrl(); });
  BindUserHandlerOperations(binder);
}

}  // namespace orvessa
