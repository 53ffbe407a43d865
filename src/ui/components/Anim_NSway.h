#pragma once

#include <vector>

#include "core/Internal.h"
#include "platform/engine/math/Vector2.h"
#include "ui/components/Anim_NBase.h"

namespace orvessa {

// Sways the target about its z axis: the local angles start at zero and the z angle
// (degrees) follows the y of the cubic curve that the first four control points make, as the
// curve's parameter runs from 0 to 1 over the duration with the curve ease.
class Anim_NSway : public Anim_NBase {
  ENGINE_COMPONENT(Anim_NSway)

 public:
  // At least four points; only the first four shape the curve.
  std::vector<engine::Vector2> controlPoints;

  ORVESSA_PROPERTY TweenHelper::ETweenType TweenType() const override {
    return TweenHelper::ETweenType::ETT_Rotate;
  }

 protected:
  void AddAnim(engine::tween::Sequence& sequence, engine::Transform* target, float duration,
               engine::tween::Ease ease) override;
};

}  // namespace orvessa
