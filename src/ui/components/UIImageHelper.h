#pragma once

#include <string>

#include "platform/engine/core/Behaviour.h"

namespace orvessa {

// An image that shows a named sprite itself: the image on its object shows the loaded sprite
// of that name (never the default sprite; none for an empty name or a sprite not loaded).
class UIImageHelper : public engine::Behaviour {
  ENGINE_COMPONENT(UIImageHelper)

 public:
  void SetSprite(const std::string& spriteName);
};

}  // namespace orvessa
