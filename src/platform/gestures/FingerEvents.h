#pragma once

#include <memory>

#include "platform/engine/core/Ref.h"
#include "platform/engine/math/Vector2.h"
#include "platform/gestures/GestureTypes.h"

namespace engine::gestures {

// A finger event a detector raises: which finger, where, and what the ray caster found there.
class FingerEvent : public std::enable_shared_from_this<FingerEvent> {
 public:
  virtual ~FingerEvent() = default;

  int Finger() const { return finger_; }
  const Vector2& Position() const { return position_; }
  const ScreenRaycastHit& Raycast() const { return raycast_; }
  // The scene object hit under the finger, or none.
  SceneObject* Selection() const { return raycast_.Selection(); }

 protected:
  friend class FingerDetector;
  int finger_ = 0;
  Vector2 position_;
  ScreenRaycastHit raycast_;
};

// A finger went down.
class FingerDownEvent : public FingerEvent {};

// A finger lifted, after being down for TimeHeldDown unscaled seconds.
class FingerUpEvent : public FingerEvent {
 public:
  float TimeHeldDown() const { return timeHeldDown_; }

 private:
  friend class FingerUpDetector;
  float timeHeldDown_ = 0.0F;
};

// A finger (or, with mouse input, the pointer) came over an object (enter) or left the one it
// was over (exit). PreviousSelection is the object it was over before.
class FingerHoverEvent : public FingerEvent {
 public:
  FingerHoverPhase Phase() const { return phase_; }
  SceneObject* PreviousSelection() const { return previous_.Get(); }

 private:
  friend class FingerHoverDetector;
  FingerHoverPhase phase_ = FingerHoverPhase::None;
  Ref<SceneObject> previous_;
};

}  // namespace engine::gestures
