/*
 * Gives Lua a constructor for the camera copier and read access to the two cameras it found, with
 * no setters.
 */
#include "camera/CameraSubsystem.h"
#include "camera/CopyFatherCamera.h"
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"

namespace orvessa {

void RegisterCopyFatherCamera(lua::LuaState& state) {
  using C = CopyFatherCamera;
  lua::ClassBinder<C>(state, "CopyFatherCamera")
      .Static("New", lua::ComponentConstructor<C>())
      .Property("SelfCamera", &C::SelfCamera)
      .Property("FatherCamera", &C::FatherCamera);
}

}  // namespace orvessa
