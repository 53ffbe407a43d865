/*
 * Keeps one process-wide list of enabled listeners, in enable order, next to the master volume and
 * the pause flag. OnEnable and OnDisable edit the list through Forget, and the queries walk it,
 * passing over references whose listener is gone. The pause flag is read by AudioSource::CatchUp,
 * which then lets the time go by unplayed.
 */
#include "platform/engine/audio/AudioListener.h"

#include <algorithm>

#include "platform/engine/core/Ref.h"
#include "platform/engine/math/Mathf.h"

namespace engine {

namespace {

float g_volume = 1.0f;
bool g_paused = false;

std::vector<Ref<AudioListener>>& Enabled() {
  static std::vector<Ref<AudioListener>> listeners;
  return listeners;
}

// Sweeps out empty references as well, so destroyed listeners do not pile up in the list.
void Forget(const AudioListener* listener) {
  auto& listeners = Enabled();
  listeners.erase(std::remove_if(listeners.begin(), listeners.end(),
                                 [listener](const Ref<AudioListener>& ref) {
                                   return !ref || ref.Get() == listener;
                                 }),
                  listeners.end());
}

}  // namespace

const TypeInfo& AudioListener::StaticType() {
  static const TypeInfo type("AudioListener", &Behaviour::StaticType(),
                             [] { return std::make_unique<AudioListener>(); });
  return type;
}

float AudioListener::Volume() {
  return g_volume;
}

void AudioListener::SetVolume(float volume) {
  g_volume = Mathf::Clamp01(volume);
}

bool AudioListener::Paused() {
  return g_paused;
}

void AudioListener::SetPaused(bool paused) {
  g_paused = paused;
}

std::vector<AudioListener*> AudioListener::AllListeners() {
  std::vector<AudioListener*> all;
  for (const Ref<AudioListener>& ref : Enabled()) {
    if (ref) all.push_back(ref.Get());
  }
  return all;
}

AudioListener* AudioListener::FirstListener() {
  for (const Ref<AudioListener>& ref : Enabled()) {
    if (ref) return ref.Get();
  }
  return nullptr;
}

void AudioListener::OnEnable() {
  // Removing first keeps a single entry per listener; enabling again moves it to the end.
  Forget(this);
  Enabled().emplace_back(this);
}

void AudioListener::OnDisable() {
  Forget(this);
}

}  // namespace engine
