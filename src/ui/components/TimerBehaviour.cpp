/*
 * Fires an event a set time after enable. The due time doubles as the armed flag, with 0 meaning
 * idle.
 */
#include "ui/components/TimerBehaviour.h"

#include <memory>

#include "platform/engine/serial/FieldBinding.h"
#include "platform/engine/time/Time.h"

namespace orvessa {

const engine::TypeInfo& TimerBehaviour::StaticType() {
  static const engine::TypeInfo type = [] {
    engine::TypeInfo info("TimerBehaviour", &engine::Behaviour::StaticType(),
                          [] { return std::make_unique<TimerBehaviour>(); });
    info.AddField(engine::MakeField("OnTimeOut", &TimerBehaviour::OnTimeOut));
    info.AddField(engine::MakeField("timeOut", &TimerBehaviour::timeOut));
    info.AddField(engine::MakeField("callTime", &TimerBehaviour::callTime));
    info.AddMessage("DelayCall", &TimerBehaviour::DelayCall);
    return info;
  }();
  return type;
}

void TimerBehaviour::DelayCall() {
  OnTimeOut.Invoke();
}

void TimerBehaviour::OnEnable() {
  if (timeOut <= 0.0f) {
    callTime = 0.0f;
    DelayCall();
  } else {
    // Enabled at second 12 with a delay of 3, it is due at 15. Enabling again overwrites a time
    // still pending.
    callTime = engine::Time::TimeSeconds() + timeOut;
  }
}

void TimerBehaviour::OnTick() {
  if (callTime > 0.0f && callTime <= engine::Time::TimeSeconds()) {
    // Disarmed before the call, so a handler that arms the timer again does not have its new time
    // wiped.
    callTime = 0.0f;
    DelayCall();
  }
}

}  // namespace orvessa
