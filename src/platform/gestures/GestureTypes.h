#pragma once

#include "platform/engine/core/Ref.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"

namespace engine {
class Component;
class SceneObject;
}  // namespace engine

namespace engine::gestures {

// Where a gesture is in its life. A recognizer raises its events with the phase the gesture
// has at that moment; a gesture that ended or failed is ready again at the next finger down.
enum class GestureState {
  Ready = 0,
  Started = 1,
  InProgress = 2,
  Failed = 3,
  Ended = 4,
};

// The hover phase of a finger over an object of the scene.
enum class FingerHoverPhase {
  None = 0,
  Enter = 1,
  Exit = 2,
};

// A finger a gesture holds: its index and where it was at the gesture's last event.
struct GestureFinger {
  int index = 0;
  Vector2 position;
};

// What the screen ray caster found under a screen point. Without a collider nothing was hit.
struct ScreenRaycastHit {
  Ref<Component> collider;
  Vector3 point;
  Vector3 normal;
  float distance = 0.0F;

  bool HasCollider() const { return static_cast<bool>(collider); }
  // The scene object of the collider, or none.
  SceneObject* Selection() const;
};

}  // namespace engine::gestures
