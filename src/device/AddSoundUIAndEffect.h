#pragma once

#include "platform/engine/audio/AudioSource.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"

namespace orvessa {

// Plays a sound when it is enabled and another when it is disabled (with its object or on its
// own): the audio sources it is given, each from its start. A missing source plays nothing.
// Scene fields: "enableSound", "disableSound" (audio sources, none when left out).
class AddSoundUIAndEffect : public engine::Behaviour {
  ENGINE_COMPONENT(AddSoundUIAndEffect)

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Ref<engine::AudioSource> enableSound_;
  engine::Ref<engine::AudioSource> disableSound_;
};

}  // namespace orvessa
