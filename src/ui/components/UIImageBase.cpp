/*
 * Keeps the sprites of an image graphic and answers drawing and layout from them. The setters
 * store the reference, run GeneratedUVs on a real change and then mark the graphic dirty. Texture
 * and preferred size go through ActiveSprite, so an override wins there, while pixelsPerUnit reads
 * m_Sprite alone.
 */
#include "ui/components/UIImageBase.h"

#include <memory>

#include "platform/engine/render/Texture2D.h"
#include "platform/engine/serial/FieldBinding.h"
#include "platform/ui/Canvas.h"

namespace orvessa {

const engine::TypeInfo& UIImageBase::StaticType() {
  static const engine::TypeInfo type = [] {
    engine::TypeInfo info("UIImageBase", &engine::ui::Graphic::StaticType(),
                          [] { return std::make_unique<UIImageBase>(); });
    // The override is not registered, so a template cannot supply one.
    info.AddField(engine::MakeField("m_Sprite", &UIImageBase::m_Sprite));
    return info;
  }();
  return type;
}

void UIImageBase::Setsprite(engine::Sprite* value) {
  if (m_Sprite.Get() != value) {
    m_Sprite = engine::Ref<engine::Sprite>(value);
    // The new sprite is stored first, because an override of GeneratedUVs derives its data from
    // the sprite now set.
    GeneratedUVs();
  }
  SetAllDirty();
}

void UIImageBase::SetoverrideSprite(engine::Sprite* value) {
  if (m_OverrideSprite.Get() != value) {
    m_OverrideSprite = engine::Ref<engine::Sprite>(value);
    GeneratedUVs();
  }
  SetAllDirty();
}

const engine::Sprite* UIImageBase::ActiveSprite() const {
  return m_OverrideSprite ? m_OverrideSprite.Get() : m_Sprite.Get();
}

float UIImageBase::pixelsPerUnit() const {
  const engine::Sprite* own = m_Sprite.Get();
  const float spritePixels = own ? own->GetPixelsPerUnit() : 100.0f;
  const engine::ui::Canvas* canvas = GetCanvas();
  const float reference = canvas ? canvas->GetReferencePixelsPerUnit() : 100.0f;
  return spritePixels / reference;
}

engine::Texture* UIImageBase::GetMainTexture() const {
  const engine::Sprite* shown = ActiveSprite();
  engine::Texture2D* texture = shown ? shown->GetTexture() : nullptr;
  return texture ? texture : Graphic::GetMainTexture();
}

float UIImageBase::preferredWidth() const {
  const engine::Sprite* shown = ActiveSprite();
  // A shown sprite 300 pixels wide, with pixelsPerUnit at 200 / 100 = 2, prefers a width of 150.
  return shown ? shown->GetRect().width / pixelsPerUnit() : 0.0f;
}

float UIImageBase::preferredHeight() const {
  const engine::Sprite* shown = ActiveSprite();
  return shown ? shown->GetRect().height / pixelsPerUnit() : 0.0f;
}

bool UIImageBase::IsRaycastLocationValid(const engine::Vector2& /*screenPoint*/,
                                         engine::Camera* /*eventCamera*/) {
  return true;
}

}  // namespace orvessa
