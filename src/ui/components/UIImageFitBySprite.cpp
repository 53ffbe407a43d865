/*
 * Fits the element's rectangle to its image's sprite. OnTick polls the name from CurrentSpriteName
 * and calls OffsetBySpritePivot only when it differs from `lastSprite`. The fit looks up rectangle
 * and image afresh and leaves `lastSprite` alone, so it can also be called directly. A change to
 * `offsetPos` or `imageScale` alone is not noticed by the tick and needs such a call.
 */
#include "ui/components/UIImageFitBySprite.h"

#include <memory>
#include <string>
#include <utility>

#include "platform/engine/core/SceneObject.h"
#include "platform/engine/render/Sprite.h"
#include "platform/engine/serial/FieldBinding.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "sprites/SpriteResourceMgr.h"

namespace orvessa {

namespace {

// The pivot's shift along one axis; none for a sprite side without length.
float PivotTerm(float size, float pivot, float spriteSide) {
  // The size on this axis is then 0 too, and the formula below would give NaN.
  if (spriteSide == 0.0f) return 0.0f;
  // For a sprite side of 100, scale 2 and pivot 75, the size is 200 and the term 200 x 0.5 x (0.75
  // - 0.5) = 25, which the caller subtracts. A centred pivot gives 0.
  return size * 0.5f * (pivot / spriteSide - 0.5f);
}

}  // namespace

const engine::TypeInfo& UIImageFitBySprite::StaticType() {
  static const engine::TypeInfo type = [] {
    engine::TypeInfo info("UIImageFitBySprite", &engine::Behaviour::StaticType(),
                          [] { return std::make_unique<UIImageFitBySprite>(); });
    info.AddField(engine::MakeField("offsetPos", &UIImageFitBySprite::offsetPos));
    info.AddField(engine::MakeField("imageScale", &UIImageFitBySprite::imageScale));
    return info;
  }();
  return type;
}

std::string UIImageFitBySprite::CurrentSpriteName() {
  if (!imageComp) {
    imageComp = engine::Ref<engine::ui::Image>(GetSceneObject()->GetComponent<engine::ui::Image>());
  }
  const engine::ui::Image* image = imageComp.Get();
  const engine::Sprite* sprite = image ? image->GetSprite().Get() : nullptr;
  if (!sprite || sprite->GetName() == SpriteResourceMgr::DefaultResName) return {};
  return sprite->GetName();
}

void UIImageFitBySprite::OnTick() {
  std::string name = CurrentSpriteName();
  // `lastSprite` starts empty, so an element that begins without a sprite, or with the
  // placeholder, keeps its authored rectangle until a real name appears.
  if (name == lastSprite) return;
  lastSprite = std::move(name);
  OffsetBySpritePivot();
}

void UIImageFitBySprite::OffsetBySpritePivot() {
  auto* rect = GetSceneObject()->GetComponent<engine::ui::RectTransform>();
  if (!rect) return;
  const auto* image = GetSceneObject()->GetComponent<engine::ui::Image>();
  const engine::Sprite* sprite = image ? image->GetSprite().Get() : nullptr;
  if (!sprite) {
    // Only the position is reset; the rectangle keeps its last size.
    rect->SetAnchoredPosition(offsetPos);
    return;
  }
  const engine::Vector2 spriteSize(sprite->GetRect().width, sprite->GetRect().height);
  const engine::Vector2 size = spriteSize * imageScale;
  const engine::Vector2 pivot = sprite->GetPivot();
  rect->SetSizeWithCurrentAnchors(engine::ui::RectTransform::Axis::Horizontal, size.x);
  rect->SetSizeWithCurrentAnchors(engine::ui::RectTransform::Axis::Vertical, size.y);
  rect->SetAnchoredPosition(
      engine::Vector2(offsetPos.x - PivotTerm(size.x, pivot.x, spriteSize.x),
                      offsetPos.y - PivotTerm(size.y, pivot.y, spriteSize.y)));
}

}  // namespace orvessa
