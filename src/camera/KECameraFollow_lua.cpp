/*
 * Makes the follow camera component available to scripts: the register function opens a class
 * binder on the given Lua state and hangs the component's fields, constructor, methods and
 * properties on it under the string names that scripts use.
 */
#include "camera/CameraSubsystem.h"
#include "camera/KECameraFollow.h"
#include "core/lua/bindings/MathTables.h"
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"
#include "ui/components/FieldBinding.h"

namespace orvessa {

void RegisterKECameraFollow(lua::LuaState& state) {
  using F = KECameraFollow;
  lua::ClassBinder<F> binder(state, "KECameraFollow");
  // The string is what scripts look up and the member pointer is what C++ resolves, so a member
  // can be renamed freely while its string must stay.
  BindField(binder, "target", &F::target);
  BindField(binder, "distance", &F::distance);
  BindField(binder, "height", &F::height);
  BindField(binder, "heightDamping", &F::heightDamping);
  BindField(binder, "rotationDamping", &F::rotationDamping);
  BindField(binder, "offset", &F::offset);
  BindField(binder, "isCanRotate", &F::isCanRotate);
  BindField(binder, "currentRotationAngle", &F::currentRotationAngle);
  BindField(binder, "currentHeight", &F::currentHeight);
  BindField(binder, "from4Tween", &F::from4Tween);
  BindField(binder, "diff4Tween", &F::diff4Tween);
  BindField(binder, "speed4Tween", &F::speed4Tween);
  BindField(binder, "isTweening", &F::isTweening);
  BindField(binder, "finishTweenCallback", &F::finishTweenCallback);
  BindField(binder, "totalDeltaVal", &F::totalDeltaVal);
  // New belongs to the class, while the entries chained after it take member pointers and so need
  // an instance.
  binder.Static("New", lua::ComponentConstructor<F>())
      .Method("ResetCameraPosition", &F::ResetCameraPosition)
      .Method("DoMoveTo", &F::DoMoveTo)
      .Property("IsPuased", &F::IsPuased, &F::SetIsPuased)
      .Property("TargetPosition", &F::TargetPosition, &F::SetTargetPosition);
}

}  // namespace orvessa
