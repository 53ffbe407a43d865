#pragma once

#include "core/Internal.h"
#include "ui/components/Anim_NBase.h"

namespace orvessa {

// Fades the alpha of every canvas group under the target (the target and its active
// descendants; inactive ones too with includeInactived) from StartValue to EndValue. With
// StartByCurrentAlpha the start alpha is put on the active groups when the play is asked for
// (PlayAnim, before any timed start), and the fade then starts from whatever alpha they have;
// without it the start alpha is put on them when the sequence is built.
class Anim_NFadeCanvasGroup : public Anim_NBase {
  ENGINE_COMPONENT(Anim_NFadeCanvasGroup)

 public:
  float StartValue = 0.0f;
  float EndValue = 1.0f;
  bool StartByCurrentAlpha = false;
  bool includeInactived = false;

  void PlayAnim() override;
  ORVESSA_PROPERTY TweenHelper::ETweenType TweenType() const override {
    return TweenHelper::ETweenType::ETT_Color;
  }

 protected:
  void AddAnim(engine::tween::Sequence& sequence, engine::Transform* target, float duration,
               engine::tween::Ease ease) override;
};

}  // namespace orvessa
