/*
 * Slides a text's rectangle from one anchored position to another as a part of the sequence that
 * Anim_NBase::DoAnim builds. AddAnim puts the rectangle at the start, makes the move and joins it
 * to that sequence. The move carries its own completion action, separate from the base's
 * OnAnimComplete event, which is raised by the whole sequence.
 */
#include "ui/components/Anim_MarqueeText.h"

#include <memory>

#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/serial/FieldBinding.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/RectTransform.h"
#include "ui/components/PartTween.h"

namespace orvessa {

const engine::TypeInfo& Anim_MarqueeText::StaticType() {
  static const engine::TypeInfo type = [] {
    engine::TypeInfo info("Anim_MarqueeText", &Anim_NBase::StaticType(),
                          [] { return std::make_unique<Anim_MarqueeText>(); });
    // Stored only; AddAnim takes its time from Duration. For 300 units at speed 60, whoever sets
    // up the run puts 5 in Duration.
    info.AddField(engine::MakeField("moveSpeed", &Anim_MarqueeText::moveSpeed))
        .AddField(engine::MakeField("startPos", &Anim_MarqueeText::startPos))
        .AddField(engine::MakeField("endPos", &Anim_MarqueeText::endPos));
    return info;
  }();
  return type;
}

void Anim_MarqueeText::AddAnim(engine::tween::Sequence& sequence, engine::Transform* target,
                               float duration, engine::tween::Ease ease) {
  auto* rect = target->GetComponent<engine::ui::RectTransform>();
  if (!rect) return;
  // This happens while the sequence is being built, before its delay, so with a Delay the text
  // already waits at startPos.
  rect->SetAnchoredPosition(startPos);
  const engine::Ref<Anim_MarqueeText> self(this);
  JoinPartTween<engine::Vector2>(
      sequence, rect, &engine::ui::RectTransform::GetAnchoredPosition,
      &engine::ui::RectTransform::SetAnchoredPosition, target, ease, [&](auto get, auto set) {
        auto move = engine::tween::Tweens::ToVector2(get, set, endPos, duration);
        // The action holds a Ref instead of this because the move may complete after the component
        // is gone.
        move->OnComplete([self] {
          Anim_MarqueeText* marquee = self.Get();
          if (!marquee || !marquee->onFinshed) return;
          // A copy: the action may replace itself or destroy the component.
          const std::function<void()> finished = marquee->onFinshed;
          finished();
        });
        return move;
      });
}

}  // namespace orvessa
