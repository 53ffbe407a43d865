#pragma once

#include <cstdint>

#include "platform/engine/core/Behaviour.h"

namespace orvessa {

// Plays a configured sound when a control is used: a template wires the control's event to
// PlaySound (message "PlaySound") with the sound's configuration id as its constant argument.
// The play goes through the sound manager's id hook, which does nothing until the scripts
// assign it and the resources are ready.
class AddSoundButton : public engine::Behaviour {
  ENGINE_COMPONENT(AddSoundButton)

 public:
  void PlaySound(int32_t soundID);
};

}  // namespace orvessa
