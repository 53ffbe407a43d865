#pragma once

#include "platform/engine/core/SceneObject.h"
#include "platform/engine/render/ParticleSystem.h"

namespace orvessa {

// The rules a particle skill's instance is measured and scaled by, shared by the skill manager
// and the skill behaviour. Only the particle systems and animators on active objects of the
// hierarchy count.

// Seconds the instance plays without a configured duration: its longest part plus 1, a part
// being a particle system (duration plus start-delay multiplier) or an animator with clips
// (the sum of its clip lengths); 2 when no part has a length above 0 (or `obj` is null).
float ParticleSkillPlayTime(const engine::SceneObject* obj);

// Switches every active particle system under `obj` whose scaling mode differs to `mode`.
void SetParticleScalingMode(const engine::SceneObject* obj, engine::ParticleSystemScalingMode mode);

}  // namespace orvessa
