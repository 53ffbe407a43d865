#pragma once

#include <utility>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/render/Material.h"
#include "platform/engine/render/Sprite.h"

namespace engine::ui {

// An interface image as data: the sprite it shows, the colour it is tinted with (alpha
// included) and whether it is drawn (the behaviour's enabled flag). Headless nothing is drawn.
// Scene fields: "color" ([r, g, b, a] or "#RRGGBBAA"), white when left out; "sprite" (an asset
// reference), none when left out; "material" (an asset reference), none when left out.
class Image : public Behaviour {
  ENGINE_COMPONENT(Image)

 public:
  const Color& GetColor() const { return color_; }
  void SetColor(Color color) { color_ = color; }

  // None when no sprite is set or the sprite was destroyed.
  const Ref<Sprite>& GetSprite() const { return sprite_; }
  void SetSprite(Ref<Sprite> sprite) { sprite_ = std::move(sprite); }

  // The material it is drawn with; none when none is set or it was destroyed.
  const Ref<Material>& GetMaterial() const { return material_; }
  void SetMaterial(Ref<Material> material) { material_ = std::move(material); }

 private:
  Color color_ = Color::White();
  Ref<Sprite> sprite_;
  Ref<Material> material_;
};

}  // namespace engine::ui
