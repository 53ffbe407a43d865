#include "ui/components/Anim_NGrayWithText.h"

#include <memory>

#include "platform/engine/core/SceneObject.h"
#include "platform/engine/serial/FieldBinding.h"
#include "platform/ui/Image.h"
#include "platform/ui/Outline.h"
#include "platform/ui/Text.h"

namespace orvessa {

const engine::TypeInfo& Anim_NGrayWithText::StaticType() {
  static const engine::TypeInfo type = [] {
    using Grey = Anim_NGrayWithText;
    engine::TypeInfo info("Anim_NGrayWithText", &engine::Behaviour::StaticType(),
                          [] { return std::make_unique<Grey>(); });
    info.AddField(engine::MakeField("ChangeDelay", &Grey::ChangeDelay))
        .AddField(engine::MakeField("RevertDelay", &Grey::RevertDelay))
        .AddField(engine::MakeField("m_FontColor", &Grey::m_FontColor))
        .AddField(engine::MakeField("m_ImageMaterial", &Grey::m_ImageMaterial))
        .AddField(engine::MakeField("TargetTransform", &Grey::TargetTransform));
    info.AddMessage("DoAnim", &Grey::DoAnim);
    info.AddMessage("RevertAnim", &Grey::RevertAnim);
    // The delayed passes are found by these names.
    info.AddMessage("ChangeMaterial", &Grey::ChangeMaterial);
    info.AddMessage("RevertMaterial", &Grey::RevertMaterial);
    return info;
  }();
  return type;
}

void Anim_NGrayWithText::OnWake() {
  if (!TargetTransform) TargetTransform = GetTransform();
}

engine::Transform* Anim_NGrayWithText::Target() const {
  return TargetTransform ? TargetTransform.Get() : GetTransform();
}

void Anim_NGrayWithText::DoAnim() {
  Invoke("ChangeMaterial", ChangeDelay);
}

void Anim_NGrayWithText::RevertAnim() {
  Invoke("RevertMaterial", RevertDelay);
}

void Anim_NGrayWithText::ChangeMaterial() {
  engine::SceneObject* root = Target()->GetSceneObject();
  // The records are kept across grey passes (only a restore empties them): a second pass would
  // otherwise record the grey looks of the first and lose the originals.
  for (engine::ui::Image* image : root->GetComponentsInChildren<engine::ui::Image>(true)) {
    grey_detail::GreyImage(*image, m_ImageMaterial.Get(), m_DicMaterials);
  }
  // Two thirds of the font colour, computed as the doubled channel over three in single
  // precision; the font colour's alpha.
  const engine::Color outlineGrey((m_FontColor.r + m_FontColor.r) / 3.0f,
                                  (m_FontColor.g + m_FontColor.g) / 3.0f,
                                  (m_FontColor.b + m_FontColor.b) / 3.0f, m_FontColor.a);
  for (engine::ui::Outline* outline : root->GetComponentsInChildren<engine::ui::Outline>(true)) {
    m_DicColors.try_emplace(outline->GetHashCode(), outline->GetEffectColor());
    outline->SetEffectColor(outlineGrey);
  }
  for (engine::ui::Text* text : root->GetComponentsInChildren<engine::ui::Text>(true)) {
    if (text->GetColor() != m_FontColor) {
      m_DicColors.try_emplace(text->GetHashCode(), text->GetColor());
    }
    text->SetColor(m_FontColor);
  }
}

void Anim_NGrayWithText::RevertMaterial() {
  engine::SceneObject* root = Target()->GetSceneObject();
  for (engine::ui::Image* image : root->GetComponentsInChildren<engine::ui::Image>(true)) {
    grey_detail::RestoreImage(*image, m_DicMaterials);
  }
  // Without a record (a text that already showed the grey font colour among them): opaque white.
  auto recordedColor = [this](int32_t code) {
    const auto found = m_DicColors.find(code);
    return found == m_DicColors.end() ? engine::Color::White() : found->second;
  };
  for (engine::ui::Text* text : root->GetComponentsInChildren<engine::ui::Text>(true)) {
    text->SetColor(recordedColor(text->GetHashCode()));
  }
  for (engine::ui::Outline* outline : root->GetComponentsInChildren<engine::ui::Outline>(true)) {
    outline->SetEffectColor(recordedColor(outline->GetHashCode()));
  }
  m_DicMaterials.clear();
  m_DicColors.clear();
}

}  // namespace orvessa
