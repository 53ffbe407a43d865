#pragma once

#include <cstdint>

#include "platform/lua/LuaFunction.h"

namespace engine {
class AudioListener;
}  // namespace engine

namespace orvessa {

// The static sound manager: music, sound and voice channels. Here: its late per-frame duty,
// which the entry runs before the Lua tick, and the player's switches and volumes, which the
// user settings store. The manager holds no audio sources yet, so re-applying volumes and
// stopping or resuming a channel only change the switches and the stored volumes.
class SoundManager {
 public:
  SoundManager() = delete;

  // Advances fading audio sources in real time. The manager holds no sources yet.
  static void OnLateUpdate();

  // Set once the asset cache has read its bundle index, so sounds can load from its bundles.
  static inline bool IsResourceReady = false;

  // The music and sound-effect switches (both on at start).
  static inline bool isOpenMusic = true;
  static inline bool isOpenSound = true;
  // The global music volume and the global volume of sound effects and voices, 0..1. Writing
  // only stores the value; UpdateAllAudioSource hands it to the sources.
  static inline float volMusic = 1.0f;
  static inline float volSound = 1.0f;
  // Above 1 the manager writes its play and release debug lines (configuration key
  // "SFX_Log"); 0 at start.
  static inline int32_t DebugLog = 0;

  // The music switch on; the music channel's sources resume.
  static void OpenMusic();
  // The music switch off; the music channel's sources stop.
  static void CloseMusic();
  // The sound-effect switch on; sources already stopped stay stopped.
  static void OpenSound();
  // The sound-effect switch off; the sound channel's sources stop.
  static void CloseSound();
  // Re-applies the global volumes to every music, sound and voice source the manager holds.
  static void UpdateAllAudioSource();

  // Makes sure the manager knows an active audio listener: it keeps the one it knows while
  // that one is active, else takes the first active one, else (knowing none) the first one
  // in the loaded scenes, which it enables. Called after scene changes.
  static void ActiveAudioListener();
  // The listener the manager knows; null when none (or it was destroyed).
  static engine::AudioListener* Listener();
  // Releases the clips of the sound and voice channels and empties the clip cache. The
  // manager caches no clips yet, so there is nothing to release.
  static void ReleaseAllClip();

  // The scripts' sound hooks, called with a sound configuration id: what an id plays or stops is
  // the scripts' affair. Empty until the scripts assign them.
  static inline lua::LuaFunction OnPlaySound;
  static inline lua::LuaFunction OnStopSound;
  // Plays the configured sound through OnPlaySound once the resources are ready; nothing before
  // (nothing is kept for later) or without the hook.
  static void PlayeSoundByID(int32_t sfxID);
  // Stops it through OnStopSound, ready or not; nothing without the hook.
  static void StopSoundByID(int32_t sfxID);
  // Forgets the hooks (tests share one process).
  static void ResetStatics();
};

}  // namespace orvessa
