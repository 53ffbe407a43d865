#pragma once

#include <functional>

#include "core/Internal.h"
#include "platform/engine/math/Vector2.h"
#include "ui/components/Anim_NBase.h"

namespace orvessa {

// Moves a ticker text's interface rectangle (its anchored position) from startPos to endPos
// over the duration; the move's own completion runs onFinshed. A stop that completes the play
// runs it too. A target without an interface rectangle is left alone.
class Anim_MarqueeText : public Anim_NBase {
  ENGINE_COMPONENT(Anim_MarqueeText)

 public:
  // Units a second; whoever sets up a run divides the distance by it for the Duration.
  float moveSpeed = 1.0f;
  engine::Vector2 startPos{0.0f, 0.0f};
  engine::Vector2 endPos{0.0f, 0.0f};
  // Run when the move completes; empty for nothing.
  std::function<void()> onFinshed;

  ORVESSA_PROPERTY TweenHelper::ETweenType TweenType() const override {
    return TweenHelper::ETweenType::ETT_CustomProp1;
  }

 protected:
  void AddAnim(engine::tween::Sequence& sequence, engine::Transform* target, float duration,
               engine::tween::Ease ease) override;
};

}  // namespace orvessa
