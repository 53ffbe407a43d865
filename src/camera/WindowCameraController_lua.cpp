/*
 * Binds the class to the scripts under its own name with one static, New, and no methods or
 * fields.
 */
#include "camera/CameraSubsystem.h"
#include "camera/WindowCameraController.h"
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"

namespace orvessa {

void RegisterWindowCameraController(lua::LuaState& state) {
  using W = WindowCameraController;
  lua::ClassBinder<W>(state, "WindowCameraController")
      .Static("New", lua::ComponentConstructor<W>());
}

}  // namespace orvessa
