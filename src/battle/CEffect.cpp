/*
 * Runs a particle effect from start to stop. Play, or OnEnable with playInEnabled set, leads to
 * BeginPlay, which starts the particle systems and fixes the stop time in lifeTime. OnTick
 * compares that time with the game clock and calls Stop, which clears the particles, deactivates
 * the object and then tells the handler. TweenMoveTo works apart from this cycle and shares just
 * playDuration with it.
 */
#include "battle/CEffect.h"

#include <memory>
#include <string>

#include "core/settings/TweenHelper.h"
#include "platform/engine/app/Debug.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/render/ParticleSystem.h"
#include "platform/engine/serial/FieldBinding.h"
#include "platform/engine/time/Time.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tweens.h"

namespace orvessa {

const engine::TypeInfo& CEffect::StaticType() {
  // Built once, on the first call, and shared by later ones.
  static const engine::TypeInfo type = [] {
    engine::TypeInfo info("CEffect", &engine::Behaviour::StaticType(),
                          [] { return std::make_unique<CEffect>(); });
    info.AddField(engine::MakeField("prefabName", &CEffect::prefabName))
        .AddField(engine::MakeField("playDuration", &CEffect::playDuration))
        .AddField(engine::MakeField("playInEnabled", &CEffect::playInEnabled));
    return info;
  }();
  return type;
}

template <class Action>
void CEffect::ForEachParticleSystem(Action action) const {
  // Every system found takes part, the last one included.
  for (engine::ParticleSystem* system :
       GetSceneObject()->GetComponentsInChildren<engine::ParticleSystem>(true)) {
    action(*system);
  }
}

void CEffect::Play() {
  GetSceneObject()->SetActive(true);
  BeginPlay();
}

void CEffect::BeginPlay() {
  ForEachParticleSystem([](engine::ParticleSystem& system) { system.Play(); });
  // Play begun at 12.0 with a playDuration of 3 stops on the first tick at or after 15.0.
  if (playDuration > 0.0f) lifeTime = engine::Time::TimeSeconds() + playDuration;
}

void CEffect::OnEnable() {
  tr = GetTransform();
  if (playInEnabled) BeginPlay();
}

void CEffect::OnTick() {
  if (lifeTime > 0.0f && lifeTime <= engine::Time::TimeSeconds()) Stop();
}

void CEffect::OnDestroy() {
  needDeleted = true;
}

void CEffect::Stop() {
  ForEachParticleSystem([](engine::ParticleSystem& system) {
    system.Stop();
    system.Clear();
  });
  GetSceneObject()->SetActive(false);
  // Comes last, so the handler finds the effect already cleared and inactive.
  if (onStopEvent) onStopEvent(*this);
}

void CEffect::ResetAll() {
  needDeleted = false;
  lifeTime = 0.0f;
  ForEachParticleSystem([](engine::ParticleSystem& system) { system.Clear(); });
}

void CEffect::TweenMoveTo(const engine::Vector3& endPosition, int32_t ease) {
  // Checked before the kill below, so a refused call leaves a running tween alone.
  if (!engine::tween::IsEase(ease)) {
    engine::Debug::LogWarning("CEffect.TweenMoveTo: unknown ease " + std::to_string(ease) + " on " +
                              GetName());
    return;
  }
  // The cached transform is set in OnEnable; before that the component is asked directly.
  engine::Transform* transform = tr ? tr.Get() : GetTransform();
  // The old tween has to go first, or two would write the position at once.
  engine::tween::Tweens::Kill(transform, false);
  // The tween may outlast the transform, so both lambdas hold this reference and test it before
  // use.
  const engine::Ref<engine::Transform> held(transform);
  auto move = engine::tween::Tweens::ToVector3(
      [held] { return held ? held->Position() : engine::Vector3{}; },
      [held](engine::Vector3 position) {
        if (held) held->SetPosition(position);
      },
      endPosition, playDuration);
  move->SetEase(static_cast<engine::tween::Ease>(ease));
  auto sequence = TweenHelper::GetSequence(transform, TweenHelper::ETweenType::ETT_Move);
  sequence->SetTarget(transform);
  sequence->Append(move);
}

}  // namespace orvessa
