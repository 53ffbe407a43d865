/*
 * Measures how long an effect object plays and sets the scaling mode of its particle systems; the
 * two functions share no state and search the hierarchy anew on each call.
 */
#include "battle/ParticleSkillParts.h"

#include <vector>

#include "platform/engine/render/Animator.h"

namespace orvessa {

float ParticleSkillPlayTime(const engine::SceneObject* obj) {
  float longest = -1.0f;
  if (obj != nullptr) {
    for (const engine::ParticleSystem* system :
         obj->GetComponentsInChildren<engine::ParticleSystem>()) {
      const float length = system->GetDuration() + system->GetStartDelayMultiplier();
      if (longest <= length) longest = length;
    }
    for (const engine::Animator* animator : obj->GetComponentsInChildren<engine::Animator>()) {
      if (!animator->HasController() || animator->GetClips().empty()) continue;
      float length = 0.0f;
      // Clips add up as if played in turn. A system with duration 1.5 and multiplier 0.5 gives
      // 2.0, an animator with clips of 1.0 and 2.0 gives 3.0, so the function returns 4.0.
      for (const engine::Animator::Clip& clip : animator->GetClips()) length += clip.length;
      if (longest <= length) longest = length;
    }
  }
  // No part with a length: a fixed two seconds; otherwise one second to let the last
  // particles fade.
  if (longest <= 0.0f) return 2.0f;
  return longest + 1.0f;
}

void SetParticleScalingMode(const engine::SceneObject* obj,
                            engine::ParticleSystemScalingMode mode) {
  if (obj == nullptr) return;
  for (engine::ParticleSystem* system : obj->GetComponentsInChildren<engine::ParticleSystem>()) {
    if (system->GetScalingMode() != mode) system->SetScalingMode(mode);
  }
}

}  // namespace orvessa
