/*
 * Keeps the camera behind or diagonally off a target and can tween its distance and height.
 * OnFixedStep writes the tweened distance and height, and OnLateTick reads them to glide towards
 * the wanted yaw and height. Both OnLateTick and ResetCameraPosition end in PlaceCamera, the one
 * place that moves the transform.
 */
#include "camera/KECameraFollow.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "core/helper/TextFormat.h"
#include "platform/engine/app/Debug.h"
#include "platform/engine/math/Mathf.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/serial/FieldBinding.h"
#include "platform/engine/time/Time.h"
#include "platform/lua/LuaFunction.h"
#include "ui/toolkit/KEGUIToolsInterfaceEvents.h"

namespace orvessa {

const engine::TypeInfo& KECameraFollow::StaticType() {
  // Built once, on the first call, and shared by later calls.
  static const engine::TypeInfo type = [] {
    using F = KECameraFollow;
    engine::TypeInfo info("KECameraFollow", &engine::Behaviour::StaticType(),
                          [] { return std::make_unique<F>(); });
    info.AddField(engine::MakeField("target", &F::target))
        .AddField(engine::MakeField("distance", &F::distance))
        .AddField(engine::MakeField("height", &F::height))
        .AddField(engine::MakeField("heightDamping", &F::heightDamping))
        .AddField(engine::MakeField("rotationDamping", &F::rotationDamping))
        .AddField(engine::MakeField("offset", &F::offset))
        .AddField(engine::MakeField("isCanRotate", &F::isCanRotate))
        .AddField(engine::MakeField("speed4Tween", &F::speed4Tween));
    return info;
  }();
  return type;
}

engine::Vector3 KECameraFollow::TargetPosition() const {
  const engine::Transform* followed = target.Get();
  return followed ? followed->LocalPosition() : engine::Vector3();
}

void KECameraFollow::SetTargetPosition(const engine::Vector3& position) {
  if (engine::Transform* followed = target.Get()) followed->SetLocalPosition(position);
}

void KECameraFollow::ResetCameraPosition() {
  const engine::Transform* followed = target.Get();
  if (!followed) return;
  // Yaw and height are taken straight from the target, where OnLateTick would only go part of the
  // way.
  currentRotationAngle = followed->EulerAngles().y;
  currentHeight = followed->Position().y + height;
  PlaceCamera(currentRotationAngle, currentHeight);
}

void KECameraFollow::OnLateTick() {
  const engine::Transform* followed = target.Get();
  if (_isPaused || !followed) return;
  const float wantedYaw = followed->EulerAngles().y;
  const float wantedHeight = followed->Position().y + height;
  const engine::Transform& self = *GetTransform();
  const float dt = engine::Time::DeltaTime();
  // The glide starts from the camera's real yaw, not the stored one, so a camera turned by other
  // code carries on from there. LerpAngle is used because yaw wraps at 360 degrees.
  currentRotationAngle =
      engine::Mathf::LerpAngle(self.EulerAngles().y, wantedYaw, rotationDamping * dt);
  // With heightDamping 2 and a frame of 0.02 s the factor is 0.04, so a camera at height 10 that
  // wants 15 moves to 10.2.
  currentHeight = engine::Mathf::Lerp(self.Position().y, wantedHeight, heightDamping * dt);
  PlaceCamera(currentRotationAngle, currentHeight);
}

void KECameraFollow::PlaceCamera(float yaw, float glidedHeight) {
  const engine::Transform* followed = target.Get();
  if (!followed) return;
  const engine::Vector3 aim = followed->Position();
  engine::Vector3 position;
  if (isCanRotate) {
    // The offset runs against the yaw's forward direction: at yaw 0 and distance 10 the camera
    // stands 10 units behind the target on z.
    position =
        aim - (engine::Quaternion::Euler(0.0f, yaw, 0.0f) * engine::Vector3::Forward()) * distance;
  } else {
    position = {aim.x, aim.y - distance, aim.z - distance};
  }
  // The glided height replaces y from either branch, so distance acts on x and z only.
  position.y = glidedHeight;
  position = position + offset;
  engine::Transform& self = *GetTransform();
  self.SetPosition(position);
  // With isCanRotate off the camera keeps its present orientation.
  if (isCanRotate) self.LookAt(*followed);
}

void KECameraFollow::DoMoveTo(const engine::Vector2& from, const engine::Vector2& to, float speed,
                              const lua::Value& callback) {
  // Progress only grows with a positive speed: zero would never finish and a negative one
  // would run the pair past its start without end.
  if (!(speed > 0.0f) || !std::isfinite(speed)) {
    engine::Debug::LogWarning(
        Format("KECameraFollow.DoMoveTo: speed must be a positive number, got {0}.", speed));
    return;
  }
  distance = from.x;
  height = from.y;
  totalDeltaVal = 0.0f;
  from4Tween = from;
  diff4Tween = to - from;
  speed4Tween = speed;
  finishTweenCallback = callback;
  isTweening = true;
}

void KECameraFollow::OnFixedStep() {
  // The pause flag is not consulted here, so a tween runs on and finishes while the camera is
  // paused.
  if (!isTweening) return;
  // Capping progress at 1 makes the last step land on the end values. From (10, 5) to (20, 9),
  // progress 0.5 gives distance 15 and height 7.
  totalDeltaVal = std::min(1.0f, totalDeltaVal + engine::Time::FixedDeltaTime() * speed4Tween);
  distance = from4Tween.x + diff4Tween.x * totalDeltaVal;
  height = from4Tween.y + diff4Tween.y * totalDeltaVal;
  if (totalDeltaVal < 1.0f) return;
  // Cleared before the callback runs, because a callback that calls DoMoveTo sets it again for the
  // new tween.
  isTweening = false;
  // The callback is taken first so that a callback starting a new tween keeps its own.
  const lua::Value callback = std::move(finishTweenCallback);
  finishTweenCallback = lua::Value();
  // The callback comes last and no member is used after it.
  if (callback.GetKind() == lua::Value::Kind::Function) {
    callback.AsFunction().Call({lua::Value(static_cast<engine::Object*>(this))});
  } else {
    KEGUIToolsInterfaceEvents::DoCallback(callback, lua::Value(static_cast<engine::Object*>(this)));
  }
}

}  // namespace orvessa
