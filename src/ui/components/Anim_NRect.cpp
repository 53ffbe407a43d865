/*
 * Animates a size from startValue to endValue and writes each step to the target's interface
 * rectangle. The tween runs on a value of its own, so the size the rectangle has beforehand plays
 * no part.
 */
#include "ui/components/Anim_NRect.h"

#include <memory>

#include "platform/engine/core/SceneObject.h"
#include "platform/engine/serial/FieldBinding.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/RectTransform.h"

namespace orvessa {

const engine::TypeInfo& Anim_NRect::StaticType() {
  static const engine::TypeInfo type = [] {
    engine::TypeInfo info("Anim_NRect", &Anim_NBase::StaticType(),
                          [] { return std::make_unique<Anim_NRect>(); });
    info.AddField(engine::MakeField("endValue", &Anim_NRect::endValue))
        .AddField(engine::MakeField("startValue", &Anim_NRect::startValue));
    return info;
  }();
  return type;
}

void Anim_NRect::AddAnim(engine::tween::Sequence& sequence, engine::Transform* target,
                         float duration, engine::tween::Ease ease) {
  // The value itself is the tween's own; each step hands it to the rectangle, if any.
  auto value = std::make_shared<engine::Vector2>(startValue);
  // Held as a reference and tested at each step, because the rectangle may be missing from the
  // start or go away during the play; the value then still advances, with nothing resized.
  const engine::Ref<engine::ui::RectTransform> rect(
      target->GetComponent<engine::ui::RectTransform>());
  // Both functions outlive this call, so they share ownership of the value instead of pointing at
  // a local.
  auto tween = engine::tween::Tweens::ToVector2([value] { return *value; },
                                                [value, rect](engine::Vector2 size) {
                                                  *value = size;
                                                  if (rect) rect->SetSizeDelta(size);
                                                },
                                                endValue, duration);
  tween->SetEase(ease).SetTarget(target);
  sequence.Join(tween);
}

}  // namespace orvessa
