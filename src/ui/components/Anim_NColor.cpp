#include "ui/components/Anim_NColor.h"

#include <memory>

#include "platform/engine/core/SceneObject.h"
#include "platform/engine/render/SpriteRenderer.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Graphic.h"
#include "ui/components/PartTween.h"

namespace orvessa {

namespace {

// Sets the part's colour to `start` and adds a colour tween of it to `end`.
template <class Part>
void JoinColorTween(engine::tween::Sequence& sequence, Part* part, engine::Color start,
                    engine::Color end, float duration, engine::tween::Ease ease) {
  if (!part) return;
  part->SetColor(start);
  JoinPartTween<engine::Color>(
      sequence, part, &Part::GetColor, &Part::SetColor, part, ease,
      [&](auto get, auto set) { return engine::tween::Tweens::ToColor(get, set, end, duration); });
}

}  // namespace

const engine::TypeInfo& Anim_NColor::StaticType() {
  static const engine::TypeInfo type("Anim_NColor", &Anim_NBase::StaticType(),
                                     [] { return std::make_unique<Anim_NColor>(); });
  return type;
}

void Anim_NColor::AddAnim(engine::tween::Sequence& sequence, engine::Transform* target,
                          float duration, engine::tween::Ease ease) {
  JoinColorTween(sequence, target->GetComponent<engine::ui::Graphic>(), StartValue, EndValue,
                 duration, ease);
  JoinColorTween(sequence, target->GetComponent<engine::SpriteRenderer>(), StartValue, EndValue,
                 duration, ease);
}

void Anim_NColor::ResetValue(bool isEnd) {
  engine::Transform* target = TargetForReset();
  if (!target) return;
  if (auto* sprite = target->GetComponent<engine::SpriteRenderer>()) {
    sprite->SetColor(isEnd ? EndValue : StartValue);
  }
}

}  // namespace orvessa
