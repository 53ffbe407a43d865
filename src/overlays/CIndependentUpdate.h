#pragma once

#include "core/Internal.h"
#include "platform/engine/core/Behaviour.h"

namespace orvessa {

// A frame clock on real time, unaffected by the time scale: `deltaTime` is the real time
// since the previous frame. A clock that steps back gives 0 with a warning. The wake and
// per-frame steps are virtual so a derived component can extend them.
class CIndependentUpdate : public engine::Behaviour {
  ENGINE_COMPONENT(CIndependentUpdate)

 public:
  ORVESSA_PROPERTY float deltaTime() const { return deltaTime_; }

 protected:
  void OnWake() override;
  void OnTick() override;

  float previousTimeSinceStartup = 0.0f;
  float deltaTime_ = 0.0f;
};

}  // namespace orvessa
