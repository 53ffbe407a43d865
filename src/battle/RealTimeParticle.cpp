#include "battle/RealTimeParticle.h"

#include <memory>

#include "platform/engine/core/SceneObject.h"
#include "platform/engine/render/ParticleSystem.h"
#include "platform/engine/time/Time.h"

namespace orvessa {

const engine::TypeInfo& RealTimeParticle::StaticType() {
  static const engine::TypeInfo type("RealTimeParticle", &engine::Behaviour::StaticType(),
                                     [] { return std::make_unique<RealTimeParticle>(); });
  return type;
}

void RealTimeParticle::OnTick() {
  if (engine::Time::TimeScale() == 1.0f) return;
  const float delta = engine::Time::UnscaledDeltaTime();
  for (engine::ParticleSystem* system :
       GetSceneObject()->GetComponentsInChildren<engine::ParticleSystem>()) {
    if (system->IsPlaying()) system->Simulate(delta);
  }
}

}  // namespace orvessa
