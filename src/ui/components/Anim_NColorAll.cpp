/*
 * Tweens the coloured parts found under the target from one StartValue to one EndValue. AddAnim
 * makes three lookups from the target's scene object, for graphics, outlines and sprite renderers,
 * and joins a colour tween for each part found, with the same duration and ease. A kind with no
 * parts adds nothing to the sequence.
 */
#include "ui/components/Anim_NColorAll.h"

#include <memory>

#include "platform/engine/core/SceneObject.h"
#include "platform/engine/render/SpriteRenderer.h"
#include "platform/engine/serial/FieldBinding.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Outline.h"
#include "ui/components/ColorTweens.h"

namespace orvessa {

const engine::TypeInfo& Anim_NColorAll::StaticType() {
  static const engine::TypeInfo type = [] {
    engine::TypeInfo info("Anim_NColorAll", &Anim_NBase::StaticType(),
                          [] { return std::make_unique<Anim_NColorAll>(); });
    info.AddField(engine::MakeField("StartValue", &Anim_NColorAll::StartValue))
        .AddField(engine::MakeField("EndValue", &Anim_NColorAll::EndValue));
    return info;
  }();
  return type;
}

void Anim_NColorAll::AddAnim(engine::tween::Sequence& sequence, engine::Transform* target,
                             float duration, engine::tween::Ease ease) {
  using engine::SpriteRenderer;
  using engine::ui::Graphic;
  using engine::ui::Outline;
  const engine::SceneObject* root = target->GetSceneObject();
  for (Graphic* graphic : root->GetComponentsInChildren<Graphic>()) {
    JoinColorTween(sequence, graphic, &Graphic::GetColor, &Graphic::SetColor, StartValue, EndValue,
                   duration, ease);
  }
  // An outline's effect colour is separate from the graphic's own colour, so an object with both
  // gets two tweens that do not write the same value.
  for (Outline* outline : root->GetComponentsInChildren<Outline>()) {
    JoinColorTween(sequence, outline, &Outline::GetEffectColor, &Outline::SetEffectColor,
                   StartValue, EndValue, duration, ease);
  }
  for (SpriteRenderer* sprite : root->GetComponentsInChildren<SpriteRenderer>()) {
    JoinColorTween(sequence, sprite, &SpriteRenderer::GetColor, &SpriteRenderer::SetColor,
                   StartValue, EndValue, duration, ease);
  }
}

}  // namespace orvessa
