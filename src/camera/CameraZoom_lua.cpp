#include "camera/CameraSubsystem.h"
#include "camera/CameraZoom.h"
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"

namespace orvessa {

void RegisterCameraZoom(lua::LuaState& state) {
  lua::ClassBinder<CameraZoom>(state, "CameraZoom")
      .Static("New", lua::ComponentConstructor<CameraZoom>())
      .Property("IdealZoomAmount", &CameraZoom::IdealZoomAmount,
                [](CameraZoom& zoom, float amount) { zoom.SetIdealZoomAmount(amount); })
      .Property("ZoomAmount", &CameraZoom::ZoomAmount,
                [](CameraZoom& zoom, float amount) { zoom.SetZoomAmount(amount); })
      .Method("InitZoomAmount", &CameraZoom::InitZoomAmount)
      .Method("SetZoomAmountForce", &CameraZoom::SetZoomAmountForce);
}

}  // namespace orvessa
