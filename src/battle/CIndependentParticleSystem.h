#pragma once

#include "platform/engine/core/Behaviour.h"

namespace orvessa {

// While enabled, the particle systems and animators on its object and below run on real
// (unscaled) time, so that they keep moving while the game is paused or slowed.
class CIndependentParticleSystem : public engine::Behaviour {
  ENGINE_COMPONENT(CIndependentParticleSystem)

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void UseUnscaledTime(bool unscaled) const;
};

}  // namespace orvessa
