/*
 * Switches the particle systems and animators under an object to unscaled time on enable and back
 * on disable, both through UseUnscaledTime.
 */
#include "battle/CIndependentParticleSystem.h"

#include <memory>

#include "platform/engine/core/SceneObject.h"
#include "platform/engine/render/Animator.h"
#include "platform/engine/render/ParticleSystem.h"

namespace orvessa {

const engine::TypeInfo& CIndependentParticleSystem::StaticType() {
  static const engine::TypeInfo type("CIndependentParticleSystem", &engine::Behaviour::StaticType(),
                                     [] { return std::make_unique<CIndependentParticleSystem>(); });
  return type;
}

void CIndependentParticleSystem::OnEnable() {
  UseUnscaledTime(true);
}

void CIndependentParticleSystem::OnDisable() {
  // Sets normal time outright and does not restore earlier modes, so an animator that had another
  // mode ends on Normal.
  UseUnscaledTime(false);
}

void CIndependentParticleSystem::UseUnscaledTime(bool unscaled) const {
  const engine::SceneObject* object = GetSceneObject();
  // The search runs at the moment of the switch and includes inactive objects; children added
  // later keep their own mode until the next enable.
  for (engine::ParticleSystem* system :
       object->GetComponentsInChildren<engine::ParticleSystem>(true)) {
    system->SetUseUnscaledTime(unscaled);
  }
  const auto mode =
      unscaled ? engine::AnimatorUpdateMode::UnscaledTime : engine::AnimatorUpdateMode::Normal;
  for (engine::Animator* animator : object->GetComponentsInChildren<engine::Animator>(true)) {
    animator->SetUpdateMode(mode);
  }
}

}  // namespace orvessa
