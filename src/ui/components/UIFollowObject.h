#pragma once

#include "core/Internal.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/math/Vector3.h"

namespace engine {
class Transform;
}

namespace orvessa {

// An interface element that follows a world object, or a world point when it has none.
class UIFollowObject : public engine::Behaviour {
  ENGINE_COMPONENT(UIFollowObject)

 public:
  // Scene fields: the followed transform (may be none), the followed point while there is
  // none, and whether the element re-places itself at once when told to follow.
  engine::Ref<engine::Transform> target;
  engine::Vector3 targetPoint;
  bool pulse = false;

  // Added to the followed place.
  const engine::Vector3& Offset() const { return offset_; }
  void SetOffset(const engine::Vector3& offset) { offset_ = offset; }
  // Whether the element considers itself visible: it has a place to follow.
  ORVESSA_PROPERTY bool IsVisibled() const { return visible_; }
  // Runs the enable and late-tick steps now, so that the element stands at its place.
  void PulseUpdate();

 protected:
  void OnEnable() override;
  void OnLateTick() override;

 private:
  engine::Vector3 offset_;
  bool visible_ = false;
};

}  // namespace orvessa
