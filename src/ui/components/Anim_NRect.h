#pragma once

#include "platform/engine/math/Vector2.h"
#include "ui/components/Anim_NBase.h"

namespace orvessa {

// Sizes the target's interface rectangle (its size delta) from startValue to endValue.
class Anim_NRect : public Anim_NBase {
  ENGINE_COMPONENT(Anim_NRect)

 public:
  engine::Vector2 endValue{0.0f, 0.0f};
  engine::Vector2 startValue{0.0f, 0.0f};

 protected:
  void AddAnim(engine::tween::Sequence& sequence, engine::Transform* target, float duration,
               engine::tween::Ease ease) override;
};

}  // namespace orvessa
