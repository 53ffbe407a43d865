/*
 * Tweens the colour of the graphic and of the sprite renderer found on the target itself, both
 * from StartValue to EndValue with the same duration and ease. AddAnim only joins tweens to the
 * sequence it is given; ResetValue writes a colour directly, outside any sequence.
 */
#include "ui/components/Anim_NColor.h"

#include <memory>

#include "platform/engine/core/SceneObject.h"
#include "platform/engine/render/SpriteRenderer.h"
#include "platform/engine/serial/FieldBinding.h"
#include "platform/ui/Graphic.h"
#include "ui/components/ColorTweens.h"

namespace orvessa {

const engine::TypeInfo& Anim_NColor::StaticType() {
  // Built on the first call and shared by later ones, so the returned reference stays valid.
  static const engine::TypeInfo type = [] {
    engine::TypeInfo info("Anim_NColor", &Anim_NBase::StaticType(),
                          [] { return std::make_unique<Anim_NColor>(); });
    info.AddField(engine::MakeField("StartValue", &Anim_NColor::StartValue))
        .AddField(engine::MakeField("EndValue", &Anim_NColor::EndValue));
    return info;
  }();
  return type;
}

void Anim_NColor::AddAnim(engine::tween::Sequence& sequence, engine::Transform* target,
                          float duration, engine::tween::Ease ease) {
  using engine::SpriteRenderer;
  using engine::ui::Graphic;
  // The lookup result goes on unchecked, so a target without a graphic is left for JoinColorTween
  // to deal with.
  JoinColorTween(sequence, target->GetComponent<Graphic>(), &Graphic::GetColor, &Graphic::SetColor,
                 StartValue, EndValue, duration, ease);
  JoinColorTween(sequence, target->GetComponent<SpriteRenderer>(), &SpriteRenderer::GetColor,
                 &SpriteRenderer::SetColor, StartValue, EndValue, duration, ease);
}

void Anim_NColor::ResetValue(bool isEnd) {
  engine::Transform* target = TargetForReset();
  if (!target) return;
  if (auto* sprite = target->GetComponent<engine::SpriteRenderer>()) {
    sprite->SetColor(isEnd ? EndValue : StartValue);
  }
}

}  // namespace orvessa
