/*
 * Plays clips on audio sources that hang beneath the listener's scene object. A group play runs
 * through PlayBaseSound, which finds the listener, attaches the group's node to it, takes an entry
 * from GetFreeSource and sets up that entry's source. PlaySound and PlayMusic leave the groups
 * aside and work on named children of the listener. They all share the state behind Sound(), where
 * FindPlayListener remembers the listener. A group's entries refer to components on its node, so
 * entries and node have to be dropped together.
 */
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "camera/CameraManager.h"
#include "core/helper/Log.h"
#include "core/helper/TextFormat.h"
#include "core/lua/KEGUITools.h"
#include "core/settings/SceneObjectExtensions.h"
#include "device/sound/AudioSourceGroup.h"
#include "device/sound/SoundManager.h"
#include "device/sound/SoundState.h"
#include "platform/engine/app/Debug.h"
#include "platform/engine/audio/AudioListener.h"
#include "platform/engine/audio/AudioSource.h"
#include "platform/engine/camera/Camera.h"
#include "platform/engine/core/ObjectStore.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/render/AudioClip.h"
#include "platform/engine/time/Time.h"

namespace orvessa {

namespace {

constexpr int kSoundPriority = 50;

float GameNow() {
  return engine::Time::TimeSeconds();
}

// Cuts a clip off a source: its audio data is unloaded and the source holds none.
void DropClip(engine::AudioSource& source) {
  if (engine::AudioClip* clip = source.Clip().Get()) {
    clip->UnloadAudioData();
    source.SetClip(engine::Ref<engine::AudioClip>());
  }
}

// The listener object's direct child `name`, made (at local position zero) when missing.
engine::SceneObject* ListenerChild(engine::AudioListener& listener, const std::string& name) {
  engine::Transform* parent = listener.GetSceneObject()->GetTransform();
  engine::SceneObject* child = nullptr;
  for (int i = 0; i < parent->ChildCount(); ++i) {
    engine::SceneObject* candidate = parent->GetChild(i)->GetSceneObject();
    // A child already waiting for destruction is passed over, so no sound is put on a node that is
    // about to vanish.
    if (candidate->GetName() == name && !candidate->IsDestroyPending()) {
      child = candidate;
      break;
    }
  }
  if (!child) child = engine::SceneObject::Create(name);
  child->GetTransform()->SetParent(parent, false);
  child->GetTransform()->SetLocalPosition(engine::Vector3::Zero());
  return child;
}

}  // namespace

AudioSourceGroup::AudioSourceGroup() {
  ResetLastPlayTime();
}

void AudioSourceGroup::ResetLastPlayTime() {
  // One slot for each sound type. The lower bound of 0 matters because a negative count cast to
  // size_t would ask for an enormous table.
  _lastPlayTime.assign(static_cast<size_t>(std::max(SfxTypeNum, 0)), 0.0f);
}

std::vector<engine::AudioSource*> AudioSourceGroup::NodeSources() const {
  // Without a node the list is empty, so callers can loop over it unchecked.
  if (!_node) return {};
  return _node->GetComponents<engine::AudioSource>();
}

// Drops the pool entries together with the node that carries their sources. The last play times
// are kept, so the interval check in PlayBaseSound still counts plays made before the clear.
void AudioSourceGroup::Clear() {
  _sources.clear();
  if (engine::SceneObject* node = _node.Get()) engine::DestroyImmediate(node);
  _node = engine::Ref<engine::SceneObject>();
}

// Picks an entry in three steps: the first idle one, else a new one while the type has fewer than
// maxNum, else the one played longest ago, even if it is still sounding. With maxNum 3 and three
// busy entries last played at 4.0, 2.5 and 6.0, the one at 2.5 is taken over. The node must exist,
// since a new source is added to it. Null comes back only for an empty list with maxNum below 1.
AudioSourceData* AudioSourceGroup::GetFreeSource(int32_t sfxType, int32_t maxNum) {
  std::vector<std::shared_ptr<AudioSourceData>>& list = _sources[sfxType];
  AudioSourceData* found = nullptr;
  // The least recently played entry is noted on the same walk, for a pool that is full.
  AudioSourceData* oldest = nullptr;
  for (const std::shared_ptr<AudioSourceData>& entry : list) {
    if (!oldest || entry->_lastTime < oldest->_lastTime) oldest = entry.get();
    engine::AudioSource* source = entry->_source.Get();
    if (!source || source->IsPlaying()) continue;
    if (!found) {
      found = entry.get();
    } else {
      // An idle entry is already chosen, so further idle ones give up their clips and do not hold
      // audio data while unused.
      DropClip(*source);
    }
  }
  if (found) {
    found->Reset();
    return found;
  }
  if (static_cast<int32_t>(list.size()) < maxNum) {
    auto* source = _node->AddComponent<engine::AudioSource>();
    source->SetPriority(kSoundPriority);
    auto entry = std::make_shared<AudioSourceData>();
    entry->_source = source;
    // Counts as just played, so a new entry is not at once the oldest of its pool.
    entry->_lastTime = GameNow();
    list.push_back(entry);
    return entry.get();
  }
  if (oldest) oldest->Reset();
  return oldest;
}

// Stops each playing source on the group's node that holds this very clip object; an equal name is
// not enough. The clip stays on the source and the entry stays in the pool, where it now counts as
// idle.
void AudioSourceGroup::StopClip(engine::AudioClip* clip) {
  if (SoundManager::DebugLog > 1) {
    KEGUITools::LuaLog(Format("$$[{0}] StopClip 1#{1}", engine::Time::FrameCount(),
                              clip ? clip->GetName() : std::string("null")));
  }
  if (!clip) return;
  const std::vector<engine::AudioSource*> sources = NodeSources();
  for (size_t i = 0; i < sources.size(); ++i) {
    engine::AudioSource* source = sources[i];
    if (source->Clip().Get() != clip || !source->IsPlaying()) continue;
    if (SoundManager::DebugLog > 1) Log::Info("$$ StopClip 2#{0} - {1}", clip->GetName(), i);
    source->Stop();
  }
}

engine::AudioListener* FindPlayListener() {
  SoundState& state = Sound();
  engine::AudioListener* listener = engine::AudioListener::FirstListener();
  if (!listener) {
    engine::Camera* camera = CameraManager::main();
    if (!camera) {
      // With no main camera, the first camera of the engine's list carries the listener instead.
      const std::vector<engine::Camera*> cameras = engine::Camera::AllCameras();
      if (!cameras.empty()) camera = cameras.front();
    }
    if (camera) {
      listener =
          SceneObjectExtensions::GetOrAddComponent<engine::AudioListener>(camera->GetSceneObject());
    }
  }
  if (!SoundManager::GetActive(listener)) {
    // The remembered listener is cleared too, so the state does not keep an older one after a
    // failed search.
    state._listener = engine::Ref<engine::AudioListener>();
    return nullptr;
  }
  // Kept as is when it is the one held already: a play should not churn its life token.
  if (state._listener.Get() != listener) state._listener = listener;
  return listener;
}

// The refusals come in order: no clip or too quiet, no listener, bad type or pool size, too soon
// after the last play, no usable entry. The volume tested first is the caller's own, before the
// user's setting is multiplied in, so a play with the setting at zero still takes a source.
void PlayBaseSound(engine::AudioClip* clip, bool isOpen, bool isLoop, bool isChangVolume,
                   int32_t sfxType, int32_t maxNum, AudioSourceGroup& group, const char* nodeName,
                   float volume, float pitch, int32_t interval, bool isMusic) {
  SoundState& state = Sound();
  if (!clip || volume <= 0.01f) {
    state._listener = engine::Ref<engine::AudioListener>();
    return;
  }
  // Sets the remembered listener, or forgets it when there is none to play on.
  engine::AudioListener* listener = FindPlayListener();
  if (!listener) return;
  if (!group._node) {
    // The old entries point at sources of the node that is gone, so they are cleared before a new
    // node is made.
    group._sources.clear();
    group._node = engine::SceneObject::Create(nodeName);
  }
  // Repeated on each play, because the listener found now may sit on another object than the last
  // one.
  group._node->GetTransform()->SetParent(listener->GetSceneObject()->GetTransform(), false);
  group._node->GetTransform()->SetLocalPosition(engine::Vector3::Zero());
  if (isMusic) {
    // New music replaces what the group was playing. All sources on the node are stopped, whatever
    // their sound type, which also leaves them idle for GetFreeSource.
    for (engine::AudioSource* source : group.NodeSources()) source->Stop();
  }
  // Refused here rather than indexing past the throttle table or pooling nothing.
  if (sfxType < 0 || sfxType >= static_cast<int32_t>(group._lastPlayTime.size()) || maxNum < 1) {
    engine::Debug::LogWarning(
        Format("SoundManager: sound type {0} (0..{1}) or pool size {2} refused for {3}\n", sfxType,
               AudioSourceGroup::SfxTypeNum - 1, maxNum, clip->GetName()));
    return;
  }
  const float now = GameNow();
  float& lastPlay = group._lastPlayTime[static_cast<size_t>(sfxType)];
  // The interval is in milliseconds and game time in seconds. With interval 200 and a last play at
  // 10.0, a play at 10.15 is refused and one at 10.25 goes on. Zero or less switches the check
  // off.
  if (interval > 0 && now - lastPlay <= static_cast<float>(interval) / 1000.0f) return;
  AudioSourceData* entry = group.GetFreeSource(sfxType, maxNum);
  if (!entry) return;
  engine::AudioSource* source = entry->_source.Get();
  if (!source) return;
  if (isMusic) {
    const float realNow = engine::Time::RealtimeSinceStartup();
    const bool fades = state._fadeSfxMap.count(clip->GetName()) > 0;
    if (fades) {
      // A fading clip starts silent, because _fade is a factor of the volume set below; this has
      // to happen before that line. The end time is in real time, not game time.
      entry->_fade = 0.0f;
      entry->_fadeEndTime = realNow + SoundManager::MusicFadeTimeDur;
    }
    if (!isLoop) entry->_start = realNow;
    if (fades || !isLoop) {
      // The entry is found again by its source, since the pool owns it.
      for (const std::shared_ptr<AudioSourceData>& owned : group._sources[sfxType]) {
        if (owned.get() != entry) continue;
        // A reused entry may still be queued from its earlier play, and it must not be queued
        // twice.
        if (std::find(state._fadeingQueue.begin(), state._fadeingQueue.end(), owned) ==
            state._fadeingQueue.end()) {
          state._fadeingQueue.push_back(owned);
        }
        break;
      }
    }
  }
  source->SetPriority(kSoundPriority);
  source->SetPitch(pitch);
  if (engine::AudioClip* held = source->Clip().Get()) held->UnloadAudioData();
  source->SetClip(engine::Ref<engine::AudioClip>(clip));
  // The user's setting, the caller's volume and the fade are multiplied: 0.5, 0.8 and 1 give 0.4.
  source->SetVolume((isMusic ? SoundManager::volMusic : SoundManager::volSound) * volume *
                    entry->_fade);
  source->SetLoop(isLoop);
  // When not open, the source is set up but not started. Neither play time is written then, so a
  // muted play does not hold back the next one through the interval.
  if (isOpen) {
    if (SoundManager::DebugLog > 1) {
      KEGUITools::LuaLog(Format("$$ [{2}] PlayClip 1#{0} loop={1}", clip->GetName(), isLoop,
                                engine::Time::FrameCount()));
    }
    source->Play();
    lastPlay = now;
    entry->_lastTime = now;
  }
  // Kept as the caller gave it, without the user's setting or the fade.
  entry->_originVol = volume;
  entry->_isChangVolume = isChangVolume;
}

// Plays once on a source of the "battleSound" or "sound" child and returns that source, or null
// when nothing was played. A source already holding the clip comes first, then the first idle one,
// then a newly added one; the number of sources has no upper limit here.
engine::AudioSource* SoundManager::PlaySound(engine::AudioClip* clip, float volume, float pitch,
                                             bool /*ignorTimeScale*/,
                                             const lua::LuaTable& /*luaTable*/, bool isBattle) {
  Sound()._listener = engine::Ref<engine::AudioListener>();
  const float v = volSound * volume;
  if (!clip || v <= 0.01f) return nullptr;
  engine::AudioListener* listener = FindPlayListener();
  if (!listener) return nullptr;
  engine::SceneObject* node = ListenerChild(*listener, isBattle ? "battleSound" : "sound");
  auto setUp = [&](engine::AudioSource& source) {
    source.SetPitch(pitch);
    source.SetClip(engine::Ref<engine::AudioClip>(clip));
    source.SetLoop(false);
    source.SetVolume(v);
    source.Play();
    return &source;
  };
  engine::AudioSource* idle = nullptr;
  for (engine::AudioSource* source : node->GetComponents<engine::AudioSource>()) {
    // Taken even while it is playing, so one node does not sound the same clip on two sources.
    if (source->Clip().Get() == clip) return setUp(*source);
    if (source->IsPlaying()) continue;
    if (!idle) idle = source;
    // Idle sources met on the walk let go of their clips, including the one noted for reuse, which
    // gets the new clip in setUp.
    if (source->Clip()) DropClip(*source);
  }
  if (idle) return setUp(*idle);
  auto* added = node->AddComponent<engine::AudioSource>();
  added->SetPriority(kSoundPriority);
  return setUp(*added);
}

// Plays looping music on a fresh "music" child, after destroying the one from the play before. A
// listener thus carries one such track at a time.
void SoundManager::PlayMusic(engine::AudioClip* clip, float volume, float pitch,
                             bool /*ignorTimeScale*/) {
  Sound()._listener = engine::Ref<engine::AudioListener>();
  const float v = MusicVolume() * volume;
  if (!clip || v <= 0.01f) return;
  engine::AudioListener* listener = FindPlayListener();
  if (!listener) return;
  engine::Transform* parent = listener->GetSceneObject()->GetTransform();
  for (int i = 0; i < parent->ChildCount(); ++i) {
    engine::SceneObject* child = parent->GetChild(i)->GetSceneObject();
    if (child->GetName() == "music") {
      engine::DestroyImmediate(child);
      // The walk has to end here, since destroying a child changes the list that the index runs
      // over.
      break;
    }
  }
  engine::SceneObject* node = engine::SceneObject::Create("music");
  node->GetTransform()->SetParent(parent, false);
  node->GetTransform()->SetLocalPosition(engine::Vector3::Zero());
  auto* source = node->GetOrAddComponent<engine::AudioSource>();
  source->SetPriority(kSoundPriority);
  source->SetPitch(pitch);
  source->SetLoop(true);
  source->SetClip(engine::Ref<engine::AudioClip>(clip));
  source->SetVolume(v);
  source->Play();
}

}  // namespace orvessa
