/*
 * Turns asks by asset path into pooled records that run on the late tick. An ask takes its id at
 * once, then gets its clip from a map, the clip cache or a load that calls back; only then does
 * the record join the run queue or the delayed queue. OnLateUpdate advances the music fades, moves
 * due records over, sorts by id and runs them, so asks ready in the same frame run in the order
 * they were made. Named requests and sounds by configuration id are handled here too, without the
 * queue.
 */
#include <algorithm>
#include <cstdint>
#include <exception>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/helper/Log.h"
#include "core/helper/TextFormat.h"
#include "core/lua/KEGUITools.h"
#include "device/sound/AudioRequestData.h"
#include "device/sound/SoundController.h"
#include "device/sound/SoundManager.h"
#include "device/sound/SoundState.h"
#include "platform/engine/app/Debug.h"
#include "platform/engine/audio/AudioSource.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/render/AudioClip.h"
#include "platform/engine/time/Time.h"
#include "platform/lua/Value.h"

namespace orvessa {

namespace {

// Only these kinds are announced to the SoundController before they run; one-clip plays and stops
// are not.
bool IsGroupPlay(AudioRequestKind kind) {
  return kind == AudioRequestKind::GroupMusic || kind == AudioRequestKind::GroupSound ||
         kind == AudioRequestKind::GroupVoice;
}

// Puts a record whose clip is at hand into the run queue, or the delayed queue for `delay` > 0.
void Enqueue(AudioRequestData* record, engine::AudioClip* clip, float delay) {
  SoundState& state = Sound();
  // Held as a Ref because the record may wait across frames; a clip destroyed in the meantime then
  // reads as null when the record runs.
  record->clip = engine::Ref<engine::AudioClip>(clip);
  if (delay > 0.0f) {
    // The delay counts from the moment the clip is at hand, not from the ask: a clip that arrives
    // at 12.0 s with a delay of 1.5 is due at 13.5. Real time keeps it independent of the game's
    // time scale.
    record->callTime = engine::Time::RealtimeSinceStartup() + delay;
    state._requestDelayQueue.push_back(record);
  } else {
    // Records are reused, so a due time left from an earlier use has to be cleared.
    record->callTime = 0.0f;
    state._requestQueue.push_back(record);
  }
}

// Takes the request id, writes the push line and gets the clip: from the map of sound and
// voice clips for their group plays, else through the clip cache; a failed load drops the ask.
void Ask(AudioRequestData* record, bool isPlay, float delay, bool logByFramework) {
  SoundState& state = Sound();
  // Taken before the clip is looked up, so a slow load does not cost this ask its place among the
  // others that run in the same pass.
  record->id = state._requestID++;
  // Assigned rather than appended, since a pooled record may still hold the text of its last use.
  record->tip.assign(isPlay ? "p:" : "s:");
  record->tip.append(record->path);
  if (SoundManager::DebugLog > 2) {
    if (logByFramework) {
      Log::Info("Sfx Push {0}, {1}", record->id, record->tip);
    } else {
      KEGUITools::LuaLog(Format("Sfx Push {0}, {1}", record->id, record->tip));
    }
  }
  // Warned about at any debug level, because UpdateAllAudioSource skips a source that does not
  // follow volume changes.
  if (record->kind == AudioRequestKind::GroupMusic && !record->isChangVolume) {
    KEGUITools::LuaWarning(Format("Sfx Push {0}, {1}", record->id, record->tip));
  }
  // One-clip plays, music and stops, even stops of sounds and voices, do not look in the map and
  // go straight to the clip cache.
  const bool mapped =
      record->kind == AudioRequestKind::GroupSound || record->kind == AudioRequestKind::GroupVoice;
  if (mapped) {
    auto hit = state._audioMap.find(record->path);
    // An entry whose clip has been destroyed counts as a miss; the newly found clip replaces it
    // when the record runs.
    if (hit != state._audioMap.end() && hit->second) {
      Enqueue(record, hit->second.Get(), delay);
      return;
    }
    // Tells RunRequest to store the clip in the map. Storing it there and not here means that a
    // failed load leaves no entry.
    record->remember = true;
  }
  if (engine::AudioClip* cached = CachedClip(isPlay, record->path)) {
    Enqueue(record, cached, delay);
    return;
  }
  // The load may finish after the sound state was reset, when the record and its pool are gone.
  // The callback therefore compares numbers before it touches either.
  const uint64_t generation = SoundStateGeneration();
  LoadFromCache(isPlay, record->path,
                [record, delay, generation](bool ok, engine::AudioClip* clip) {
                  if (generation != SoundStateGeneration()) return;
                  if (ok) {
                    Enqueue(record, clip, delay);
                  } else {
                    // A record goes back to the pool in one of two places: here when its load
                    // failed, or in OnLateUpdate after it ran. It must not be used after that.
                    Sound().requestPool.ReturnPool(record);
                  }
                });
}

// Draws a record from the pool and sets only what every kind needs. Other fields may hold values
// of an earlier use, so a group play writes all of its own and the remaining kinds must not rely
// on them. `remember` is cleared here because Ask only ever sets it to true.
AudioRequestData* NewRequest(AudioRequestKind kind, const std::string& path) {
  AudioRequestData* record = Sound().requestPool.NewByPool();
  record->kind = kind;
  record->path.assign(path);
  record->remember = false;
  return record;
}

void AskGroupPlay(AudioRequestKind kind, const std::string& path, float delay, int32_t sfxType,
                  int32_t maxNum, int32_t interval, float volume, bool isChangVolume, bool isLoop,
                  bool isOpen) {
  // Refused before an id is taken: the type indexes the throttle table and a pool of no
  // sources can play nothing.
  if (sfxType < 0 || sfxType >= AudioSourceGroup::SfxTypeNum || maxNum < 1) {
    // With ten types, 0 to 9 pass and 10 is refused. The caller gets no error, just this warning.
    engine::Debug::LogWarning(
        Format("SoundManager: sound type {0} (0..{1}) or pool size {2} "
               "refused for {3}\n",
               sfxType, AudioSourceGroup::SfxTypeNum - 1, maxNum, path));
    return;
  }
  AudioRequestData* record = NewRequest(kind, path);
  record->sfxType = sfxType;
  record->maxNum = maxNum;
  record->interval = interval;
  record->volume = volume;
  record->isChangVolume = isChangVolume;
  record->isLoop = isLoop;
  record->isOpen = isOpen;
  Ask(record, true, delay, false);
}

void AskStop(AudioRequestKind kind, const AudioSourceGroup& group, const std::string& path,
             bool logByFramework) {
  // A group without a node has no sources to stop, so the return also spares an id and a possible
  // load of the clip.
  if (!group._node) return;
  // A stop has no delay but takes an id like a play, so within one pass it runs after the plays
  // asked for before it.
  Ask(NewRequest(kind, path), false, 0.0f, logByFramework);
}

void RunRequest(const AudioRequestData& record) {
  SoundState& state = Sound();
  engine::AudioClip* clip = record.clip.Get();
  // The switch is handed to PlayBaseSound only afterwards, so the controller hears of a group play
  // even when its switch is off.
  if (IsGroupPlay(record.kind) && state._controller) {
    state._controller->OnAudioClipBeforePlay(record.path, clip);
  }
  switch (record.kind) {
    case AudioRequestKind::OneClipSound:
      SoundManager::PlaySound(clip, 1.0f, 1.0f, false, lua::LuaTable(), false);
      break;
    case AudioRequestKind::OneClipMusic:
      SoundManager::PlayMusic(clip, 1.0f, 1.0f, false);
      break;
    case AudioRequestKind::GroupMusic:
      // Music reads its switch and volume now, at run time: a requested 0.5 with a music volume of
      // 0.8 is passed on as 0.4. Sounds and voices had the sound volume multiplied in at the ask
      // and pass their stored value.
      PlayBaseSound(clip, SoundManager::isOpenMusic, record.isLoop, record.isChangVolume,
                    record.sfxType, record.maxNum, state._musicGroup, "music",
                    record.volume * SoundManager::MusicVolume(), 1.0f, record.interval, true);
      break;
    case AudioRequestKind::GroupSound:
    case AudioRequestKind::GroupVoice: {
      const bool voice = record.kind == AudioRequestKind::GroupVoice;
      if (record.remember && clip) state._audioMap[record.path] = record.clip;
      PlayBaseSound(clip, record.isOpen, record.isLoop, record.isChangVolume, record.sfxType,
                    record.maxNum, voice ? state._voiceGroup : state._soundGroup,
                    voice ? "voice" : "sound", record.volume, 1.0f, record.interval, false);
      break;
    }
    case AudioRequestKind::StopMusic:
      state._musicGroup.StopClip(clip);
      break;
    case AudioRequestKind::StopSound:
      state._soundGroup.StopClip(clip);
      break;
    case AudioRequestKind::StopVoice:
      state._voiceGroup.StopClip(clip);
      break;
    case AudioRequestKind::None:
      break;
  }
}

// The music fade and end pass over the watched entries.
void FadePass(SoundState& state) {
  const float rate = SoundManager::volMusic * state._effectAdditive;
  const float now = engine::Time::RealtimeSinceStartup();
  for (const std::shared_ptr<AudioSourceData>& owned : state._fadeingQueue) {
    AudioSourceData& entry = *owned;
    engine::AudioSource* source = entry._source.Get();
    if (!source) {
      // Collected and not erased on the spot, because erasing would upset the loop over the same
      // queue; the sweep after the loop takes the entries out.
      state._removed.push_back(&entry);
      continue;
    }
    // An end time above 0 means that a fade is under way. Once it is over the field goes back to 0
    // and this pass stops writing the volume.
    if (entry._fadeEndTime > 0.0f) {
      if (entry._fadeEndTime <= now) {
        entry._fade = 1.0f;
        entry._fadeEndTime = 0.0f;
      } else {
        // With a fade time of 2 s and 0.5 s left the factor is 1 - 0.5 / 2 = 0.75. Reaching the
        // end sets exactly 1 in the branch above, so no rest of the fade remains.
        entry._fade = 1.0f - (entry._fadeEndTime - now) / SoundManager::MusicFadeTimeDur;
      }
      source->SetVolume(rate * entry._originVol * entry._fade);
    }
    engine::AudioClip* clip = source->Clip().Get();
    const float length = clip ? clip->GetLength() : 0.0f;
    // A start time of 0 turns the end report off. Otherwise the end is judged by real time since
    // the start: music begun at 100 s with a 30 s clip is reported in the first pass at 130 s or
    // later. Without a clip the length counts as 0.
    if (entry._start > 0.0f && now - entry._start >= length) {
      const std::string clipName = clip ? clip->GetName() : std::string();
      KEGUITools::EmitEvent3("EVT.World.OnEndPlayBGM", lua::Value(clipName), lua::Value(),
                             lua::Value());
      if (SoundManager::DebugLog > 1) {
        engine::Debug::Log(Format("-- Play music end, len:{0} name:{1} clip:{2} \n", length,
                                  source->GetSceneObject()->GetName(), clipName));
      }
      state._removed.push_back(&entry);
    } else if (!source->IsPlaying()) {
      // Music that stopped before its end leaves the watch without the end event, and its start
      // time is cleared.
      entry._start = 0.0f;
      state._removed.push_back(&entry);
      if (SoundManager::DebugLog > 1) {
        engine::Debug::Log(Format("-- Play music not isPlaying, len:{0} name:{1} clip:{2} \n",
                                  length, source->GetSceneObject()->GetName(),
                                  clip ? clip->GetName() : std::string()));
      }
    }
  }
  if (state._removed.empty()) return;
  // `_removed` holds bare pointers to entries that this sweep may destroy, so they are only
  // compared by address and the list is emptied right after.
  std::erase_if(state._fadeingQueue, [&](const std::shared_ptr<AudioSourceData>& owned) {
    return std::find(state._removed.begin(), state._removed.end(), owned.get()) !=
           state._removed.end();
  });
  state._removed.clear();
}

}  // namespace

void SoundManager::PlaySound(const std::string& sound) {
  // With the switch off no record is drawn, no id is taken and no clip is loaded.
  if (!isOpenSound) return;
  Ask(NewRequest(AudioRequestKind::OneClipSound, sound), true, 0.0f, true);
}

void SoundManager::PlayMusic(const std::string& music, float delay) {
  if (!isOpenMusic) return;
  Ask(NewRequest(AudioRequestKind::OneClipMusic, music), true, delay, false);
}

void SoundManager::PlayMusic(const std::string& music, float delay, int32_t sfxType, int32_t maxNum,
                             int32_t interval, float volume, bool isChangVolume, bool isLoop) {
  // The final `false` has no effect for music, because RunRequest reads isOpenMusic itself when
  // the record runs.
  AskGroupPlay(AudioRequestKind::GroupMusic, music, delay, sfxType, maxNum, interval, volume,
               isChangVolume, isLoop, false);
}

void SoundManager::PlaySound(const std::string& sound, float delay, int32_t sfxType, int32_t maxNum,
                             int32_t interval, float volume, bool isChangVolume, bool isLoop) {
  // Volume and switch are fixed into the record here: with a sound volume of 0.5 a requested 0.8
  // is stored as 0.4, and later changes do not alter the record.
  AskGroupPlay(AudioRequestKind::GroupSound, sound, delay, sfxType, maxNum, interval,
               volume * SoundVolume(), isChangVolume, isLoop, isOpenSound);
}

void SoundManager::PlayVoice(const std::string& voice, float delay, int32_t sfxType, int32_t maxNum,
                             int32_t interval, float volume, bool isChangVolume, bool isLoop) {
  // Voices have their own switch but share the sound volume.
  AskGroupPlay(AudioRequestKind::GroupVoice, voice, delay, sfxType, maxNum, interval,
               volume * SoundVolume(), isChangVolume, isLoop, isOpenVoice);
}

void SoundManager::StopMusic(const std::string& music) {
  // The final `true` only picks which logger writes the push line at a debug level above 2.
  AskStop(AudioRequestKind::StopMusic, Sound()._musicGroup, music, true);
}

void SoundManager::StopSound(const std::string& sound) {
  AskStop(AudioRequestKind::StopSound, Sound()._soundGroup, sound, false);
}

void SoundManager::StopVoice(const std::string& voice) {
  AskStop(AudioRequestKind::StopVoice, Sound()._voiceGroup, voice, true);
}

void SoundManager::LoadSound(const std::string& sound, const lua::LuaFunction& onloaded) {
  // The hook is captured by value, since the load may finish when the caller's reference is gone.
  // Unlike the callback in Ask, this one touches no sound state and so does not compare
  // generations.
  LoadFromCache(true, sound, [onloaded](bool ok, engine::AudioClip* clip) {
    if (onloaded.IsEmpty()) return;
    if (ok) {
      onloaded.Call({lua::Value(clip)});
    } else {
      onloaded.Call();
    }
  });
}

void SoundManager::OnLateUpdate() {
  SoundState& state = Sound();
  // Fades go first, so whatever the requests below add to the watched entries is looked at from
  // the next tick on.
  if (!state._fadeingQueue.empty()) FadePass(state);
  if (!state._requestDelayQueue.empty()) {
    const float now = engine::Time::RealtimeSinceStartup();
    // Moving a due record and erasing it happen in one step; the predicate is applied once per
    // record, so none is queued twice.
    std::erase_if(state._requestDelayQueue, [&](AudioRequestData* record) {
      if (record->callTime != 0.0f && record->callTime > now) return false;
      state._requestQueue.push_back(record);
      return true;
    });
  }
  if (state._requestQueue.empty()) return;
  if (state._requestQueue.size() > 1) {
    // Records arrive in the order their clips or delays were ready. Asks 7 and 8 whose clips came
    // as 8, 7 still run as 7, 8, and a delayed record keeps its old id and runs before newer ones.
    std::sort(state._requestQueue.begin(), state._requestQueue.end(),
              [](const AudioRequestData* a, const AudioRequestData* b) { return a->id < b->id; });
  }
  if (DebugLog > 2) {
    Log::Info("$$ SoundQueue cnt = {0}", state._requestQueue.size());
    if (state._requestQueue.size() >= 2) {
      for (const AudioRequestData* record : state._requestQueue) {
        Log::Info("$$ SoundQueue id={0} tip={1}", record->id, record->tip);
      }
    }
  }
  // A failing action is logged and the pass goes on; every record returns to the pool.
  for (AudioRequestData* record : state._requestQueue) {
    try {
      RunRequest(*record);
    } catch (const std::exception& error) {
      engine::Debug::LogException(error);
    }
    state.requestPool.ReturnPool(record);
  }
  // The records are back in the pool by now; pointers left here would run reused records on the
  // next tick.
  state._requestQueue.clear();
}

// --- named requests ---

namespace {

void EffectVolReductionRequest(const std::string& /*name*/, const lua::LuaTable& param) {
  // Lua arrays count from 1: the clip path comes first and the multiplier second, both as text.
  const lua::Value clip = param.Get(int64_t{1});
  const lua::Value effect = param.Get(int64_t{2});
  if (clip.GetKind() != lua::Value::Kind::String || effect.GetKind() != lua::Value::Kind::String) {
    throw std::invalid_argument(
        "EffectVolReduction: a clip path and a multiplier (texts) expected");
  }
  float effectVol = 0.0f;
  try {
    size_t used = 0;
    // std::stof throws for text without a number and for a value out of range. Both exceptions
    // derive from std::logic_error, so the one catch turns either into a message that names the
    // request. Text after the number is accepted: "0.5x" gives 0.5.
    effectVol = std::stof(effect.AsString(), &used);
    if (used == 0) throw std::invalid_argument(effect.AsString());
  } catch (const std::logic_error&) {
    throw std::invalid_argument("EffectVolReduction: not a number: " + effect.AsString());
  }
  SoundState& state = Sound();
  // The request may come before any scene change has set up a controller, so the listener is
  // looked for once here. If none is found the reduction is dropped.
  if (!state._controller) SoundManager::ActiveAudioListener();
  if (state._controller) state._controller->SetEffectVolReduction(clip.AsString(), effectVol);
}

void SfxTypeNumRequest(const std::string& /*name*/, const lua::LuaTable& param) {
  const lua::Value first = param.Get(int64_t{1});
  if (!first.IsNumber() || first.AsInteger() < 0) {
    throw std::invalid_argument("SfxTypeNum: a count of sound types (0 or more) expected");
  }
  const auto n = static_cast<int32_t>(first.AsInteger());
  // Sending the same count again must not wipe the last play times.
  if (n == AudioSourceGroup::SfxTypeNum) return;
  AudioSourceGroup::SfxTypeNum = n;
  SoundState& state = Sound();
  // Last play times are kept by sound type, so all three groups reset them when the number of
  // types changes.
  state._musicGroup.ResetLastPlayTime();
  state._soundGroup.ResetLastPlayTime();
  state._voiceGroup.ResetLastPlayTime();
  Log::Info("SfxTypeNum Chang to : {0}", n);
}

void SetSfxFadeRequest(const std::string& /*name*/, const lua::LuaTable& param) {
  SoundState& state = Sound();
  // Each call replaces the whole set, so an empty table ends the fade-in for the clips named
  // before.
  state._fadeSfxMap.clear();
  param.ForEach([&](const lua::Value& /*key*/, const lua::Value& value) {
    if (value.GetKind() == lua::Value::Kind::String) state._fadeSfxMap.insert(value.AsString());
  });
}

}  // namespace

void SoundManager::Init() {
  SoundState& state = Sound();
  // The handler table is part of the sound state, so after a reset Init has to run again and finds
  // its names free.
  const std::pair<const char*, SoundRequestHandler> handlers[] = {
      {"EffectVolReduction", EffectVolReductionRequest},
      {"SfxTypeNum", SfxTypeNumRequest},
      {"SetSfxFade", SetSfxFadeRequest},
  };
  for (const auto& [name, handler] : handlers) {
    if (state._requestHandlers.count(name) > 0) {
      throw std::invalid_argument(std::string("SoundManager.Init: the request \"") + name +
                                  "\" is registered already");
    }
    state._requestHandlers.emplace(name, handler);
  }
}

void SoundManager::Request(const std::string& name, const lua::LuaTable& param) {
  SoundState& state = Sound();
  auto found = state._requestHandlers.find(name);
  if (found == state._requestHandlers.end()) return;
  // Exceptions are not caught here: parameters a handler refuses reach the caller as
  // std::invalid_argument.
  found->second(name, param);
}

// --- sounds by configuration id ---

void SoundManager::PlayeSoundByID(int32_t sfxID) {
  if (!IsResourceReady || OnPlaySound.IsEmpty()) return;
  OnPlaySound.Call({lua::Value(sfxID)});
}

void SoundManager::PlayeSoundByID(int32_t sfxID, bool isChangVolume, float volume, float delay,
                                  bool isLoop) {
  if (!IsResourceReady || OnPlaySound.IsEmpty()) return;
  OnPlaySound.Call({lua::Value(sfxID), lua::Value(isChangVolume), lua::Value(volume),
                    lua::Value(delay), lua::Value(isLoop)});
}

void SoundManager::StopSoundByID(int32_t sfxID) {
  if (OnStopSound.IsEmpty()) return;
  OnStopSound.Call({lua::Value(sfxID)});
}

void SoundManager::PlayeSoundByType(EnumAudioCommonType audioCommonType) {
  const std::map<EnumAudioCommonType, int32_t>& dict = Sound().commonAudioDict;
  auto found = dict.find(audioCommonType);
  if (found == dict.end() || OnPlaySound.IsEmpty()) return;
  OnPlaySound.Call({lua::Value(found->second)});
}

void SoundManager::InitCommonAudioType(const lua::LuaTable& luaTable) {
  std::map<EnumAudioCommonType, int32_t>& dict = Sound().commonAudioDict;
  std::vector<lua::LuaTable> entries;
  for (int64_t i = 1; i <= luaTable.Length(); ++i) {
    const lua::Value value = luaTable.Get(i);
    if (value.GetKind() == lua::Value::Kind::Table) entries.push_back(value.AsTable());
  }
  for (const lua::LuaTable& entry : entries) {
    const int enumId = entry.TryGet<int>("enumId", 0);
    const int cfgId = entry.TryGet<int>("audioCfgId", 0);
    if (enumId < 0 || enumId > 16) continue;
    // emplace does not overwrite an existing kind. Entries ahead of the failing one stay mapped,
    // so repeating the call with the same table fails at its first entry in range.
    if (!dict.emplace(static_cast<EnumAudioCommonType>(enumId), cfgId).second) {
      throw std::invalid_argument("SoundManager.InitCommonAudioType: enumId " +
                                  std::to_string(enumId) + " is mapped already");
    }
  }
}

int32_t SoundManager::GetCommonAudioId(EnumAudioCommonType audioCommonType) {
  const std::map<EnumAudioCommonType, int32_t>& dict = Sound().commonAudioDict;
  auto found = dict.find(audioCommonType);
  // Since 0 stands for an unmapped kind, a kind mapped to the id 0 looks the same to the caller.
  return found == dict.end() ? 0 : found->second;
}

}  // namespace orvessa
