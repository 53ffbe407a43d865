/*
 * Holds the single SoundState that the manager's static functions share, and implements the
 * switches, volumes, listener choice, group stops and clears over it. The state is built on the
 * first Sound() call and dropped by ResetSoundState, which also advances a generation number so
 * that work begun against the old state can tell it is outdated. Switches and volumes are statics
 * outside that state, so ResetStatics sets them back one by one. The music and sound volume
 * setters only store; UpdateAllAudioSource pushes the stored values to sources already playing.
 */
#include "device/sound/SoundManager.h"

#include <memory>
#include <vector>

#include "core/helper/Log.h"
#include "core/settings/SceneObjectExtensions.h"
#include "device/sound/SoundState.h"
#include "platform/engine/audio/AudioListener.h"
#include "platform/engine/audio/AudioSource.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Scene.h"
#include "platform/engine/core/SceneManager.h"
#include "platform/engine/core/SceneObject.h"

namespace orvessa {

namespace {

// Counts the resets of the sound state. The number lives apart from the state because it has to
// outlast it; kept inside, it would start again with each new state.
uint64_t& Generation() {
  static uint64_t generation = 0;
  return generation;
}

// Constant-initialised, so the accessor that every play goes through pays no guard.
constinit std::unique_ptr<SoundState> soundStateSlot;

std::unique_ptr<SoundState>& StateSlot() {
  return soundStateSlot;
}

// The first listener in the loaded scenes, active or not.
engine::AudioListener* AnyListener() {
  for (const engine::Scene& scene : engine::SceneManager::LoadedScenes()) {
    for (engine::SceneObject* root : scene.GetRootObjects()) {
      if (auto* listener = root->GetComponentInChildren<engine::AudioListener>(true)) {
        return listener;
      }
    }
  }
  return nullptr;
}

}  // namespace

SoundState& Sound() {
  std::unique_ptr<SoundState>& state = StateSlot();
  // Built on demand, so the first call after ResetSoundState gets a fresh state. A reference taken
  // before the reset must not be used after it.
  if (!state) state = std::make_unique<SoundState>();
  return *state;
}

void ResetSoundState() {
  StateSlot().reset();
  // A load callback that captured the earlier number now sees a mismatch and leaves its record
  // alone, since that record came from the pool of the destroyed state.
  ++Generation();
}

uint64_t SoundStateGeneration() {
  return Generation();
}

float SoundManager::MusicVolume() {
  return volMusic;
}

void SoundManager::SetMusicVolume(float volume) {
  volMusic = volume;
}

float SoundManager::SoundVolume() {
  return volSound;
}

void SoundManager::SetSoundVolume(float volume) {
  volSound = volume;
}

float SoundManager::EffectAdditive() {
  return Sound()._effectAdditive;
}

void SoundManager::SetEffectAdditive(float value) {
  SoundState& state = Sound();
  if (value == state._effectAdditive) return;
  state._effectAdditive = value;
  UpdateAllAudioSource();
}

bool SoundManager::GetActive(engine::Behaviour* behaviour) {
  // The null test has to come first, because every later test calls into the component.
  return behaviour != nullptr && !behaviour->IsDestroyPending() && behaviour->IsEnabled() &&
         behaviour->GetSceneObject()->ActiveInHierarchy();
}

void SoundManager::ActiveAudioListener() {
  SoundState& state = Sound();
  engine::Ref<engine::AudioListener>& known = state._listener;
  // A known listener that is merely inactive is replaced only when an active one turns up;
  // otherwise it stays known and is not enabled here.
  if (!known || !GetActive(known.Get())) {
    const std::vector<engine::AudioListener*> active = engine::AudioListener::AllListeners();
    if (!active.empty()) {
      known = active.front();
    } else if (!known) {
      if (engine::AudioListener* any = AnyListener()) {
        any->SetEnabled(true);
        known = any;
      }
    }
  }
  if (known) {
    // Runs even when the listener did not change, so the controller belongs to the object of the
    // listener known now.
    state._controller =
        SceneObjectExtensions::GetOrAddComponent<SoundController>(known->GetSceneObject());
  }
}

engine::AudioListener* SoundManager::Listener() {
  return Sound()._listener.Get();
}

void SoundManager::StopSound(engine::AudioSource* source) {
  if (source) source->Stop();
}

void SoundManager::OpenMusic() {
  isOpenMusic = true;
  for (engine::AudioSource* source : Sound()._musicGroup.NodeSources()) {
    if (source->Clip()) source->Play();
  }
}

void SoundManager::OpenSound() {
  isOpenSound = true;
}

void SoundManager::OpenVoice() {
  isOpenVoice = true;
}

namespace {

void StopGroup(const AudioSourceGroup& group) {
  for (engine::AudioSource* source : group.NodeSources()) source->Stop();
}

}  // namespace

void SoundManager::CloseMusic() {
  isOpenMusic = false;
  StopGroup(Sound()._musicGroup);
}

void SoundManager::CloseSound() {
  // A group sound asked for earlier carries the switch value read at that time, so this does not
  // alter a request still queued.
  isOpenSound = false;
  StopGroup(Sound()._soundGroup);
}

void SoundManager::CloseVoice() {
  isOpenVoice = false;
  StopGroup(Sound()._voiceGroup);
}

void SoundManager::ClearMusic() {
  Sound()._musicGroup.Clear();
}

void SoundManager::ClearSound() {
  if (DebugLog > 0) Log::Info("ClearSound");
  Sound()._soundGroup.Clear();
}

void SoundManager::ClearVoice() {
  if (DebugLog > 0) Log::Info("ClearVoice");
  Sound()._voiceGroup.Clear();
}

namespace {

// Playing entries that follow volume changes get `rate` × their requested volume (× their
// fade with `withFade`); entries whose source is gone are passed over.
void RefreshGroup(const AudioSourceGroup& group, float rate, bool withFade) {
  for (const auto& [type, entries] : group._sources) {
    for (const std::shared_ptr<AudioSourceData>& entry : entries) {
      engine::AudioSource* source = entry->_source.Get();
      if (!source || !entry->_isChangVolume || !source->IsPlaying()) continue;
      // With a requested volume of 0.8, a fade of 0.5 and a rate of 0.5 the source gets 0.2;
      // without the fade it gets 0.4.
      source->SetVolume(entry->_originVol * (withFade ? entry->_fade : 1.0f) * rate);
    }
  }
}

}  // namespace

void SoundManager::UpdateAllAudioSource() {
  SoundState& state = Sound();
  // Only music passes its fade, so a refresh in the middle of a fade-in keeps the level reached so
  // far instead of jumping to full volume.
  RefreshGroup(state._musicGroup, volMusic * state._effectAdditive, true);
  // Voices have a switch but no volume of their own; they follow volSound.
  const float soundRate = volSound * state._effectAdditive;
  RefreshGroup(state._soundGroup, soundRate, false);
  RefreshGroup(state._voiceGroup, soundRate, false);
}

void SoundManager::ResetStatics() {
  ResetSoundState();
  OnPlaySound = lua::LuaFunction();
  OnStopSound = lua::LuaFunction();
  IsInGuide = lua::LuaFunction();
  isInGuide = false;
  // Switches, volumes, debug level and fade time repeat the initialisers in SoundManager.h; a
  // default changed there has to be changed here too.
  isOpenMusic = isOpenSound = isOpenVoice = true;
  volMusic = volSound = 1.0f;
  DebugLog = 0;
  MusicFadeTimeDur = 2.0f;
  AudioSourceGroup::SfxTypeNum = 10;
}

}  // namespace orvessa
