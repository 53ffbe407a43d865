#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/Internal.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/render/Sprite.h"
#include "platform/ui/Image.h"

namespace orvessa {

// Shows one of a fixed list of sprites on its element's image, chosen by name or by index.
class UIImageContainer : public engine::Behaviour {
  ENGINE_COMPONENT(UIImageContainer)

 public:
  // One entry of the list: a name and its sprite.
  struct SpriteUnit {
    std::string spriteName;
    engine::Ref<engine::Sprite> sprite;
  };

  // Scene fields of the same names.
  // Size the image to the sprite's native size after a change.
  bool autoSetNativeSize = true;
  std::vector<SpriteUnit> spriteList;

  // The image on the own element, looked up on first use and kept.
  ORVESSA_PROPERTY engine::ui::Image* targetImage();

  // The first entry of that name; none, or one without a sprite, is the error
  // "has not found sprite name:<name>" and no change.
  void SetImage(const std::string& spriteName);
  // The entry at the index (from 0); outside the list the error
  // "has not found sprite index:<index>" and no change.
  void SetImage(int32_t index);

 private:
  void Show(const SpriteUnit& unit);

  engine::Ref<engine::ui::Image> _targetImage;
};

}  // namespace orvessa
