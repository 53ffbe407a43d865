#pragma once

#include "core/Internal.h"
#include "platform/engine/math/Color.h"
#include "ui/components/Anim_NBase.h"

namespace orvessa {

// Tints everything coloured under the target (the target and its active descendants): every
// interface graphic, the effect colour of every outline and every sprite renderer, each from
// StartValue to EndValue.
class Anim_NColorAll : public Anim_NBase {
  ENGINE_COMPONENT(Anim_NColorAll)

 public:
  engine::Color StartValue = engine::Color::White();
  engine::Color EndValue = engine::Color::White();

  ORVESSA_PROPERTY TweenHelper::ETweenType TweenType() const override {
    return TweenHelper::ETweenType::ETT_Color;
  }

 protected:
  void AddAnim(engine::tween::Sequence& sequence, engine::Transform* target, float duration,
               engine::tween::Ease ease) override;
};

}  // namespace orvessa
