#pragma once

#include <string>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/render/SpriteRenderer.h"
#include "platform/ui/Image.h"

namespace orvessa {

// Mirrors the interface image on its object onto a sprite renderer, so that the sprite is drawn
// with its own tight mesh. On wake it makes the mirror beside the image (same parent, local
// position, rotation and layer; sorting order 1; a rect with the image's pivot and anchors; then
// the layer "UI") unless the template gave a renderer. Each frame, when the image's sprite name
// differs from the one last mirrored, the renderer takes the sprite, scaled and placed so that it
// covers the image's rect, and the image is switched off; without a sprite the renderer is
// cleared. Sprites are compared by name only. Destroying the binder clears the renderer.
// Scene field: "_spriteRender" (a sprite renderer to mirror onto instead of a new one).
class UIImageMeshBinder : public engine::Behaviour {
  ENGINE_COMPONENT(UIImageMeshBinder)

 protected:
  void OnWake() override;
  void OnTick() override;
  void OnDestroy() override;

 private:
  engine::Ref<engine::ui::Image> _image;
  engine::Ref<engine::SpriteRenderer> _spriteRender;
  std::string _current;
};

}  // namespace orvessa
