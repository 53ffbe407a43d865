#pragma once

#include "platform/engine/core/Component.h"
#include "platform/engine/math/Vector3.h"

namespace engine {

// A body the physics would move. The stand-in keeps its state only: whether it is kinematic
// (moved by its transform, not by forces) and its velocity in world units per second. Nothing
// integrates the velocity; trigger contacts do not need a body.
class Rigidbody : public Component {
  ENGINE_COMPONENT(Rigidbody)

 public:
  bool IsKinematic() const { return isKinematic_; }
  void SetIsKinematic(bool isKinematic) { isKinematic_ = isKinematic; }
  const Vector3& Velocity() const { return velocity_; }
  void SetVelocity(const Vector3& velocity) { velocity_ = velocity; }

 private:
  bool isKinematic_ = false;
  Vector3 velocity_;
};

}  // namespace engine
