#pragma once

#include <cstdint>

#include "platform/engine/core/Behaviour.h"

namespace orvessa {

// The toggle's kind of AddSoundButton: PlaySound (message "PlaySound", wired to the toggle's
// value event with the configuration id) plays only while the toggle on the same object is on,
// so switching it off is silent. Without a toggle on the object nothing plays.
class AddSoundToggle : public engine::Behaviour {
  ENGINE_COMPONENT(AddSoundToggle)

 public:
  void PlaySound(int32_t soundID);
};

}  // namespace orvessa
