/*
 * Exposes the camera flight component to Lua under its C++ member names, so scripts can set up its
 * fields, start a flight with an optional callback and skip it.
 */
#include <optional>

#include "camera/CameraAnim.h"
#include "camera/CameraMoveXY.h"
#include "camera/CameraSubsystem.h"
#include "camera/CameraZoom.h"
#include "core/lua/bindings/MathTables.h"
#include "platform/lua/Constructors.h"
#include "platform/lua/Delegates.h"
#include "platform/lua/Lua.h"
#include "ui/components/FieldBinding.h"

namespace orvessa {

void RegisterCameraAnim(lua::LuaState& state) {
  using A = CameraAnim;
  lua::ClassBinder<A> binder(state, "CameraAnim");
  BindField(binder, "source", &A::source);
  BindField(binder, "startEffect", &A::startEffect);
  BindField(binder, "cameraZoom", &A::cameraZoom);
  BindField(binder, "cameraMove", &A::cameraMove);
  BindField(binder, "cameraMain", &A::cameraMain);
  BindField(binder, "CameraFarPoint", &A::CameraFarPoint);
  BindField(binder, "CameraPerfectPoint", &A::CameraPerfectPoint);
  BindField(binder, "CameraEase", &A::CameraEase);
  BindField(binder, "CameraDeltaTime", &A::CameraDeltaTime);
  // Set by PlayCameraAnimation and tested by CheckCameraAnimation, which does nothing while it is
  // false. Unlike the fields above, it is not part of the component's TypeInfo.
  BindField(binder, "playingCamera", &A::playingCamera);
  binder
      .Static("New", lua::ComponentConstructor<A>())
      // endCall: a Lua function or nil.
      .Method("PlayCameraAnimation",
              [](A& anim, std::optional<lua::LuaFunction> endCall) {
                // Nil becomes an empty action, which Land tests for and skips when the camera
                // arrives.
                anim.PlayCameraAnimation(endCall ? lua::ToAction(*endCall) : lua::Action());
              })
      .Method("CheckCameraAnimation", &A::CheckCameraAnimation);
}

}  // namespace orvessa
