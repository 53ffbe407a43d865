/*
 * Fades the alpha of up to four kinds of part on the target itself, checking for each and skipping
 * those that are absent. The outline comes first because JustOutline can end the method right
 * after it; the canvas group, graphic and sprite renderer follow, each with its own tween, so one
 * target can get several.
 */
#include "ui/components/Anim_NFade.h"

#include <memory>

#include "platform/engine/core/SceneObject.h"
#include "platform/engine/render/SpriteRenderer.h"
#include "platform/engine/serial/FieldBinding.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Outline.h"
#include "ui/components/ColorTweens.h"

namespace orvessa {

const engine::TypeInfo& Anim_NFade::StaticType() {
  static const engine::TypeInfo type = [] {
    engine::TypeInfo info("Anim_NFade", &Anim_NBase::StaticType(),
                          [] { return std::make_unique<Anim_NFade>(); });
    info.AddField(engine::MakeField("StartValue", &Anim_NFade::StartValue))
        .AddField(engine::MakeField("EndValue", &Anim_NFade::EndValue))
        .AddField(engine::MakeField("JustOutline", &Anim_NFade::JustOutline));
    return info;
  }();
  return type;
}

void Anim_NFade::AddAnim(engine::tween::Sequence& sequence, engine::Transform* target,
                         float duration, engine::tween::Ease ease) {
  if (auto* outline = target->GetComponent<engine::ui::Outline>()) {
    JoinAlphaTween(sequence, outline, &engine::ui::Outline::GetEffectColor,
                   &engine::ui::Outline::SetEffectColor, StartValue, EndValue, duration, ease);
    // Reached only when an outline exists: with JustOutline set but no outline on the target, the
    // other parts still fade.
    if (JustOutline) return;
  }
  if (auto* group = target->GetComponent<engine::ui::CanvasGroup>()) {
    // JoinGroupFade is given no start value, so the start alpha is put on the group here, while
    // the sequence is being built.
    group->SetAlpha(StartValue);
    JoinGroupFade(sequence, group, EndValue, duration, ease);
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
