#pragma once

#include <cstdint>
#include <string>

#include "device/sound/EnumAudioCommonType.h"
#include "platform/lua/LuaFunction.h"
#include "platform/lua/LuaTable.h"

namespace engine {
class AudioClip;
class AudioListener;
class AudioSource;
class Behaviour;
}  // namespace engine

namespace orvessa {

// The static sound manager: music, sound effects and voice. Three groups of pooled audio
// sources hang under the scene's active audio listener (children "music", "sound", "voice");
// clips load by asset path through the asset cache and stay in a clip cache until the next
// scene unload after their release time. The scripts ask for plays and stops by path: each ask
// takes a request id at once and, once its clip is at hand, waits in a queue that the core's
// late tick runs in id order (OnLateUpdate), which also fades music in and reports the end of
// non-looping music. Main thread only.
class SoundManager {
 public:
  SoundManager() = delete;

  // --- switches, volumes and flags ---

  // The music, sound-effect and voice switches (all on at start). Assigning only stores the
  // value; the Open and Close operations also start or stop sources.
  static inline bool isOpenMusic = true;
  static inline bool isOpenSound = true;
  static inline bool isOpenVoice = true;
  // The global music volume and the global volume of sound effects and voices, 0..1. Writing
  // only stores the value; UpdateAllAudioSource hands it to the sources.
  static inline float volMusic = 1.0f;
  static inline float volSound = 1.0f;
  // The same volumes under their other names.
  static float MusicVolume();
  static void SetMusicVolume(float volume);
  static float SoundVolume();
  static void SetSoundVolume(float volume);
  // The effect multiplier of refreshes and of the music fade pass; a new value refreshes every
  // source that follows volume changes, an equal one does nothing.
  static float EffectAdditive();
  static void SetEffectAdditive(float value);

  // Set once the asset cache has read its bundle index, so sounds can load from its bundles;
  // gates PlayeSoundByID.
  static inline bool IsResourceReady = false;
  // Above 0, 1 or 2 the manager writes more debug lines (configuration key "SFX_Log"); 0 at
  // start.
  static inline int32_t DebugLog = 0;
  // Seconds of real time over which a music clip named by "SetSfxFade" fades in.
  static inline float MusicFadeTimeDur = 2.0f;
  // Kept for the scripts; the engine side does not use them.
  static inline lua::LuaFunction IsInGuide;
  static inline bool isInGuide = false;

  // --- the listener ---

  // True when the component exists, is enabled and its object is active in the hierarchy.
  static bool GetActive(engine::Behaviour* behaviour);
  // Makes sure the manager knows an active audio listener: it keeps the one it knows while
  // that one is active, else takes the first active one, else (knowing none) the first one in
  // the loaded scenes, which it enables. Then the listener's object gets a SoundController.
  // Called after scene changes.
  static void ActiveAudioListener();
  // The listener the manager knows; null when none (or it was destroyed).
  static engine::AudioListener* Listener();

  // --- plays of a clip at hand ---

  // Plays `clip` on the listener's child "sound" ("battleSound" with `isBattle`) at the sound
  // volume × `volume`, reusing the source that holds the same clip (restarting it) or an idle
  // one. Null without a clip, at a volume of 0.01 or less, or without a usable listener. The
  // time-scale flag and the table are accepted and not used.
  static engine::AudioSource* PlaySound(engine::AudioClip* clip, float volume, float pitch,
                                        bool ignorTimeScale, const lua::LuaTable& luaTable,
                                        bool isBattle);
  // Replaces the listener's child "music" by a new one that loops `clip` at the music volume ×
  // `volume`. Nothing without a clip, at a volume of 0.01 or less, or without a listener.
  static void PlayMusic(engine::AudioClip* clip, float volume, float pitch, bool ignorTimeScale);
  // Stops that audio source.
  static void StopSound(engine::AudioSource* source);

  // --- switches and clears ---

