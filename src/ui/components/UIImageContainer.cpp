/*
 * Puts a sprite from a serialised list on the element's image. The two SetImage overloads differ
 * in how they find the entry and in their error text; on success both hand it to Show, which gets
 * the image from targetImage and resizes it if asked to.
 */
#include "ui/components/UIImageContainer.h"

#include <memory>

#include "platform/engine/app/Debug.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/serial/FieldBinding.h"
#include "platform/engine/serial/RecordCodec.h"

// An entry is {"spriteName": ..., "sprite": <reference>} in a template.
template <>
struct engine::FieldCodec<orvessa::UIImageContainer::SpriteUnit>
    : engine::RecordCodec<engine::FieldCodec<orvessa::UIImageContainer::SpriteUnit>,
                          orvessa::UIImageContainer::SpriteUnit, std::string,
                          engine::Ref<engine::Sprite>> {
  // The members stand in the order of the base's type arguments, string then sprite reference. The
  // specialisation has to come before StaticType, whose MakeField call needs it for the entries of
  // `spriteList`.
  static constexpr Layout kLayout = MakeLayout(
      "a sprite unit", {"spriteName", &orvessa::UIImageContainer::SpriteUnit::spriteName},
      {"sprite", &orvessa::UIImageContainer::SpriteUnit::sprite});
};

namespace orvessa {

const engine::TypeInfo& UIImageContainer::StaticType() {
  static const engine::TypeInfo type = [] {
    engine::TypeInfo info("UIImageContainer", &engine::Behaviour::StaticType(),
                          [] { return std::make_unique<UIImageContainer>(); });
    info.AddField(engine::MakeField("autoSetNativeSize", &UIImageContainer::autoSetNativeSize))
        .AddField(engine::MakeField("spriteList", &UIImageContainer::spriteList));
    return info;
  }();
  return type;
}

engine::ui::Image* UIImageContainer::targetImage() {
  // A failed lookup leaves the reference empty, so the next call searches again and finds an image
  // added later.
  if (!_targetImage) _targetImage = GetComponent<engine::ui::Image>();
  return _targetImage.Get();
}

void UIImageContainer::SetImage(const std::string& spriteName) {
  for (const SpriteUnit& unit : spriteList) {
    if (unit.spriteName != spriteName) continue;
    // Ends the search at the first match: if two entries share a name and the first has no sprite,
    // the second is not tried and the error is logged.
    if (!unit.sprite) break;
    Show(unit);
    return;
  }
  engine::Debug::LogError("has not found sprite name:" + spriteName);
}

void UIImageContainer::SetImage(int32_t index) {
  if (index < 0 || static_cast<size_t>(index) >= spriteList.size()) {
    engine::Debug::LogError("has not found sprite index:" + std::to_string(index));
    return;
  }
  // Unlike the lookup by name, this passes on an entry without a sprite, and the image receives an
  // empty reference.
  Show(spriteList[static_cast<size_t>(index)]);
}

void UIImageContainer::Show(const SpriteUnit& unit) {
  engine::ui::Image* image = targetImage();
  if (!image) return;
  image->SetSprite(unit.sprite);
  // Comes after SetSprite, because the native size is that of the sprite now on the image.
  if (autoSetNativeSize) image->SetNativeSize();
}

}  // namespace orvessa
