#pragma once

#include <vector>

#include "platform/engine/core/Behaviour.h"

namespace engine {

// The ears of the scene. Headless it only marks where sound would be heard; the master
// volume and the pause switch belong to the whole process, like the audio device they stand
// for, and outlive any player.
class AudioListener : public Behaviour {
  ENGINE_COMPONENT(AudioListener)

 public:
  // Master volume, 0..1 (clamped).
  static float Volume();
  static void SetVolume(float volume);
  // While set, no audio source moves its play position.
  static bool Paused();
  static void SetPaused(bool paused);

  // Enabled listeners on objects active in their hierarchy, in the order they were enabled.
  static std::vector<AudioListener*> AllListeners();
  // The first of them, or null; without building the list.
  static AudioListener* FirstListener();

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
