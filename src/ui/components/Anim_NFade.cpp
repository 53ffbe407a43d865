#include "ui/components/Anim_NFade.h"

#include <memory>

#include "platform/engine/core/SceneObject.h"
#include "platform/engine/render/SpriteRenderer.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Outline.h"
#include "ui/components/PartTween.h"

namespace orvessa {

namespace {

// Sets the alpha of the part's colour (read by `get`, written by `set`) to `start` and adds an
// alpha tween of it to `end`; the colour channels stay as they are.
template <class Part, class Get, class Set>
void JoinAlphaTween(engine::tween::Sequence& sequence, Part* part, Get get, Set set, float start,
                    float end, float duration, engine::tween::Ease ease) {
  engine::Color color = (part->*get)();
  color.a = start;
  (part->*set)(color);
  JoinPartTween<engine::Color>(sequence, part, get, set, part, ease, [&](auto getter, auto setter) {
    return engine::tween::Tweens::ToAlpha(getter, setter, end, duration);
  });
}

}  // namespace

const engine::TypeInfo& Anim_NFade::StaticType() {
  static const engine::TypeInfo type("Anim_NFade", &Anim_NBase::StaticType(),
                                     [] { return std::make_unique<Anim_NFade>(); });
  return type;
}

void Anim_NFade::AddAnim(engine::tween::Sequence& sequence, engine::Transform* target,
                         float duration, engine::tween::Ease ease) {
  if (auto* outline = target->GetComponent<engine::ui::Outline>()) {
    JoinAlphaTween(sequence, outline, &engine::ui::Outline::GetEffectColor,
                   &engine::ui::Outline::SetEffectColor, StartValue, EndValue, duration, ease);
    if (JustOutline) return;
  }
  if (auto* group = target->GetComponent<engine::ui::CanvasGroup>()) {
    group->SetAlpha(StartValue);
    JoinPartTween<float>(sequence, group, &engine::ui::CanvasGroup::GetAlpha,
                         &engine::ui::CanvasGroup::SetAlpha, group, ease, [&](auto get, auto set) {
                           return engine::tween::Tweens::To(get, set, EndValue, duration);
                         });
  }
  if (auto* graphic = target->GetComponent<engine::ui::Graphic>()) {
    JoinAlphaTween(sequence, graphic, &engine::ui::Graphic::GetColor,
                   &engine::ui::Graphic::SetColor, StartValue, EndValue, duration, ease);
  }
  if (auto* sprite = target->GetComponent<engine::SpriteRenderer>()) {
    JoinAlphaTween(sequence, sprite, &engine::SpriteRenderer::GetColor,
                   &engine::SpriteRenderer::SetColor, StartValue, EndValue, duration, ease);
  }
}

}  // namespace orvessa
