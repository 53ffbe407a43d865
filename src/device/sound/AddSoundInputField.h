#pragma once

#include <cstdint>

#include "platform/engine/core/Behaviour.h"

namespace orvessa {

// The input field's kind of AddSoundButton: PlaySound (message "PlaySound", wired to one of the
// field's events with the configuration id) plays only while the input field on the same object
// is interactable (its own flag). Without an input field on the object nothing plays.
class AddSoundInputField : public engine::Behaviour {
  ENGINE_COMPONENT(AddSoundInputField)

 public:
  void PlaySound(int32_t soundID);
};

}  // namespace orvessa
