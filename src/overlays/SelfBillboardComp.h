#pragma once

#include <optional>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Quaternion.h"

namespace orvessa {

// Keeps its object facing the camera. Reset makes it read its own transform and parent afresh
// and forget the rotation it remembered, for an object that was reused.
class SelfBillboardComp : public engine::Behaviour {
  ENGINE_COMPONENT(SelfBillboardComp)

 public:
  void Reset();

 protected:
  void OnWake() override;
  // After every move of the frame: the object takes the main camera's world rotation, so it
  // faces the view whatever its parent does. Nothing is written while neither the camera's
  // nor the parent's rotation changed since the last time.
  void OnLateTick() override;

 private:
  engine::Ref<engine::Transform> selfTransform_;
  engine::Ref<engine::Transform> parent_;
  // The camera's and the parent's rotations the object last faced with; none until it faced
  // once (and after Reset).
  std::optional<engine::Quaternion> facedCameraRotation_;
  std::optional<engine::Quaternion> facedParentRotation_;
};

}  // namespace orvessa
