// Turning: the blended rotation toward a target and the battle facing on a real-time timer.

#include <cmath>
#include <utility>

#include "marches/MapBiologyMgr.h"
#include "marches/MapBiologyOperation.h"
#include "platform/engine/math/Quaternion.h"

namespace orvessa {

namespace mover_turning {

// A rotation whose end callback waits ends this near its target's yaw; one without, nearer.
constexpr float kEndGapWithCallback = 20.0f;
constexpr float kEndGap = 1.0f;
// The battle facing is checked this often during a smooth move.
constexpr float kSmoothMoveFacingInterval = 0.2f;
// The blend fraction of the rotation that ends a blend.
constexpr float kEndingRotationSpeed = 10.0f;

// The gap between two yaws in [0, 360), taken the short way round: a rotation toward a yaw
// just above 0 approached from below 360 is near it, not 360 degrees away, and ends.
float YawGap(float a, float b) {
  const float gap = std::fabs(a - b);
  return gap > 180.0f ? 360.0f - gap : gap;
}

}  // namespace mover_turning

void MapBiologyOperation::Rotation(bool oc, const engine::Quaternion& targetQuaternion, float speed,
                                   Action action, bool exCallback) {
  const auto endRotation = [this] {
    bRotation = false;
    toQuaternion = engine::Quaternion::Identity();
    // Forgotten before it runs: the callback may start the next rotation.
    Action waiting = std::move(rotationOverCallback);
    rotationOverCallback = nullptr;
    if (waiting) waiting();
  };
  if (targetQuaternion == engine::Quaternion::Identity()) {
    endRotation();
    return;
  }
  fRotationSpeed = speed;
  toQuaternion = targetQuaternion;
  bRotation = oc;
  if (oc) {
    rotationOverCallback = std::move(action);
    return;
  }
  if (exCallback) {
    Action waiting = std::move(rotationOverCallback);
    rotationOverCallback = nullptr;
    if (waiting) waiting();
    return;
  }
  endRotation();
}

void MapBiologyOperation::StepRotation() {
  engine::Transform* transform = GetTransform();
  transform->SetRotation(
      engine::Quaternion::Lerp(transform->Rotation(), toQuaternion, fRotationSpeed));
  const float gap = mover_turning::YawGap(transform->EulerAngles().y, toQuaternion.EulerAngles().y);
  if ((gap <= mover_turning::kEndGapWithCallback && rotationOverCallback) ||
      gap <= mover_turning::kEndGap) {
    Rotation(false, engine::Quaternion::Identity(), mover_turning::kEndingRotationSpeed, nullptr,
             false);
  }
}

void MapBiologyOperation::StepBattleFacing() {
  BattleTargetTimer += f_DeltaTime;
  const float limit =
      IsSmoothMove ? mover_turning::kSmoothMoveFacingInterval : BattleTargetTimeLimit;
  if (BattleTargetTimer < limit) return;
  const engine::Vector3 seen = MapBiologyMgr::TurnToByBattleTarget(
      BattleTarget, id, GetTransform()->Position(), BattleTargetPosition);
  if (seen == engine::Vector3::Zero()) {
    BattleTarget = 0;
    BattleTargetPosition = engine::Vector3::Zero();
  } else {
    BattleTargetPosition = seen;
  }
  BattleTargetTimer = 0.0f;
}

}  // namespace orvessa
