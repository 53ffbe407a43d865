#pragma once

#include <string>

#include "platform/engine/core/Behaviour.h"

namespace engine {
class AudioClip;
}  // namespace engine

namespace orvessa {

// The volume reduction while a chosen clip plays, on the audio listener's object: the first
// group play of that clip lowers the sound manager's effect multiplier for the clip's length
// in game time, then puts it back to 1. One-shot: the scripts ask again for the next time.
class SoundController : public engine::Behaviour {
  ENGINE_COMPONENT(SoundController)

 public:
  // Called by a group play before its clip starts: for the chosen clip, lowers the effect
  // multiplier (refreshing the playing sources) until the clip's length has passed.
  void OnAudioClipBeforePlay(const std::string& name, engine::AudioClip* clip);
  // Chooses the clip path whose next group play lowers the others to `effectVol`; replaces an
  // earlier pending choice.
  void SetEffectVolReduction(const std::string& resetClip, float effectVol);

 protected:
  void OnTick() override;
  void OnDisable() override;

 private:
  // Multiplier back to 1, no reset time, no chosen clip.
  void Restore();

  std::string _effectResetClip;
  float _effectVolume = 1.0f;
  float _resetTime = 0.0f;
};

}  // namespace orvessa
