#pragma once

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/event/Event.h"

namespace orvessa {

// A one-shot timer armed at each enable: `OnTimeOut` fires `timeOut` seconds of game time
// later, in the first frame at or after that moment (during the enable itself when `timeOut`
// is 0 or less). Each arming fires once.
class TimerBehaviour : public engine::Behaviour {
  ENGINE_COMPONENT(TimerBehaviour)

 public:
  // The calls made when the time is up (wired in the template).
  engine::Event<> OnTimeOut;
  // Seconds from enable to the call.
  float timeOut = 0.0f;
  // Game time in seconds at which the call is due; 0 when nothing is due.
  float callTime = 0.0f;

  // Fires OnTimeOut at once, whatever is due.
  void DelayCall();

 protected:
  void OnEnable() override;
  void OnTick() override;
};

}  // namespace orvessa
