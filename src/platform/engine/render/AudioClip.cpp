/*
 * Holds a sound's figures and a load state. Create checks the figures and needs a current store to
 * make the clip in; the constructor checks nothing. Loading and unloading only switch the state.
 */
#include "platform/engine/render/AudioClip.h"

#include "platform/engine/app/Debug.h"
#include "platform/engine/core/ObjectStore.h"

namespace engine {

AudioClip::AudioClip(std::string name, int samples, int channels, int frequency)
    : Object(std::move(name)), samples_(samples), channels_(channels), frequency_(frequency) {}

AudioClip* AudioClip::Create(std::string name, int samples, int channels, int frequency) {
  ObjectStore* store = ObjectStore::Current();
  // Zero samples pass and give a clip of length 0.
  if (samples < 0 || channels <= 0 || frequency <= 0 || !store) {
    Debug::LogError("AudioClip.Create: cannot make clip '" + name + "' with " +
                    std::to_string(samples) + " samples, " + std::to_string(channels) +
                    " channels at " + std::to_string(frequency) + " Hz");
    return nullptr;
  }
  return store->Create<AudioClip>(std::move(name), samples, channels, frequency);
}

float AudioClip::GetLength() const {
  // Divides in double because a float holds whole numbers exactly only up to 16777216; 66150
  // samples at 44100 Hz give 1.5.
  return frequency_ > 0 ? static_cast<float>(static_cast<double>(samples_) / frequency_) : 0.0f;
}

bool AudioClip::LoadAudioData() {
  loadState_ = AudioDataLoadState::Loaded;
  return true;
}

bool AudioClip::UnloadAudioData() {
  loadState_ = AudioDataLoadState::Unloaded;
  return true;
}

}  // namespace engine
