#pragma once

#include "core/Internal.h"
#include "platform/engine/math/Color.h"
#include "ui/components/Anim_NBase.h"

namespace orvessa {

// Tints the interface graphic (image, text or any other graphic) and the sprite renderer on
// the target from StartValue to EndValue.
class Anim_NColor : public Anim_NBase {
  ENGINE_COMPONENT(Anim_NColor)

 public:
  engine::Color StartValue = engine::Color::White();
  engine::Color EndValue = engine::Color::White();

  ORVESSA_PROPERTY TweenHelper::ETweenType TweenType() const override {
    return TweenHelper::ETweenType::ETT_Color;
  }
  // Sets the sprite renderer's colour (only) to the end or start colour.
  void ResetValue(bool isEnd) override;

 protected:
  void AddAnim(engine::tween::Sequence& sequence, engine::Transform* target, float duration,
               engine::tween::Ease ease) override;
};

}  // namespace orvessa
