/*
 * Makes the zoom component usable from Lua by binding its accessors and methods under their C++
 * names.
 */
#include "camera/CameraSubsystem.h"
#include "camera/CameraZoom.h"
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"

namespace orvessa {

void RegisterCameraZoom(lua::LuaState& state) {
  // Assignments go through the clamping setters, so a script may read back a different amount than
  // it wrote. DefaultPos and ZoomPercent have a getter alone, since both are derived by the
  // component itself.
  lua::ClassBinder<CameraZoom>(state, "CameraZoom")
      .Static("New", lua::ComponentConstructor<CameraZoom>())
      .Property("IdealZoomAmount", &CameraZoom::IdealZoomAmount,
                [](CameraZoom& zoom, float amount) { zoom.SetIdealZoomAmount(amount); })
      .Property("ZoomAmount", &CameraZoom::ZoomAmount,
                [](CameraZoom& zoom, float amount) { zoom.SetZoomAmount(amount); })
      .Method("InitZoomAmount", &CameraZoom::InitZoomAmount)
      .Method("SetZoomAmountForce", &CameraZoom::SetZoomAmountForce)
      .Property("ZoomSpeed", &CameraZoom::ZoomSpeed,
                [](CameraZoom& zoom, float speed) { zoom.SetZoomSpeed(speed); })
      .Property("DefaultPos", &CameraZoom::DefaultPos)
      .Property("ZoomPercent", &CameraZoom::ZoomPercent)
      .Method("SetDefaults", &CameraZoom::SetDefaults);
}

}  // namespace orvessa
