#pragma once

#include "platform/engine/audio/AudioSource.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"

namespace orvessa {

// Plays a sound when it is enabled and another when it is disabled (with its object or on its
// own): the audio sources it is given, each from its start. A missing source plays nothing.
// Scene fields: "enableSound", "disableSound" (audio sources, none when left out),
// "isOpenPlay" and "openSoundID" (a scene root's music when its scene is activated).
class AddSoundUIAndEffect : public engine::Behaviour {
  ENGINE_COMPONENT(AddSoundUIAndEffect)

 public:
  // Whether the object names a sound to play when it opens, and that sound's id.
  bool isOpenPlay = false;
  int openSoundID = 0;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Ref<engine::AudioSource> enableSound_;
  engine::Ref<engine::AudioSource> disableSound_;
};

}  // namespace orvessa
