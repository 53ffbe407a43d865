#pragma once

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"
#include "platform/lua/Value.h"

namespace orvessa {

// The follow camera on the main camera's object: in the rig's follow mode it trails `target`
// at `distance` behind and `height` above it, gliding its yaw and height, and can tween the
// (distance, height) pair in fixed steps. Main thread only.
class KECameraFollow : public engine::Behaviour {
  ENGINE_COMPONENT(KECameraFollow)

 public:
  engine::Ref<engine::Transform> target;
  float distance = 10.0f;
  float height = 5.0f;
  float heightDamping = 2.0f;
  float rotationDamping = 3.0f;
  engine::Vector3 offset;
  bool isCanRotate = true;
  float currentRotationAngle = 0.0f;
  float currentHeight = 0.0f;
  engine::Vector2 from4Tween;
  engine::Vector2 diff4Tween;
  float speed4Tween = 0.33f;
  bool isTweening = false;
  // What the script gave DoMoveTo: a Lua function is called with this component when the tween
  // ends; any other value goes to KEGUITools.DoCallback.
  lua::Value finishTweenCallback;
  float totalDeltaVal = 0.0f;

  // Jumps to the follow position without damping; nothing without a target.
  void ResetCameraPosition();
  // from and to are (distance, height): the pair jumps to `from`, then tweens to `to` at
  // `speed` progress per second of fixed step. A speed that is not positive is refused with a
  // warning and changes nothing.
  void DoMoveTo(const engine::Vector2& from, const engine::Vector2& to, float speed,
                const lua::Value& callback);
  // While set the late tick does nothing.
  bool IsPuased() const { return _isPaused; }
  void SetIsPuased(bool paused) { _isPaused = paused; }
  // The target's local position; zero (and no effect when written) without a target.
  engine::Vector3 TargetPosition() const;
  void SetTargetPosition(const engine::Vector3& position);

 protected:
  void OnLateTick() override;
  void OnFixedStep() override;

 private:
  // Places the camera for this yaw and height.
  void PlaceCamera(float yaw, float glidedHeight);

  bool _isPaused = false;
};

}  // namespace orvessa
