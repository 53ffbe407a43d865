/*
 * Binds the finger handler to Lua: its constructor, the controller of its window and the finger
 * callback, with the operations common to user handlers added by a shared helper.
 */
#include <memory>

#include "camera/UserHandlerBindings.h"
#include "core/lua/bindings/GestureTypes.h"
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"
#include "ui/UiSubsystem.h"
#include "ui/window/LuaUIController.h"
#include "ui/window/WindowFingerHandler.h"

namespace orvessa {

void RegisterWindowFingerHandler(lua::LuaState& state) {
  namespace gs = engine::gestures;
  lua::ClassBinder<WindowFingerHandler> binder(state, "WindowFingerHandler");
  binder.Static("New", lua::ComponentConstructor<WindowFingerHandler>())
      .Property("LuaCtrl", [](WindowFingerHandler& handler) { return handler.LuaCtrl(); })
      // (downEvent or nil, upEvent or nil), as the dispatcher's finger subscription gives them.
      .Method("OnFingerTapAction",
              [](WindowFingerHandler& handler, const std::shared_ptr<gs::FingerDownEvent>& down,
                 const std::shared_ptr<gs::FingerUpEvent>& up) {
                // An absent event becomes a null pointer, which the handler tests for. The shared
                // pointers keep the events alive for the length of the call.
                handler.OnFingerTapAction(down.get(), up.get());
              });
  BindUserHandlerOperations(binder);
}

}  // namespace orvessa
