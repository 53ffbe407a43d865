/*
 * Lowers the effect volume while one chosen clip plays, then restores it. A script names the clip,
 * the group play reports each clip before it starts, and the tick restores the multiplier once the
 * clip's length has passed.
 */
#include "device/sound/SoundController.h"

#include <memory>
#include <string>

#include "device/sound/SoundManager.h"
#include "platform/engine/core/TypeRegistry.h"
#include "platform/engine/render/AudioClip.h"
#include "platform/engine/time/Time.h"

namespace orvessa {

const engine::TypeInfo& SoundController::StaticType() {
  static const engine::TypeInfo type = [] {
    return engine::TypeInfo("SoundController", &engine::Behaviour::StaticType(),
                            [] { return std::make_unique<SoundController>(); });
  }();
  return type;
}

void SoundController::OnAudioClipBeforePlay(const std::string& name, engine::AudioClip* clip) {
  if (!clip || name != _effectResetClip) return;
  SoundManager::SetEffectAdditive(_effectVolume);
  // The chosen name stays set until Restore, so a repeat extends the reduction: a 3-second clip
  // played at 10 and again at 12 ends it at 15, not 13.
  _resetTime = engine::Time::TimeSeconds() + clip->GetLength();
}

void SoundController::SetEffectVolReduction(const std::string& resetClip, float effectVol) {
  _effectResetClip = resetClip;
  _effectVolume = effectVol;
}

void SoundController::OnTick() {
  // Zero means no reduction is running.
  if (_resetTime > 0.0f && _resetTime <= engine::Time::TimeSeconds()) Restore();
}

void SoundController::OnDisable() {
  // A non-empty name covers both a waiting choice and a running reduction, and ticks cannot be
  // relied on to restore the volume after disabling.
  if (!_effectResetClip.empty()) Restore();
}

void SoundController::Restore() {
  SoundManager::SetEffectAdditive(1.0f);
  _resetTime = 0.0f;
  _effectResetClip.clear();
}

}  // namespace orvessa
