#pragma once

#include <cstdint>

#include "platform/engine/core/Behaviour.h"

namespace orvessa {

// Plays a configured sound when a panel or effect opens and stops it (and plays a closing
// sound) when it closes, through the sound manager's id hooks. Opening is the component's
// enable (with its object or on its own), closing its disable; nothing is done on close while
// the application quits.
// Scene fields: the public fields below, by their names. A scene root's open sound is also the
// music the loading screen names for its scene.
class AddSoundUIAndEffect : public engine::Behaviour {
  ENGINE_COMPONENT(AddSoundUIAndEffect)

 public:
  // Play openSoundID (when not 0) on enable, with isChangVolume, volume, delay and
  // isLoopSound as the hook's values.
  bool isOpenPlay = false;
  int32_t openSoundID = 0;
  float volume = 1.0f;
  // Seconds.
  float delay = 0.0f;
  bool isLoopSound = false;
  // On disable, stop openSoundID, then play closeSoundID (when not 0).
  bool isClosePlay = false;
  int32_t closeSoundID = 0;
  // The open sound follows later volume changes.
  bool isChangVolume = true;

  // Stops the open sound ("$$ StopSfx Sound <id>, <path>" in the script log above sound
  // debug level 1), for scripts or animation events; its object and flags stay as they are.
  void StopSfx();

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace orvessa
