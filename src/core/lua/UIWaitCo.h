#pragma once

#include <functional>

#include "platform/engine/routine/RoutineHandle.h"

namespace engine {
class Behaviour;
}

namespace orvessa {

// Timers that belong to a component of the caller's choice instead of the shared host, so
// they end with it.
class UIWaitCo {
 public:
  UIWaitCo() = delete;

  // Runs on `owner` a routine that calls back once after `seconds` of scaled game time
  // (never inside this call), like CWaitCo::TimeCallback. It ends without calling back when
  // the owner is destroyed, its object is deactivated, or the owner is seen disabled at any
  // frame before the timer is due (the owner's state is checked once per frame). Stop it
  // early with owner->StopRoutine(handle). A missing owner or an empty callback is refused
  // with a log line and an empty handle; so is an owner on an inactive object.
  static engine::RoutineHandle TimeCallback(engine::Behaviour* owner, float seconds,
                                            std::function<void()> callback);
};

}  // namespace orvessa
