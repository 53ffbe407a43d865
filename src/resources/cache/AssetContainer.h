#pragma once

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"

namespace engine {
class Material;
class Texture;
namespace text {
class FontAsset;
}
namespace ui {
class Image;
}
}  // namespace engine

namespace orvessa {

// Holds asset references for an interface object, so that those assets load and stay loaded
// with it, and keeps the interface image on the same object on `materiall` until it is seen
// there.
class AssetContainer : public engine::Behaviour {
  ENGINE_COMPONENT(AssetContainer)

 public:
  engine::Ref<engine::Material> materiall;
  engine::Ref<engine::Texture> texture;
  // The interface image on the same object, found on enable.
  engine::Ref<engine::ui::Image> image;
  // The material is in place.
  bool bSeted = false;
  // A font of the distance-field text renderer.
  engine::Ref<engine::text::FontAsset> font;

 protected:
  void OnEnable() override;
  // Until bSeted: gives the image `materiall` when it has none or another one.
  void OnLateTick() override;
};

}  // namespace orvessa
