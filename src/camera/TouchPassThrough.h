#pragma once

#include "platform/engine/core/Behaviour.h"

namespace orvessa {

// Marks its interface object as one through which touches reach the scene: while enabled it is
// TouchInputSupport's pass-through object, and disabling it clears that slot (whichever object
// set it last). Nothing happens while no TouchInputSupport exists.
class TouchPassThrough : public engine::Behaviour {
  ENGINE_COMPONENT(TouchPassThrough)

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace orvessa
