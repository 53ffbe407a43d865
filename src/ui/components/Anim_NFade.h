#pragma once

#include "core/Internal.h"
#include "ui/components/Anim_NBase.h"

namespace orvessa {

// Fades the alpha (colour channels kept) of the outline effect, the canvas group, the
// interface graphic and the sprite renderer on the target from StartValue to EndValue. With
// JustOutline and an outline on the target, only the outline fades.
class Anim_NFade : public Anim_NBase {
  ENGINE_COMPONENT(Anim_NFade)

 public:
  float StartValue = 0.0f;
  float EndValue = 1.0f;
  bool JustOutline = false;

  // StartValue and EndValue under their script names.
  float startValue() const { return StartValue; }
  void SetstartValue(float alpha) { StartValue = alpha; }
  float endValue() const { return EndValue; }
  void SetendValue(float alpha) { EndValue = alpha; }

  ORVESSA_PROPERTY TweenHelper::ETweenType TweenType() const override {
    return TweenHelper::ETweenType::ETT_Color;
  }

 protected:
  void AddAnim(engine::tween::Sequence& sequence, engine::Transform* target, float duration,
               engine::tween::Ease ease) override;
};

}  // namespace orvessa
