#pragma once

#include "platform/engine/core/Behaviour.h"

namespace orvessa {

// Keeps the particle systems of its object and below running on real time while game time is
// paused or scaled: whenever the time scale is not 1, its tick advances every playing system
// by the real (unscaled) frame time.
class RealTimeParticle : public engine::Behaviour {
  ENGINE_COMPONENT(RealTimeParticle)

 protected:
  void OnTick() override;
};

}  // namespace orvessa
