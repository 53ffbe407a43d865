#pragma once

#include <string>

#include "platform/engine/core/Object.h"

namespace engine {

enum class AudioDataLoadState { Unloaded, Loading, Loaded, Failed };

// A sound as data: its sample count, channels and rate, hence its length. Headless there is
// nothing to play; audio sources use the length to know when a clip has ended.
class AudioClip : public Object {
 public:
  // `samples` counts sample frames (one value per channel each).
  AudioClip(std::string name, int samples, int channels, int frequency);

  // A clip in the current store; nullptr (logged) for a non-positive channel count or rate,
  // or without a store.
  static AudioClip* Create(std::string name, int samples, int channels, int frequency);

  // Seconds: samples / frequency.
  float GetLength() const;
  int GetSamples() const { return samples_; }
  int GetChannels() const { return channels_; }
  int GetFrequency() const { return frequency_; }

  // Clips from assets arrive with their data loaded.
  AudioDataLoadState GetLoadState() const { return loadState_; }
  bool LoadAudioData();
  bool UnloadAudioData();

  const char* TypeName() const override { return "AudioClip"; }

 private:
  int samples_;
  int channels_;
  int frequency_;
  AudioDataLoadState loadState_ = AudioDataLoadState::Loaded;
};

}  // namespace engine
