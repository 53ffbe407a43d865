#pragma once

#include "core/Internal.h"
#include "ui/components/Anim_NBase.h"

namespace orvessa {

// Zooms the camera zoom holder on the target: its target and current amounts are set to
// StartValue (each kept in the holder's range) and the target amount is tweened to EndValue,
// the holder keeping every step in range. A target without a holder is left alone.
class Anim_NCameraZoom : public Anim_NBase {
  ENGINE_COMPONENT(Anim_NCameraZoom)

 public:
  float StartValue = 0.0f;
  float EndValue = 0.0f;

  ORVESSA_PROPERTY TweenHelper::ETweenType TweenType() const override {
    return TweenHelper::ETweenType::ETT_CustomProp1;
  }

 protected:
  void AddAnim(engine::tween::Sequence& sequence, engine::Transform* target, float duration,
               engine::tween::Ease ease) override;
};

}  // namespace orvessa
