/*
 * Exposes the bounce limits to Lua as the class "CameraBounceHelper". One registration call builds
 * the binder, adds the shared gesture-handler operations and then chains the class's own statics,
 * properties and methods. Script calls run straight into the C++ accessors, so the rules kept
 * there, such as refusing to enable bounce on an empty rectangle, hold for scripts too.
 */
#include "camera/CameraBounceHelper.h"
#include "camera/CameraSubsystem.h"
#include "camera/UserHandlerBindings.h"
#include "core/lua/bindings/MathTables.h"
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"

namespace orvessa {

// The quoted names are what scripts look up, so a C++ member can be renamed freely while a changed
// string breaks its callers. IsRegistered and the two speeds are given a getter only.
void RegisterCameraBounceHelper(lua::LuaState& state) {
  using Bounce = CameraBounceHelper;
  lua::ClassBinder<Bounce> binder(state, "CameraBounceHelper");
  BindUserHandlerOperations(binder);
  binder.Static("New", lua::ComponentConstructor<Bounce>())
      .StaticField(
          "DefalutDistFovBounce", [] { return Bounce::DefalutDistFovBounce; },
          [](const engine::Rect& rect) { Bounce::DefalutDistFovBounce = rect; })
      .StaticField(
          "DefalutPanBounce", [] { return Bounce::DefalutPanBounce; },
          [](const engine::Rect& rect) { Bounce::DefalutPanBounce = rect; })
      .Property("EnableBounce", &Bounce::EnableBounce,
                [](Bounce& b, bool enabled) { b.SetEnableBounce(enabled); })
      // Write-only: reading gives nil. SetEnableRaise and SetLockRaise are their C++ writers.
      .Property(
          "EnableRaise", [](const Bounce&) { return lua::Value(); },
          [](Bounce& b, bool enabled) { b.SetEnableRaise(enabled); })
      .Property(
          "LockRaise", [](const Bounce&) { return lua::Value(); },
          [](Bounce& b, bool locked) { b.SetLockRaise(locked); })
      .Property("DistFovBounce", &Bounce::DistFovBounce, &Bounce::SetDistFovBounce)
      .Property("PanBounce", &Bounce::PanBounce, &Bounce::SetPanBounce)
      .Property("RaiseDF", &Bounce::RaiseDF, &Bounce::SetRaiseDF)
      .Method("GetFixedDF", &Bounce::GetFixedDF)
      .Method("GetFixedPosition", &Bounce::GetFixedPosition)
      .Method("OnFingerAction", &Bounce::OnFingerAction)
      .Property("IsRegistered", &Bounce::IsRegistered)
      .Property("DistanceBounceSpeed", &Bounce::DistanceBounceSpeed)
      .Property("PanBounceSpeed", &Bounce::PanBounceSpeed);
}

}  // namespace orvessa
