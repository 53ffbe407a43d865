#pragma once

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Vector3.h"

namespace orvessa {

// Copies another transform's local values onto its own each frame: only the scale, or the
// rotation, scale and position. Each value is written only when the target's differs from
// the one copied last, so a target that keeps still costs no writes and leaves whatever
// else moved this object alone.
class CTransformSync : public engine::Behaviour {
  ENGINE_COMPONENT(CTransformSync)

 public:
  // Template settings: the transform to copy, and whether to copy its scale only.
  engine::Ref<engine::Transform> _target;
  bool _syncScale = true;

 protected:
  void OnEnable() override;
  void OnLateTick() override;

 private:
  engine::Ref<engine::Transform> _tr;
  engine::Quaternion _lastRotation = engine::Quaternion::Identity();
  engine::Vector3 _lastPosition = engine::Vector3::Zero();
  engine::Vector3 _lastScale = engine::Vector3::One();
};

}  // namespace orvessa
