#pragma once

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Vector3.h"

namespace orvessa {

// Keeps a child turned one fixed way whatever its parent's yaw: each frame it takes the
// opposite of the parent's world yaw as its own local yaw (plus its own template turn), and
// places itself so that its world offset from the parent stays `localPos`. It writes its
// transform only when the parent's yaw changed or a new offset was set.
class SelfBillboardComp : public engine::Behaviour {
  ENGINE_COMPONENT(SelfBillboardComp)

 public:
  // A new offset, applied on the next frame even when the parent's yaw did not change.
  void SetPos(const engine::Vector3& p);
  // Forgets the turn it applied and reads its transform and parent again (a reused model).
  void Reset();
  // The angle brought into [0, 360): its remainder by 360, plus 360 when negative.
  static float NormalizeAngle360(float degrees);

  // Template setting: an own turn added to the applied one.
  engine::Vector3 selfRot;

 protected:
  void OnStart() override;
  void OnLateTick() override;

 private:
  engine::Ref<engine::Transform> trans;
  engine::Ref<engine::Transform> parent;
  // The turn it last applied, in degrees.
  engine::Vector3 lastRot;
  engine::Vector3 localPos;
  bool forcePosUpdate = false;
};

}  // namespace orvessa
