#pragma once

#include <cstdint>

#include "platform/engine/core/Behaviour.h"

namespace orvessa {

// The drop-down's kind of AddSoundButton: PlaySound (message "PlaySound", wired to the
// drop-down's value event with the configuration id) plays only while the drop-down on the same
// object is interactable (its own flag), so a change made by code to a locked one is silent.
// Without a drop-down on the object nothing plays.
class AddSoundDropdown : public engine::Behaviour {
  ENGINE_COMPONENT(AddSoundDropdown)

 public:
  void PlaySound(int32_t soundID);
};

}  // namespace orvessa
