/*
 * Tracks which state each animator layer is in and how far it has run, without posing anything.
 * Play and PlayInFixedTime both end in SetLayerState, which looks up the clip by hash, stores its
 * length with the layer and tells the hooks of the state being left. OnTick picks the clock and
 * Update moves each layer's normalized time on. Integers and triggers are plain stores by name
 * that no state change here reads. The codecs at the end describe how clips are laid out as scene
 * data.
 */
#include "platform/engine/render/Animator.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/app/Debug.h"
#include "platform/engine/serial/FieldBinding.h"
#include "platform/engine/serial/RecordCodec.h"
#include "platform/engine/time/Time.h"

namespace engine {

namespace animator_clips {
// The "clips" scene field (defined with its codecs below).
FieldInfo ClipsField();
}  // namespace animator_clips

const TypeInfo& Animator::StaticType() {
  static const TypeInfo type = [] {
    TypeInfo info("Animator", &Behaviour::StaticType(),
                  [] { return std::make_unique<Animator>(); });
    info.AddField(MakeProperty("enabled", &Animator::IsEnabled, &Animator::SetEnabled))
        .AddField(MakeField("controller", &Animator::controller_))
        .AddField(animator_clips::ClipsField())
        .AddField(MakeField("updateMode", &Animator::updateMode_))
        .AddField(MakeField("speed", &Animator::speed_));
    return info;
  }();
  return type;
}

int Animator::GetInteger(const std::string& name) const {
  const auto found = integers_.find(name);
  return found == integers_.end() ? 0 : found->second;
}

void Animator::SetInteger(const std::string& name, int value) {
  integers_[name] = value;
}

void Animator::SetTrigger(const std::string& name) {
  // Removing the name first keeps it in the list at most once and moves a trigger set again to the
  // end, so the list follows the latest calls.
  ResetTrigger(name);
  triggerOrder_.push_back(name);
}

void Animator::ResetTrigger(const std::string& name) {
  std::erase(triggerOrder_, name);
}

bool Animator::IsTriggerSet(const std::string& name) const {
  return std::find(triggerOrder_.begin(), triggerOrder_.end(), name) != triggerOrder_.end();
}

void Animator::AddStateHook(const std::string& stateName, std::shared_ptr<AnimatorStateHook> hook) {
  // A state may have several hooks, and adding one keeps those already there; a null hook is
  // ignored, so SetLayerState can call them unchecked.
  if (hook) stateHooks_.emplace(stateName, std::move(hook));
}

int Animator::StringToHash(std::string_view name) {
  // 32-bit FNV-1a: stable across runs and platforms, which the stored state hashes rely on.
  uint32_t hash = 2166136261u;
  for (const char c : name) {
    // Plain char is signed on some platforms; without the cast, bytes above 127 would be
    // sign-extended there and hash differently.
    hash ^= static_cast<uint8_t>(c);
    hash *= 16777619u;
  }
  return static_cast<int>(hash);
}

void Animator::Play(const std::string& stateName, int layer, float normalizedTime) {
  // Unlike PlayInFixedTime, this refuses -1 as well. A layer above the current count is accepted
  // and created.
  if (layer < 0) {
    Debug::LogWarning("Animator.Play: layer " + std::to_string(layer) + " does not exist");
    return;
  }
  SetLayerState(layer, stateName, normalizedTime);
}

void Animator::PlayInFixedTime(int stateHash, int layer, float fixedTime) {
  if (layer < -1) {
    Debug::LogWarning("Animator.PlayInFixedTime: layer " + std::to_string(layer) +
                      " does not exist");
    return;
  }
  // -1 stands for the first layer already in the asked state, or layer 0 when none is.
  if (layer == -1) {
    layer = 0;
    for (size_t i = 0; i < layers_.size(); ++i) {
      if (layers_[i].state.shortNameHash == stateHash) {
        layer = static_cast<int>(i);
        break;
      }
    }
  }
  const Clip* clip = ClipByHash(stateHash);
  const float length = clip ? clip->length : 0.0f;
  // Turns seconds into a fraction of the clip: 0.5 s into a 2 s clip is 0.25. An unknown clip or
  // one without length starts at 0, which also avoids dividing by zero.
  SetLayerState(layer, clip ? clip->name : std::string(),
                length > 0.0f ? fixedTime / length : 0.0f);
  // A state no clip names keeps the hash it was asked for, so its owner still recognises it.
  layers_[static_cast<size_t>(layer)].state.shortNameHash = stateHash;
}

void Animator::SetLayerState(int layer, const std::string& name, float normalizedTime) {
  // Layers are made on demand: playing on layer 2 first creates layers 0 and 1 too, with default
  // states.
  if (static_cast<size_t>(layer) >= layers_.size()) layers_.resize(static_cast<size_t>(layer) + 1);
  Layer& played = layers_[static_cast<size_t>(layer)];
  // Copied before the state is overwritten. It must also not refer into layers_, which a hook can
  // make grow by playing on a new layer.
  const std::string left = played.state.name;
  const int hash = name.empty() ? 0 : StringToHash(name);
  const Clip* clip = ClipByHash(hash);
  // A name without a clip is still stored with its hash, but with no loop and length 0, so Update
  // leaves its time where it was set.
  played.state = {name, normalizedTime, hash, clip && clip->loop};
  played.length = clip ? clip->length : 0.0f;
  // Nothing is left on a layer whose state had no name, and replaying the same state only restarts
  // it; neither calls the hooks. Otherwise they run with the new state already in place.
  if (left.empty() || left == name) return;
  // A copy: a hook may attach hooks or play states while it runs.
  std::vector<std::shared_ptr<AnimatorStateHook>> hooks;
  const auto [first, last] = stateHooks_.equal_range(left);
  for (auto it = first; it != last; ++it) hooks.push_back(it->second);
  for (const auto& hook : hooks) hook->OnStateExit(*this, left, layer);
}

Animator::LayerState Animator::GetLayerState(int layer) const {
  if (layer < 0 || static_cast<size_t>(layer) >= layers_.size()) return {};
  return layers_[static_cast<size_t>(layer)].state;
}

int Animator::GetLayerCount() const {
  const int played = static_cast<int>(layers_.size());
  // A controller with nothing played yet counts as one layer; without a controller, only layers
  // made by playing count.
  return HasController() && played == 0 ? 1 : played;
}

float Animator::GetClipLength(const std::string& name) const {
  for (const Clip& clip : clips_) {
    if (clip.name == name) return clip.length;
  }
  return 0.0f;
}

const Animator::Clip* Animator::ClipByHash(int hash) const {
  // SetLayerState uses 0 for an empty name, so 0 must not match a clip.
  if (hash == 0) return nullptr;
  for (const Clip& clip : clips_) {
    if (StringToHash(clip.name) == hash) return &clip;
  }
  return nullptr;
}

void Animator::OnTick() {
  Update(updateMode_ == AnimatorUpdateMode::UnscaledTime ? Time::UnscaledDeltaTime()
                                                         : Time::DeltaTime());
}

void Animator::Update(float deltaTime) {
  for (Layer& layer : layers_) {
    // At speed 2, a 0.5 s step on a 4 s clip adds 0.25. The value is neither wrapped nor clamped:
    // it grows past 1, also for looping clips, and falls with a negative speed. The length check
    // skips layers without a clip and guards the division.
    if (layer.length > 0.0f) layer.state.normalizedTime += deltaTime * speed_ / layer.length;
  }
}

void Animator::OptimizeTransformHierarchy(std::vector<std::string> exposedBones) {
  // Only the first call counts; a later one leaves the exposed bones as they were.
  if (hierarchyOptimized_) return;
  hierarchyOptimized_ = true;
  exposedBones_ = std::move(exposedBones);
}

// A clip is {"name": ..., "events": [{"function": ..., "time": seconds}, ...], "length":
// seconds, "loop": bool}; a member left
// out keeps its default and an unknown one refuses the entry, so a misspelt key is reported.
template <>
struct FieldCodec<Animator::ClipEvent>
    : RecordCodec<FieldCodec<Animator::ClipEvent>, Animator::ClipEvent, std::string, float> {
  // The members stand in the same order as the types given to RecordCodec, here string then float.
  static constexpr Layout kLayout =
      MakeLayout("a clip event", {"function", &Animator::ClipEvent::function},
                 {"time", &Animator::ClipEvent::time});
};

template <>
struct FieldCodec<Animator::Clip>
    : RecordCodec<FieldCodec<Animator::Clip>, Animator::Clip, std::string,
                  std::vector<Animator::ClipEvent>, float, bool> {
  static constexpr Layout kLayout =
      MakeLayout("a clip", {"name", &Animator::Clip::name}, {"events", &Animator::Clip::events},
                 {"length", &Animator::Clip::length}, {"loop", &Animator::Clip::loop});
};

// Defined after both codecs because a specialization must be declared before the first use that
// would instantiate it; the declaration near the top lets StaticType call this.
FieldInfo animator_clips::ClipsField() {
  return MakeProperty("clips", &Animator::GetClips, &Animator::SetClips);
}

void Animator::ClearClipEvents() {
  // Only the events go; names, lengths and loop flags stay, so the clips can still be found and
  // timed.
  for (Clip& clip : clips_) clip.events.clear();
}

}  // namespace engine
