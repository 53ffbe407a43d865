#pragma once

#include "platform/engine/core/Behaviour.h"

namespace orvessa {

// The count-down animator of a timer label: seconds between its plays (`inervalTime`).
class TimeUpAnimPlayer : public engine::Behaviour {
  ENGINE_COMPONENT(TimeUpAnimPlayer)

 public:
  float inervalTime = 0.0f;
};

}  // namespace orvessa
