#pragma once

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/event/Event.h"

namespace orvessa {

// A click relay that will not click twice in a row: Press raises `onClick` only while the
// component is enabled and only once the unscaled time has reached `invokeTime`, which enabling
// sets to the current time and every raise to `delay` seconds later. An `invokeTime` of 0
// refuses every press: a relay enabled at unscaled time 0 stays shut until enabled again.
class NoContinueClickButton : public engine::Behaviour {
  ENGINE_COMPONENT(NoContinueClickButton)

 public:
  engine::Event<> onClick;
  // Seconds between two raises.
  float delay = 0.2f;
  // Unscaled time from which the next press is accepted.
  float invokeTime = 0.0f;

  void Press();

 protected:
  void OnEnable() override;
};

}  // namespace orvessa
