#include "camera/CameraMoveXY.h"
#include "camera/CameraSubsystem.h"
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"

namespace orvessa {

void RegisterCameraMoveXY(lua::LuaState& state) {
  lua::ClassBinder<CameraMoveXY>(state, "CameraMoveXY")
      .Static("New", lua::ComponentConstructor<CameraMoveXY>())
      .Property(
          "IdealPos", &CameraMoveXY::IdealPos,
          [](CameraMoveXY& mover, const engine::Vector3& position) { mover.SetIdealPos(position); })
      .Property("Distance", &CameraMoveXY::Distance)
      .Property("ZoomDistance", &CameraMoveXY::ZoomDistance,
                [](CameraMoveXY& mover, float distance) { mover.SetZoomDistance(distance); });
}

}  // namespace orvessa
