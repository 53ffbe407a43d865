#pragma once

#include <string>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/math/Vector2.h"
#include "platform/ui/Image.h"

namespace orvessa {

// Sizes an image's rectangle to its sprite and shifts it so that the sprite's pivot sits at
// `offsetPos`, now (OffsetBySpritePivot) and whenever the image's sprite name changes: each
// frame the name (empty without an image or sprite, and for the sprite manager's placeholder) is
// compared with the last one, so an image with a real sprite is fitted in its first frame.
class UIImageFitBySprite : public engine::Behaviour {
  ENGINE_COMPONENT(UIImageFitBySprite)

 public:
  // Where the sprite's pivot is to sit (anchored position).
  engine::Vector2 offsetPos = engine::Vector2(0.0f, 0.0f);
  float imageScale = 1.0f;

  // Without an image sprite (or without a rectangle) the anchored position becomes
  // `offsetPos`. With a sprite of pixel size s and pixel pivot q: the rectangle becomes
  // s x imageScale = size, and the anchored position offsetPos - size x 0.5 x (q / s - 0.5)
  // per axis (the 0.5 in front is part of the authored offsets). A sprite without area gives
  // no pivot term.
  void OffsetBySpritePivot();

 protected:
  void OnTick() override;

 private:
  // The image's sprite name as the fit follows it.
  std::string CurrentSpriteName();

  engine::Ref<engine::ui::Image> imageComp;
  std::string lastSprite;
};

}  // namespace orvessa
