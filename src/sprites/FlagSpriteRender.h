#pragma once

#include "platform/engine/core/Behaviour.h"

namespace orvessa {

// A marker on a sprite renderer of a map object: when the object's draw colour is applied and
// the object carries markers, only the renderers on and under the markers whose `ignore` is
// false take the colour (ApplyMapObjectDrawColor, sprites/MapObjectDrawColor.h, is the rule).
// Scene field "ignore" (default false).
class FlagSpriteRender : public engine::Behaviour {
  ENGINE_COMPONENT(FlagSpriteRender)

 public:
  bool ignore = false;
};

}  // namespace orvessa
