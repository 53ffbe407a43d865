#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/Internal.h"
#include "device/sound/AudioLoaderData.h"
#include "device/sound/AudioRequestData.h"
#include "device/sound/AudioSourceGroup.h"
#include "device/sound/EnumAudioCommonType.h"
#include "device/sound/SoundController.h"
#include "platform/engine/audio/AudioListener.h"
#include "platform/engine/core/Ref.h"
#include "platform/lua/LuaTable.h"

namespace orvessa {

// Plain-object pool: records are claimed and returned instead of made and freed.
template <typename T>
class ORVESSA_INTERNAL SoundRecordPool {
 public:
  T* NewByPool() {
    if (free_.empty()) {
      owned_.push_back(std::make_unique<T>());
      return owned_.back().get();
    }
    T* record = free_.back();
    free_.pop_back();
    return record;
  }
  void ReturnPool(T* record) {
    record->OnEnterPool();
    free_.push_back(record);
  }

 private:
  std::vector<std::unique_ptr<T>> owned_;
  std::vector<T*> free_;
};

using SoundRequestHandler = std::function<void(const std::string& name, const lua::LuaTable&)>;

// The sound manager's state behind its static members, made on first use.
struct ORVESSA_INTERNAL SoundState {
  engine::Ref<engine::AudioListener> _listener;
  float _effectAdditive = 1.0f;
  AudioSourceGroup _musicGroup;
  AudioSourceGroup _soundGroup;
  AudioSourceGroup _voiceGroup;
  engine::Ref<SoundController> _controller;
  std::vector<AudioRequestData*> _requestQueue;
  std::vector<AudioRequestData*> _requestDelayQueue;
  uint64_t _requestID = 0;
  std::unordered_map<std::string, engine::Ref<engine::AudioClip>> _audioMap;
  std::map<std::string, AudioLoaderData*> _loaderCache;
  std::set<std::string> _fadeSfxMap;
  // Music entries watched for their fade and end, in the order they were added.
  std::vector<std::shared_ptr<AudioSourceData>> _fadeingQueue;
  std::map<std::string, SoundRequestHandler> _requestHandlers;
  std::vector<AudioSourceData*> _removed;
  std::map<EnumAudioCommonType, int32_t> commonAudioDict;
  SoundRecordPool<AudioRequestData> requestPool;
  SoundRecordPool<AudioLoaderData> loaderPool;

  SoundState() {
    _requestQueue.reserve(64);
    _requestDelayQueue.reserve(64);
    _fadeingQueue.reserve(16);
    _removed.reserve(16);
  }
};

SoundState& Sound();
// Replaces the state by a fresh one (tests).
void ResetSoundState();
// Counts the resets, so a load that answers after one leaves the new state alone.
uint64_t SoundStateGeneration();

// Finds the listener a play uses (the first active one, else the main camera's, got or added);
// null when none is usable.
engine::AudioListener* FindPlayListener();
// The group play: a pooled source of the group plays `clip`.
void PlayBaseSound(engine::AudioClip* clip, bool isOpen, bool isLoop, bool isChangVolume,
                   int32_t sfxType, int32_t maxNum, AudioSourceGroup& group, const char* nodeName,
                   float volume, float pitch, int32_t interval, bool isMusic);
// The clip of `key` to `callback` (loaded, clip): at once when cached, else when the asset
// cache answers. A play request keeps the entry for the release time; a stop marks it closed.
void LoadFromCache(bool isPlay, const std::string& key,
                   std::function<void(bool, engine::AudioClip*)> callback);
// The cached clip of `key` when it is loaded, null otherwise; marks the entry as LoadFromCache
// does. The cached road without a callback.
engine::AudioClip* CachedClip(bool isPlay, const std::string& key);

}  // namespace orvessa
