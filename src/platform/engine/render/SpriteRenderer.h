#pragma once

#include <utility>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/render/Material.h"
#include "platform/engine/render/MaterialPropertyBlock.h"
#include "platform/engine/render/Sprite.h"

namespace engine {

// Draws a sprite in the scene at its object's placement. Headless it only holds the sprite it
// would draw, the colour it would tint it with and the material it would draw with. Scene
// fields: "sprite" and "material" (asset references), none when left out; "color" (white when
// left out); "sortingOrder" (the draw order within its sorting layer, 0 when left out).
class SpriteRenderer : public Component {
  ENGINE_COMPONENT(SpriteRenderer)

 public:
  // None when no sprite is set or the sprite was destroyed.
  const Ref<Sprite>& GetSprite() const { return sprite_; }
  void SetSprite(Ref<Sprite> sprite) { sprite_ = std::move(sprite); }

  const Color& GetColor() const { return color_; }
  void SetColor(Color color) { color_ = color; }

  // None when no material is set or the material was destroyed.
  const Ref<Material>& GetMaterial() const { return material_; }
  void SetMaterial(Ref<Material> material) { material_ = std::move(material); }

  // Copies the renderer's property block into `dest` (an empty block when none is set).
  void GetPropertyBlock(MaterialPropertyBlock& dest) const { dest = propertyBlock_; }
  // Copies `block` in; null clears the renderer's block.
  void SetPropertyBlock(const MaterialPropertyBlock* block) {
    propertyBlock_ = block ? *block : MaterialPropertyBlock();
  }

  int GetSortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int order) { sortingOrder_ = order; }

 private:
  Ref<Sprite> sprite_;
  Color color_ = Color::White();
  Ref<Material> material_;
  MaterialPropertyBlock propertyBlock_;
  int sortingOrder_ = 0;
};

}  // namespace engine