  // The music switch on; every source of the music group starts with the clip it holds.
  static void OpenMusic();
  // The sound-effect or voice switch on; nothing restarts.
  static void OpenSound();
  static void OpenVoice();
  // The switch off; every source of that group stops.
  static void CloseMusic();
  static void CloseSound();
  static void CloseVoice();
  // Destroys the group's node with all its sources; the next play makes a new one.
  static void ClearMusic();
  static void ClearSound();
  static void ClearVoice();
  // Re-applies the global volumes and the effect multiplier to every playing source that
  // follows volume changes.
  static void UpdateAllAudioSource();
  // Clears the clips of the sound and voice groups (silencing them), empties the map of their
  // clips and releases every cached clip not played within its release time. Called after
  // every scene unload.
  static void ReleaseAllClip();

  // --- requests by asset path (queued, run by OnLateUpdate in id order) ---

  // One-clip sound play at volume 1; nothing with the sound switch off.
  static void PlaySound(const std::string& sound);
  // One-clip music play at volume 1 after `delay` seconds of real time; nothing with the music
  // switch off.
  static void PlayMusic(const std::string& music, float delay);
  // Group plays: `sfxType` 0..SfxTypeNum − 1 picks the pool of at most `maxNum` sources, a play
  // within `interval` ms of game time of the type's last one is dropped, `volume` is
  // multiplied by the channel's volume now and again when the source plays, `isChangVolume`
  // makes the source follow later volume changes. The music play uses the music switch at the
  // time it runs; the sound and voice plays the switch at the time of the ask.
  static void PlayMusic(const std::string& music, float delay, int32_t sfxType, int32_t maxNum,
                        int32_t interval, float volume, bool isChangVolume, bool isLoop);
  static void PlaySound(const std::string& sound, float delay, int32_t sfxType, int32_t maxNum,
                        int32_t interval, float volume, bool isChangVolume, bool isLoop);
  static void PlayVoice(const std::string& voice, float delay, int32_t sfxType, int32_t maxNum,
                        int32_t interval, float volume, bool isChangVolume, bool isLoop);
  // Stops every playing source of that group holding the clip; nothing while the group has no
  // node.
  static void StopMusic(const std::string& music);
  static void StopSound(const std::string& sound);
  static void StopVoice(const std::string& voice);
  // Loads the clip through the clip cache and calls `onloaded` with it, or with no arguments
  // when the load failed.
  static void LoadSound(const std::string& sound, const lua::LuaFunction& onloaded);
  // Runs the queue once per frame, from the core's late tick before the Lua tick: the music
  // fade and end pass, the delayed requests that are due, then every queued request in id
  // order.
  static void OnLateUpdate();

  // --- named requests ---

  // Registers "EffectVolReduction", "SfxTypeNum" and "SetSfxFade"; a second call fails on the
  // first name, which is already registered.
  static void Init();
  // Runs the request registered under `name` with (name, param); an unknown name does nothing.
  static void Request(const std::string& name, const lua::LuaTable& param);

  // --- sounds by configuration id, through the scripts' hooks ---

  // The scripts' sound hooks, called with a sound configuration id: what an id plays or stops is
  // the scripts' affair. Empty until the scripts assign them.
  static inline lua::LuaFunction OnPlaySound;
  static inline lua::LuaFunction OnStopSound;
  // Calls OnPlaySound (sfxID) once the resources are ready; nothing before (nothing is kept
  // for later) or without the hook.
  static void PlayeSoundByID(int32_t sfxID);
  // The same with the five values (sfxID, isChangVolume, volume, delay, isLoop).
  static void PlayeSoundByID(int32_t sfxID, bool isChangVolume, float volume, float delay,
                             bool isLoop);
  // Calls OnStopSound (sfxID), ready or not; nothing without the hook.
  static void StopSoundByID(int32_t sfxID);
  // Calls OnPlaySound with the id mapped to the kind, ready or not; nothing for an unmapped
  // kind or without the hook.
  static void PlayeSoundByType(EnumAudioCommonType audioCommonType);
  // Maps common kinds to ids from a table of {enumId=, audioCfgId=} tables; kinds outside
  // 0..16 are skipped, a kind mapped already is an error for the call.
  static void InitCommonAudioType(const lua::LuaTable& luaTable);
  // The id mapped to the kind, or 0.
  static int32_t GetCommonAudioId(EnumAudioCommonType audioCommonType);

  // Forgets every source, clip, request, hook and setting (tests share one process).
  static void ResetStatics();
};

}  // namespace orvessa
