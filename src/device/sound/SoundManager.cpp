#include "device/sound/SoundManager.h"

#include <string>

#include <vector>

#include "platform/engine/audio/AudioListener.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Scene.h"
#include "platform/engine/core/SceneManager.h"
#include "platform/engine/core/SceneObject.h"

namespace orvessa {

void SoundManager::OnLateUpdate() {}

void SoundManager::OpenMusic() {
  isOpenMusic = true;
}

void SoundManager::CloseMusic() {
  isOpenMusic = false;
}

void SoundManager::OpenSound() {
  isOpenSound = true;
}

void SoundManager::CloseSound() {
  isOpenSound = false;
}

void SoundManager::UpdateAllAudioSource() {}

namespace {

engine::Ref<engine::AudioListener>& KnownListener() {
  static engine::Ref<engine::AudioListener> listener;
  return listener;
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

void SoundManager::ActiveAudioListener() {
  engine::Ref<engine::AudioListener>& known = KnownListener();
  if (known && known->IsEnabled() && known->GetSceneObject()->ActiveInHierarchy()) return;
  const std::vector<engine::AudioListener*> active = engine::AudioListener::AllListeners();
  if (!active.empty()) {
    known = active.front();
    return;
  }
  if (known) return;  // an inactive listener stays the known one
  if (engine::AudioListener* any = AnyListener()) {
    any->SetEnabled(true);
    known = any;
  }
}

engine::AudioListener* SoundManager::Listener() {
  return KnownListener().Get();
}

void SoundManager::ReleaseAllClip() {}

// A script error inside a hook is reported by the call layer; the caller carries on.
void SoundManager::PlayeSoundByID(int32_t sfxID) {
  if (!IsResourceReady || OnPlaySound.IsEmpty()) return;
  OnPlaySound.Call({lua::Value(sfxID)});
}

void SoundManager::StopSoundByID(int32_t sfxID) {
  if (OnStopSound.IsEmpty()) return;
  OnStopSound.Call({lua::Value(sfxID)});
}

// Operations whose bodies follow.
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
  return 1.0f;
}
void SoundManager::SetEffectAdditive(float) {}
bool SoundManager::GetActive(engine::Behaviour*) {
  return false;
}
engine::AudioSource* SoundManager::PlaySound(engine::AudioClip*, float, float, bool,
                                             const lua::LuaTable&, bool) {
  return nullptr;
}
void SoundManager::PlayMusic(engine::AudioClip*, float, float, bool) {}
void SoundManager::StopSound(engine::AudioSource*) {}
void SoundManager::OpenVoice() {
  isOpenVoice = true;
}
void SoundManager::CloseVoice() {
  isOpenVoice = false;
}
void SoundManager::ClearMusic() {}
void SoundManager::ClearSound() {}
void SoundManager::ClearVoice() {}
void SoundManager::PlaySound(const std::string&) {}
void SoundManager::PlayMusic(const std::string&, float) {}
void SoundManager::PlayMusic(const std::string&, float, int32_t, int32_t, int32_t, float, bool,
                             bool) {}
void SoundManager::PlaySound(const std::string&, float, int32_t, int32_t, int32_t, float, bool,
                             bool) {}
void SoundManager::PlayVoice(const std::string&, float, int32_t, int32_t, int32_t, float, bool,
                             bool) {}
void SoundManager::StopMusic(const std::string&) {}
void SoundManager::StopSound(const std::string&) {}
void SoundManager::StopVoice(const std::string&) {}
void SoundManager::LoadSound(const std::string&, const lua::LuaFunction&) {}
void SoundManager::Init() {}
void SoundManager::Request(const std::string&, const lua::LuaTable&) {}
void SoundManager::PlayeSoundByID(int32_t, bool, float, float, bool) {}
void SoundManager::PlayeSoundByType(EnumAudioCommonType) {}
void SoundManager::InitCommonAudioType(const lua::LuaTable&) {}
int32_t SoundManager::GetCommonAudioId(EnumAudioCommonType) {
  return 0;
}

void SoundManager::ResetStatics() {
  OnPlaySound = lua::LuaFunction();
  OnStopSound = lua::LuaFunction();
}

}  // namespace orvessa
