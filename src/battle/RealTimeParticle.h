#pragma once

#include <vector>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/render/ParticleSystem.h"

namespace orvessa {

// Keeps the particle systems of its object and below moving while game time stands still:
// every frame it measures the real time since the previous frame, and while the time scale is
// 0 (below 0.000001) it advances each system by that time and keeps it playing.
class RealTimeParticle : public engine::Behaviour {
  ENGINE_COMPONENT(RealTimeParticle)

 protected:
  void OnWake() override;
  void OnTick() override;

 private:
  // The particle systems under the object when it woke.
  std::vector<engine::Ref<engine::ParticleSystem>> m_particle;
  // Real seconds since the previous frame.
  float m_deltaTime = 0.0f;
  // Real time of the previous frame.
  float m_timeAtLastFrame = 0.0f;
};

}  // namespace orvessa
