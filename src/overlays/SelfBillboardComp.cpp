/*
 * Counter-turns a child against its parent's yaw and holds its world offset. The transform and
 * parent are cached in OnStart and Reset, so an object given a new parent needs Reset before
 * OnLateTick follows it. A changed selfRot shows when the yaw next changes.
 */
#include "overlays/SelfBillboardComp.h"

#include <cmath>
#include <memory>

#include "platform/engine/math/Quaternion.h"
#include "platform/engine/serial/FieldBinding.h"

namespace orvessa {

const engine::TypeInfo& SelfBillboardComp::StaticType() {
  static const engine::TypeInfo type = [] {
    engine::TypeInfo info("SelfBillboardComp", &engine::Behaviour::StaticType(),
                          [] { return std::make_unique<SelfBillboardComp>(); });
    info.AddField(engine::MakeField("selfRot", &SelfBillboardComp::selfRot));
    info.AddField(engine::MakeField("localPos", &SelfBillboardComp::localPos));
    return info;
  }();
  return type;
}

float SelfBillboardComp::NormalizeAngle360(float degrees) {
  // The remainder keeps the sign of its input, so -30 stays -30 here and becomes 330 below.
  float angle = std::fmod(degrees, 360.0f);
  if (angle < 0.0f) angle += 360.0f;
  return angle;
}

void SelfBillboardComp::SetPos(const engine::Vector3& p) {
  localPos = p;
  forcePosUpdate = true;
}

void SelfBillboardComp::Reset() {
  lastRot = engine::Vector3::Zero();
  trans = GetTransform();
  parent = trans ? trans->GetParent() : nullptr;
}

void SelfBillboardComp::OnStart() {
  trans = GetTransform();
  parent = trans ? trans->GetParent() : nullptr;
}

void SelfBillboardComp::OnLateTick() {
  if (!trans || !parent) return;
  const float yaw = parent->EulerAngles().y;
  const float turn = NormalizeAngle360(360.0f - yaw);
  if (turn != lastRot.y) {
    lastRot.y = turn;
    trans->SetLocalEulerAngles(selfRot + engine::Vector3(lastRot.x, turn, lastRot.z));
    // With no offset set, a yaw change turns the child but leaves its position as it stands.
    if (localPos.Equals(engine::Vector3::Zero())) return;
  } else if (forcePosUpdate) {
    // Reached when the yaw stood still, so a new offset, even a zero one, is written once without
    // a turn.
    forcePosUpdate = false;
  } else {
    return;
  }
  // The offset turns with the counter-turn, so that inside the parent's frame it comes back to
  // `localPos` in the world: the child keeps its place beside the parent whatever its yaw.
  trans->SetLocalPosition(engine::Quaternion::Euler(0.0f, turn, 0.0f) * localPos);
}

}  // namespace orvessa
