#pragma once

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/render/Font.h"
#include "platform/engine/render/Material.h"
#include "platform/engine/render/Texture.h"
#include "platform/ui/Image.h"

namespace orvessa {

// Holds asset references for an interface object, so those assets load and stay loaded with
// it, and keeps the interface image on the same object on the held material: given when the
// component is enabled, and again in the late ticks until the image shows it.
class AssetContainer : public engine::Behaviour {
  ENGINE_COMPONENT(AssetContainer)

 public:
  // Set on the component; only held.
  engine::Ref<engine::Material> materiall;
  engine::Ref<engine::Texture> texture;
  // The interface image found on the same object when the component is enabled.
  engine::Ref<engine::ui::Image> image;
  // The image shows `materiall`.
  bool bSeted = false;
  // A font asset of the distance-field text renderer (an extension-font template holds one).
  engine::Ref<engine::Font> font;

 protected:
  void OnEnable() override;
  void OnLateTick() override;
};

}  // namespace orvessa
