#pragma once

#include <string>

#include "core/Internal.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/ui/Image.h"

namespace orvessa {

// An image that shows a named sprite itself and hides while it has none: the image on its object
// shows the loaded sprite of that name (never the default sprite; none for an empty name or a
// sprite not loaded), and the image's object is active exactly while the image has a sprite,
// checked at start, every frame and after every SetSprite.
class UIImageHelper : public engine::Behaviour {
  ENGINE_COMPONENT(UIImageHelper)

 public:
  // The image on this object, looked up once.
  ORVESSA_PROPERTY engine::ui::Image* attachImage();
  // Writes the warning "-- SetSprite <name> <sprite name>" (empty for none) and a line break.
  void SetSprite(const std::string& spriteName);

 protected:
  void OnStart() override;
  void OnTick() override;

 private:
  // 1 while the image has a sprite, else 0; the image's object follows a change.
  void CheckState();

  int lastState = -1;
  engine::Ref<engine::ui::Image> image;
};

}  // namespace orvessa
