#include <cstdint>

#include "device/DeviceSubsystem.h"
#include "device/sound/SoundManager.h"
#include "platform/engine/audio/AudioListener.h"
#include "platform/lua/Lua.h"

namespace orvessa {

void RegisterSoundManager(lua::LuaState& state) {
  lua::ClassBinder<>(state, "SoundManager")
      .Static("OnLateUpdate", &SoundManager::OnLateUpdate)
      .StaticField(
          "IsResourceReady", [] { return SoundManager::IsResourceReady; },
          [](bool ready) { SoundManager::IsResourceReady = ready; })
      .StaticField(
          "isOpenMusic", [] { return SoundManager::isOpenMusic; },
          [](bool open) { SoundManager::isOpenMusic = open; })
      .StaticField(
          "isOpenSound", [] { return SoundManager::isOpenSound; },
          [](bool open) { SoundManager::isOpenSound = open; })
      .StaticField(
          "volMusic", [] { return SoundManager::volMusic; },
          [](float volume) { SoundManager::volMusic = volume; })
      .StaticField(
          "volSound", [] { return SoundManager::volSound; },
          [](float volume) { SoundManager::volSound = volume; })
      .StaticField(
          "DebugLog", [] { return SoundManager::DebugLog; },
          [](int32_t level) { SoundManager::DebugLog = level; })
      .Static("OpenMusic", &SoundManager::OpenMusic)
      .Static("CloseMusic", &SoundManager::CloseMusic)
      .Static("OpenSound", &SoundManager::OpenSound)
      .Static("CloseSound", &SoundManager::CloseSound)
      .Static("UpdateAllAudioSource", &SoundManager::UpdateAllAudioSource)
      .Static("ActiveAudioListener", &SoundManager::ActiveAudioListener)
      .Static("Listener", &SoundManager::Listener)
      .Static("ReleaseAllClip", &SoundManager::ReleaseAllClip)
      .StaticField(
          "OnPlaySound", [] { return lua::Value(SoundManager::OnPlaySound); },
          [](const lua::LuaFunction& hook) { SoundManager::OnPlaySound = hook; })
      .StaticField(
          "OnStopSound", [] { return lua::Value(SoundManager::OnStopSound); },
          [](const lua::LuaFunction& hook) { SoundManager::OnStopSound = hook; })
      .Static("PlayeSoundByID", &SoundManager::PlayeSoundByID)
      .Static("StopSoundByID", &SoundManager::StopSoundByID);
}

}  // namespace orvessa
