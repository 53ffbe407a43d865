#pragma once

#include <cstdint>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/math/Vector3.h"

namespace engine {
class Transform;
}

namespace orvessa {

// The head marker of a march on the world map, on the line object whose parent carries a
// UIFollowObject: the follower is pointed at the march's scene object, the line is turned to
// the march's direction and the head (the line's first child) is turned back so it stays
// upright. No work per frame.
class TroopsHeadHUD : public engine::Behaviour {
  ENGINE_COMPONENT(TroopsHeadHUD)

 public:
  // Set on wake: the own transform and its first child.
  engine::Ref<engine::Transform> lineTran;
  engine::Ref<engine::Transform> headRootTran;

  // Follows the march of the id and turns to `dire` (degrees) at once. An id no registered
  // march has clears the follower's target.
  void SetParam(int64_t followTroopsID, float dire);
  // Turns to `dire` when the id is the followed march, the direction changed and the march is
  // still registered.
  void UpdateDire(int64_t troopsID, float dire);

 protected:
  void OnWake() override;

 private:
  void UpdateOri(float d, bool isForce);

  int64_t m_followTroopsID_ = 0;
  float m_dire_ = 0.0f;
  float m_offset_ = 10.0f;
  engine::Vector3 r_;
};

}  // namespace orvessa
