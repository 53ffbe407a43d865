#pragma once

#include <utility>

#include "platform/engine/core/Ref.h"
#include "platform/engine/math/Rect.h"
#include "platform/engine/render/Texture.h"
#include "platform/ui/Graphic.h"

namespace engine::ui {

// An interface graphic that shows a whole texture (or the part of it the UV rectangle picks)
// rather than a sprite. Headless nothing is drawn. Scene fields, besides the graphic's:
// "texture" (an asset reference), "uvRect" ([x, y, width, height], (0, 0, 1, 1) when left out).
class RawImage : public Graphic {
  ENGINE_COMPONENT(RawImage)

 public:
  // None when no texture is set or it was destroyed.
  const Ref<Texture>& GetTexture() const { return texture_; }
  void SetTexture(Ref<Texture> texture);
  const Rect& GetUvRect() const { return uvRect_; }
  void SetUvRect(Rect uvRect);

  // Sizes the rect transform to the picked part of the texture in pixels: the anchors close
  // on the minimum anchor. Nothing without a texture.
  void SetNativeSize();

 private:
  Ref<Texture> texture_;
  Rect uvRect_{0.0f, 0.0f, 1.0f, 1.0f};
};

}  // namespace engine::ui
