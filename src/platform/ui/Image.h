#pragma once

#include <optional>
#include <string>
#include <utility>

#include "platform/engine/core/Ref.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/render/Sprite.h"
#include "platform/ui/Graphic.h"

namespace engine::ui {

enum class ImageType { Simple = 0, Sliced = 1, Tiled = 2, Filled = 3 };
enum class FillMethod { Horizontal = 0, Vertical = 1, Radial90 = 2, Radial180 = 3, Radial360 = 4 };

// An interface image as data: the sprite it shows (an override sprite, when set, is shown in
// its place), how it is drawn (simple, sliced, tiled or filled, with the filled part), and the
// alpha threshold below which a ray cast passes through it. Headless nothing is drawn.
// Sizes in pixels come from the sprite: its rectangle over (its pixels per unit / the canvas's
// reference pixels per unit, 100 without a canvas).
// Scene fields, besides the graphic's: "sprite", "overrideSprite" (asset references), "type",
// "fillMethod", "fillAmount" (1 when left out), "fillOrigin", "fillClockwise",
// "preserveAspect", "alphaHitTestMinimumThreshold", and "spriteAtlasTag" with "spriteName": a
// sprite given by its atlas. An image that wakes with such a sprite and no "sprite" raises the
// engine's late-bound atlas request for the tag, and shows the named sprite once an answer hands
// it the atlas (in the same call or a later frame; never, when nobody answers).
class Image : public Graphic {
  ENGINE_COMPONENT(Image)

 public:
  // None when no sprite is set or the sprite was destroyed.
  const Ref<Sprite>& GetSprite() const { return sprite_; }
  void SetSprite(Ref<Sprite> sprite);
  const Ref<Sprite>& GetOverrideSprite() const { return overrideSprite_; }
  void SetOverrideSprite(Ref<Sprite> sprite);
  // The override sprite when there is one, else the sprite.
  Sprite* GetActiveSprite() const;

  ImageType GetImageType() const { return type_; }
  // A type outside the four is refused with a log line; so is a fill method outside the five.
  void SetImageType(ImageType type);
  FillMethod GetFillMethod() const { return fillMethod_; }
  void SetFillMethod(FillMethod method);
  float GetFillAmount() const { return fillAmount_; }
  // Kept within 0..1; a value that is not a number is taken as 0.
  void SetFillAmount(float amount);
  int GetFillOrigin() const { return fillOrigin_; }
  void SetFillOrigin(int origin) { fillOrigin_ = origin; }
  bool GetFillClockwise() const { return fillClockwise_; }
  void SetFillClockwise(bool clockwise) { fillClockwise_ = clockwise; }
  bool GetPreserveAspect() const { return preserveAspect_; }
  void SetPreserveAspect(bool preserve) { preserveAspect_ = preserve; }
  float GetAlphaHitTestMinimumThreshold() const { return alphaHitThreshold_; }
  void SetAlphaHitTestMinimumThreshold(float threshold) { alphaHitThreshold_ = threshold; }

  // The sprite given by its atlas (see the scene fields above); both empty for none.
  const std::string& GetSpriteAtlasTag() const { return spriteAtlasTag_; }
  void SetSpriteAtlasTag(std::string tag) { spriteAtlasTag_ = std::move(tag); }
  const std::string& GetSpriteName() const { return spriteName_; }
  void SetSpriteName(std::string name) { spriteName_ = std::move(name); }

  // The sprite's pixels per unit over the canvas's reference pixels per unit.
  float GetPixelsPerUnit() const;
  // The sprite's size in canvas units (0 without a sprite); sliced and tiled images prefer the
  // size of their borders.
  float GetPreferredWidth() const;
  float GetPreferredHeight() const;
  // Sizes the rect transform to the sprite: the anchors close on the minimum anchor and the
  // size delta becomes the sprite's size in canvas units. Nothing without a sprite.
  void SetNativeSize();

  // The active sprite's texture; the white texture without one.
  Texture* GetMainTexture() const override;

 protected:
  void OnWake() override;
  // The plain quad of the rectangle with the active sprite's outer texture coordinates, whatever
  // the image type (headless, sliced, tiled and filled images are drawn as simple ones).
  void OnPopulateMesh(VertexHelper& mesh) override;

 private:
  // Raises the atlas request for the sprite given by its atlas.
  void RequestAtlasSprite();
  // The active sprite's size, or that of its borders, in canvas units; none without a sprite.
  std::optional<Vector2> SpriteSize(bool bordersOnly) const;

  Ref<Sprite> sprite_;
  Ref<Sprite> overrideSprite_;
  ImageType type_ = ImageType::Simple;
  FillMethod fillMethod_ = FillMethod::Radial360;
  float fillAmount_ = 1.0f;
  int fillOrigin_ = 0;
  bool fillClockwise_ = true;
  bool preserveAspect_ = false;
  float alphaHitThreshold_ = 0.0f;
  std::string spriteAtlasTag_;
  std::string spriteName_;
};

}  // namespace engine::ui
