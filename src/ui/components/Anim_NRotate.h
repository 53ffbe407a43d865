#pragma once

#include "core/Internal.h"
#include "platform/engine/math/Vector3.h"
#include "ui/components/Anim_NBase.h"

namespace orvessa {

// Turns the target's local angles (degrees) from StartValue, or from where they are, to
// EndValue, the shorter way round.
class Anim_NRotate : public Anim_NBase {
  ENGINE_COMPONENT(Anim_NRotate)

 public:
  engine::Vector3 StartValue{0.0f, 0.0f, 0.0f};
  // Starts from the current angles and runs only the part of the duration still ahead (by the
  // x angle).
  bool UseCurrentAsStart = false;
  engine::Vector3 EndValue{1.0f, 1.0f, 1.0f};

  ORVESSA_PROPERTY TweenHelper::ETweenType TweenType() const override {
    return TweenHelper::ETweenType::ETT_Rotate;
  }
  void ResetValue(bool isEnd) override;

 protected:
  void AddAnim(engine::tween::Sequence& sequence, engine::Transform* target, float duration,
               engine::tween::Ease ease) override;
};

}  // namespace orvessa
