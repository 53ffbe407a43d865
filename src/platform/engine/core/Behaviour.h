#pragma once

#include <string>

#include "platform/engine/core/Component.h"
#include "platform/engine/routine/Routine.h"
#include "platform/engine/routine/RoutineScheduler.h"

namespace engine {

// A component that can be switched on and off, run routines and delayed calls by name.
class Behaviour : public Component {
  ENGINE_COMPONENT(Behaviour)

 public:
  bool IsEnabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool IsEnabledSelf() const override { return enabled_; }

  // Runs the routine's first step now; later steps follow what it yields. Routines stop
  // when this component is destroyed or its object is deactivated. On an inactive object
  // the routine is refused with a log line and an empty handle comes back.
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutine(RoutineHandle handle);
  void StopAllRoutines();

  // Calls the message `method` on this component after `delaySeconds` of scaled time, never
  // inside this call; a repeat rate above 0 calls it again every `repeatRate` seconds.
  void Invoke(const std::string& method, float delaySeconds);
  void InvokeRepeating(const std::string& method, float delaySeconds, float repeatRate);
  void CancelInvoke(const std::string& method);
  void CancelInvoke();
  bool IsInvoking(const std::string& method) const;

 private:
  bool enabled_ = true;
};

}  // namespace engine
