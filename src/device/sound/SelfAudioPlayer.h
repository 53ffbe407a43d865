#pragma once

#include <memory>
#include <string>

#include "platform/engine/core/Behaviour.h"

namespace engine::tween {
class Sequence;
}

namespace orvessa {

// The start-up music player: plays one clip of the built-in resources folder on the audio
// source of its own object and fades it out when the game has started.
// Scene fields: "audioPath" (the clip's resources path), "destroyOnStop" (default true).
class SelfAudioPlayer : public engine::Behaviour {
  ENGINE_COMPONENT(SelfAudioPlayer)

 public:
  static constexpr float FadeOutSeconds = 0.5f;

  std::string audioPath;
  bool destroyOnStop = true;

  // Loads the clip and plays it on the object's audio source with the source's own volume.
  // A missing clip or audio source: one warning and nothing plays.
  void PlaySound();
  // Fades the source from full volume to silence over FadeOutSeconds, linear, on a sequence
  // under the id of the transform's moves (TweenHelper, ETT_Move); then stops it, clears its
  // clip and, with destroyOnStop, kills every tween whose target is the transform and destroys
  // the object. A new fade replaces one still running. No audio source on the object: one
  // warning and nothing more.
  void StopSound();

 private:
  std::shared_ptr<engine::tween::Sequence> fade_;
};

}  // namespace orvessa
