#pragma once

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Vector3.h"

namespace orvessa {

// An interface element that follows a world point: the followed transform (`target`, may be
// none) or else a fixed world point (`targetPoint`), plus a world offset. With `pulse` it
// places itself once and stops. The placement itself (screen projection, hiding while off
// screen) belongs to the follower's own work; what the toolkit reads and writes is here.
class UIFollowObject : public engine::Behaviour {
  ENGINE_COMPONENT(UIFollowObject)

 public:
  engine::Ref<engine::Transform> target;
  engine::Vector3 targetPoint = engine::Vector3::Zero();
  bool pulse = false;

  const engine::Vector3& Offset() const { return offset_; }
  void SetOffset(const engine::Vector3& offset) { offset_ = offset; }
  // The visibility found at the last placement; true before the first one.
  bool IsVisibled() const { return visibled_; }
  // Runs the enable step and one placement step at once, enabled or not.
  void PulseUpdate();

 private:
  engine::Vector3 offset_ = engine::Vector3::Zero();
  bool visibled_ = true;
};

}  // namespace orvessa
