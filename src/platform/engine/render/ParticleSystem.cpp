/*
 * Registers the two particle components with their scene fields and moves the particle system's
 * clock. Each StaticType builds its description once, on the first call, and returns the same
 * object afterwards. Fields are bound through getter and setter pairs; the play state, the clock
 * and the clear count are not among them.
 */
#include "platform/engine/render/ParticleSystem.h"

#include <cmath>
#include <memory>

#include "platform/engine/core/SceneObject.h"
#include "platform/engine/serial/FieldBinding.h"

namespace engine {

const TypeInfo& ParticleSystemRenderer::StaticType() {
  static const TypeInfo type = [] {
    TypeInfo info("ParticleSystemRenderer", &Component::StaticType(),
                  [] { return std::make_unique<ParticleSystemRenderer>(); });
    info.AddField(MakeProperty("enabled", &ParticleSystemRenderer::IsEnabled,
                               &ParticleSystemRenderer::SetEnabled))
        .AddField(MakeProperty("sharedMaterial", &ParticleSystemRenderer::GetSharedMaterial,
                               &ParticleSystemRenderer::SetSharedMaterial))
        .AddField(MakeProperty("sortingOrder", &ParticleSystemRenderer::GetSortingOrder,
                               &ParticleSystemRenderer::SetSortingOrder));
    return info;
  }();
  return type;
}

const TypeInfo& ParticleSystem::StaticType() {
  static const TypeInfo type = [] {
    TypeInfo info("ParticleSystem", &Component::StaticType(),
                  [] { return std::make_unique<ParticleSystem>(); });
    info.AddField(MakeProperty("playOnAwake", &ParticleSystem::GetPlayOnAwake,
                               &ParticleSystem::SetPlayOnAwake))
        .AddField(MakeProperty("useUnscaledTime", &ParticleSystem::GetUseUnscaledTime,
                               &ParticleSystem::SetUseUnscaledTime))
        .AddField(
            MakeProperty("duration", &ParticleSystem::GetDuration, &ParticleSystem::SetDuration))
        .AddField(MakeProperty("startDelayMultiplier", &ParticleSystem::GetStartDelayMultiplier,
                               &ParticleSystem::SetStartDelayMultiplier))
        .AddField(MakeProperty("scalingMode", &ParticleSystem::GetScalingMode,
                               &ParticleSystem::SetScalingMode));
    return info;
  }();
  return type;
}

void ParticleSystem::Simulate(float seconds) {
  // Written as a negated comparison because NaN fails every ordering test and so is caught here;
  // positive infinity passes it and needs the second test.
  if (!(seconds >= 0.0f) || !std::isfinite(seconds)) return;
  // Adds whether or not the system plays: from 1.5, a step of 0.5 gives 2.0.
  time_ += seconds;
}

void ParticleSystem::SetTime(float seconds) {
  // A refused time leaves the clock as it was.
  if (!(seconds >= 0.0f) || !std::isfinite(seconds)) return;
  time_ = seconds;
}

ParticleSystemRenderer* ParticleSystem::GetRenderer() const {
  // Looked up anew on each call; no pointer to the renderer is kept.
  return GetComponent<ParticleSystemRenderer>();
}

}  // namespace engine
