#include "battle/RealTimeParticle.h"

#include <cmath>
#include <memory>

#include "platform/engine/core/SceneObject.h"
#include "platform/engine/time/Time.h"

namespace orvessa {

namespace {

// Time scales this close to 0 count as stopped game time.
constexpr float kStoppedTimeScale = 0.000001f;

}  // namespace

const engine::TypeInfo& RealTimeParticle::StaticType() {
  static const engine::TypeInfo type("RealTimeParticle", &engine::Behaviour::StaticType(),
                                     [] { return std::make_unique<RealTimeParticle>(); });
  return type;
}

void RealTimeParticle::OnWake() {
  for (engine::ParticleSystem* system :
       GetSceneObject()->GetComponentsInChildren<engine::ParticleSystem>(true)) {
    m_particle.emplace_back(system);
  }
  // The first frame measures from the wake, not from the start of the program.
  m_timeAtLastFrame = engine::Time::RealtimeSinceStartup();
}

void RealTimeParticle::OnTick() {
  if (m_particle.empty()) return;
  const float now = engine::Time::RealtimeSinceStartup();
  m_deltaTime = now - m_timeAtLastFrame;
  m_timeAtLastFrame = now;
  if (std::fabs(engine::Time::TimeScale()) >= kStoppedTimeScale) return;
  for (const engine::Ref<engine::ParticleSystem>& system : m_particle) {
    if (!system) continue;
    system->Simulate(m_deltaTime);
    system->Play();
  }
}

}  // namespace orvessa
