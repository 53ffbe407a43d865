/*
 * Keeps loaded audio clips by path and decides at a scene unload which of them stay. CachedClip
 * answers only from memory, while LoadFromCache starts a load when the clip is absent and answers
 * through its callback. Both mark the entry as played or stopped, and ReleaseAllClip reads those
 * marks. Entries come from a pool and go back to it, so a pointer to one must not be held across a
 * load.
 */
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/helper/Log.h"
#include "device/sound/AudioLoaderData.h"
#include "device/sound/SoundManager.h"
#include "device/sound/SoundState.h"
#include "platform/engine/audio/AudioSource.h"
#include "platform/engine/render/AudioClip.h"
#include "platform/engine/time/Time.h"
#include "resources/cache/ResourceMgr.h"

namespace orvessa {

void AudioLoaderData::Release() {
  LoadedObj = engine::Ref<engine::AudioClip>();
  // The unload goes by Name, so Name must still hold the entry's path here.
  if (ResourceMgr* cache = ResourceMgr::Instance()) cache->UnloadObj(Name);
}

namespace {

// A play keeps the entry for the release time; a stop marks it closed.
void MarkRequest(AudioLoaderData& entry, bool isPlay) {
  // A stop leaves releaseTime alone and sets closedFlag, which is enough for release; a later play
  // clears the flag again.
  if (isPlay)
    entry.releaseTime = engine::Time::RealtimeSinceStartup() + AudioLoaderData::ReleaseTimeOut;
  entry.closedFlag = !isPlay;
}

}  // namespace

engine::AudioClip* CachedClip(bool isPlay, const std::string& key) {
  SoundState& state = Sound();
  auto found = state._loaderCache.find(key);
  // An entry whose load is pending counts as a miss and is not marked.
  if (found == state._loaderCache.end() || !found->second->LoadedObj) return nullptr;
  MarkRequest(*found->second, isPlay);
  return found->second->LoadedObj.Get();
}

void LoadFromCache(bool isPlay, const std::string& key,
                   std::function<void(bool, engine::AudioClip*)> callback) {
  SoundState& state = Sound();
  // For a new key the map inserts a null pointer, which is filled from the pool below. An entry
  // still waiting for its clip is reused, and another load is requested so that this callback is
  // answered too.
  AudioLoaderData*& slot = state._loaderCache[key];
  if (slot && slot->LoadedObj) {
    MarkRequest(*slot, isPlay);
    callback(true, slot->LoadedObj.Get());
    return;
  }
  if (!slot) slot = state.loaderPool.NewByPool();
  AudioLoaderData* entry = slot;
  entry->Name = key;
  entry->LoadedObj = engine::Ref<engine::AudioClip>();
  MarkRequest(*entry, isPlay);
  ResourceMgr* cache = ResourceMgr::Instance();
  // Here, as on a cache hit, the callback runs before this function returns; callers must cope
  // with both immediate and later answers.
  if (!cache) {
    callback(false, nullptr);
    return;
  }
  // The entry may have been released (and pooled again) before the answer: the answer then
  // only reaches the entry that holds the key now.
  cache->LoadAsync(key, [key, callback = std::move(callback)](engine::Object* asset) {
    auto* clip = dynamic_cast<engine::AudioClip*>(asset);
    SoundState& now = Sound();
    auto found = now._loaderCache.find(key);
    if (found != now._loaderCache.end()) {
      // A failed load stores an empty reference, so the next request for the key tries again.
      found->second->LoadedObj = engine::Ref<engine::AudioClip>(clip);
    }
    callback(clip != nullptr, clip);
  });
}

void SoundManager::ReleaseAllClip() {
  if (DebugLog > 0) Log::Info("ReleaseAllClip");
  SoundState& state = Sound();
  // The music group is not in this list, so its sources keep their clips.
  for (AudioSourceGroup* group : {&state._soundGroup, &state._voiceGroup}) {
    for (auto& [type, entries] : group->_sources) {
      for (const std::shared_ptr<AudioSourceData>& entry : entries) {
        if (engine::AudioSource* source = entry->_source.Get()) {
          source->SetClip(engine::Ref<engine::AudioClip>());
        }
      }
    }
  }
  state._audioMap.clear();
  const float now = engine::Time::RealtimeSinceStartup();
  for (auto it = state._loaderCache.begin(); it != state._loaderCache.end();) {
    AudioLoaderData* entry = it->second;
    // A play at 100 sets releaseTime to 130: an unload at 120 keeps the entry, one at 130 releases
    // it. If the last request was a stop, it goes at once.
    if (!entry->closedFlag && entry->releaseTime > 0.0f && entry->releaseTime > now) {
      ++it;
      continue;
    }
    // Release needs the entry's Name, so it comes before the return to the pool, after which the
    // entry may be reused.
    entry->Release();
    state.loaderPool.ReturnPool(entry);
    it = state._loaderCache.erase(it);
  }
}

}  // namespace orvessa
