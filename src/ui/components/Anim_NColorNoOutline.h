#pragma once

#include "core/Internal.h"
#include "platform/engine/math/Color.h"
#include "ui/components/Anim_NBase.h"

namespace orvessa {

// Tints the image, the text, the interface graphic and the sprite renderer on the target to
// EndValue, leaving outline effects alone. A text starts from the colour it had when this
// component first played it: every play copies that colour into StartValue, which the graphic
// and the sprite renderer then start from too.
class Anim_NColorNoOutline : public Anim_NBase {
  ENGINE_COMPONENT(Anim_NColorNoOutline)

 public:
  engine::Color StartValue = engine::Color::White();
  engine::Color EndValue = engine::Color::White();

  ORVESSA_PROPERTY TweenHelper::ETweenType TweenType() const override {
    return TweenHelper::ETweenType::ETT_Color;
  }

 protected:
  void AddAnim(engine::tween::Sequence& sequence, engine::Transform* target, float duration,
               engine::tween::Ease ease) override;

 private:
  // The text's colour when first played, kept for the component's whole life.
  engine::Color m_selfValue = engine::Color::White();
  int m_counter = 0;
};

}  // namespace orvessa
