#pragma once

#include <utility>

#include "platform/engine/core/Ref.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/render/Renderer.h"
#include "platform/engine/render/Sprite.h"

namespace engine {

// Draws a sprite in the scene at its object's placement. Headless it only holds the sprite it
// would draw, the colour it would tint it with and, as a Renderer, the material it would draw
// with. Scene fields, besides the renderer's "material" and "sortingOrder": "sprite" (an asset
// reference, none when left out); "color" (white when left out); "size" ((1, 1) when left out).
class SpriteRenderer : public Renderer {
  ENGINE_COMPONENT(SpriteRenderer)

 public:
  // None when no sprite is set or the sprite was destroyed.
  const Ref<Sprite>& GetSprite() const { return sprite_; }
  void SetSprite(Ref<Sprite> sprite) { sprite_ = std::move(sprite); }

  // The width the sprite is drawn with now, in world units: its width in units times the
  // object's world scale along x (its size, not its direction); 0 without a sprite.
  float DrawnWidth() const;

  const Color& GetColor() const { return color_; }
  void SetColor(Color color) { color_ = color; }

  // The size, in world units, a sliced or tiled sprite is stretched to.
  const Vector2& GetSize() const { return size_; }
  void SetSize(Vector2 size) { size_ = size; }

 private:
  Ref<Sprite> sprite_;
  Color color_ = Color::White();
  Vector2 size_{1.0f, 1.0f};
};

}  // namespace engine
