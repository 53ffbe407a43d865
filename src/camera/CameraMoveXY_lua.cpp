#include "camera/CameraMoveXY.h"
#include "camera/CameraSubsystem.h"
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"

namespace orvessa {

void RegisterCameraMoveXY(lua::LuaState& state) {
  // Its one member is the constructor; switching it on and off comes from Behaviour.
  lua::ClassBinder<CameraMoveXY>(state, "CameraMoveXY")
      .Static("New", lua::ComponentConstructor<CameraMoveXY>());
}

}  // namespace orvessa
