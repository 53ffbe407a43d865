/*
 * Tweens the colours of the parts on the target itself to EndValue: image, text, any other
 * graphic, then sprite renderer. The order matters, because the text step overwrites StartValue
 * for the steps after it. The text's first-play colour is held in m_selfValue, and m_counter marks
 * that it has been taken.
 */
#include "ui/components/Anim_NColorNoOutline.h"

#include <memory>

#include "platform/engine/core/SceneObject.h"
#include "platform/engine/render/SpriteRenderer.h"
#include "platform/engine/serial/FieldBinding.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/components/ColorTweens.h"

namespace orvessa {

const engine::TypeInfo& Anim_NColorNoOutline::StaticType() {
  static const engine::TypeInfo type = [] {
    engine::TypeInfo info("Anim_NColorNoOutline", &Anim_NBase::StaticType(),
                          [] { return std::make_unique<Anim_NColorNoOutline>(); });
    info.AddField(engine::MakeField("StartValue", &Anim_NColorNoOutline::StartValue))
        .AddField(engine::MakeField("EndValue", &Anim_NColorNoOutline::EndValue));
    return info;
  }();
  return type;
}

void Anim_NColorNoOutline::AddAnim(engine::tween::Sequence& sequence, engine::Transform* target,
                                   float duration, engine::tween::Ease ease) {
  using engine::SpriteRenderer;
  using engine::ui::Graphic;
  auto* image = target->GetComponent<engine::ui::Image>();
  // Joined before the text step, so the image is given StartValue as it stood when this play
  // began.
  JoinColorTween(sequence, image, &Graphic::GetColor, &Graphic::SetColor, StartValue, EndValue,
                 duration, ease);
  auto* text = target->GetComponent<engine::ui::Text>();
  if (text) {
    // Taken once only. A red text that ends its first play blue is still recorded as red, so the
    // second play starts from red, not from blue.
    if (m_counter == 0) {
      m_selfValue = text->GetColor();
      m_counter = 1;
    }
    StartValue = m_selfValue;
    JoinColorTween(sequence, text, &Graphic::GetColor, &Graphic::SetColor, StartValue, EndValue,
                   duration, ease);
  }
  // Any other graphic on the target. The image and the text have their tween already: a second
  // one on the same colour would start from wherever the first had moved it.
  Graphic* graphic = target->GetComponent<Graphic>();
  // With no graphic on the target, graphic and image are both null, so they compare equal and the
  // join is skipped.
  if (graphic != image && graphic != text) {
    JoinColorTween(sequence, graphic, &Graphic::GetColor, &Graphic::SetColor, StartValue, EndValue,
                   duration, ease);
  }
  JoinColorTween(sequence, target->GetComponent<SpriteRenderer>(), &SpriteRenderer::GetColor,
                 &SpriteRenderer::SetColor, StartValue, EndValue, duration, ease);
}

}  // namespace orvessa
