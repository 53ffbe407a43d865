/*
 * Keeps the clips of an animation component by name, along with which one is playing; nothing here
 * advances time. Lengths sit in a list parallel to the clip names, while speed and time live in a
 * map whose entries appear on the first write. Playing a clip and writing its state both require
 * the name to be in the clip list.
 */
#include "platform/engine/render/Animation.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "platform/engine/serial/FieldBinding.h"

namespace engine {

const TypeInfo& Animation::StaticType() {
  static const TypeInfo type = [] {
    TypeInfo info("Animation", &Behaviour::StaticType(),
                  [] { return std::make_unique<Animation>(); });
    info.AddField(MakeProperty("enabled", &Animation::IsEnabled, &Animation::SetEnabled))
        .AddField(MakeField("clips", &Animation::clips_))
        .AddField(MakeField("clip", &Animation::clip_))
        .AddField(MakeField("lengths", &Animation::lengths_));
    return info;
  }();
  return type;
}

bool Animation::HasClip(const std::string& name) const {
  return std::find(clips_.begin(), clips_.end(), name) != clips_.end();
}

const std::string& Animation::GetClip() const {
  // Static, because the function returns a reference that must outlive the call.
  static const std::string kNone;
  if (!clip_.empty()) return clip_;
  return clips_.empty() ? kNone : clips_.front();
}

bool Animation::Play(const std::string& name) {
  if (!HasClip(name)) return false;
  // The clip's stored time is left alone, so playing it again does not rewind it.
  playing_ = name;
  return true;
}

Animation::ClipState* Animation::StateOf(const std::string& name) {
  // operator[] creates a state with the defaults on first use; checking the name first keeps
  // unknown names out of the map.
  return HasClip(name) ? &states_[name] : nullptr;
}

// The const lookup adds no entry: a clip never written to gives null, and the getters then answer
// with the defaults of a new ClipState.
const Animation::ClipState* Animation::StateOf(const std::string& name) const {
  const auto found = states_.find(name);
  return found == states_.end() ? nullptr : &found->second;
}

float Animation::GetClipSpeed(const std::string& name) const {
  const ClipState* state = StateOf(name);
  return state ? state->speed : ClipState{}.speed;
}

void Animation::SetClipSpeed(const std::string& name, float speed) {
  if (ClipState* state = StateOf(name)) state->speed = speed;
}

float Animation::GetClipTime(const std::string& name) const {
  const ClipState* state = StateOf(name);
  return state ? state->time : ClipState{}.time;
}

void Animation::SetClipTime(const std::string& name, float seconds) {
  if (ClipState* state = StateOf(name)) state->time = seconds;
}

float Animation::GetClipLength(const std::string& name) const {
  const auto found = std::find(clips_.begin(), clips_.end(), name);
  const auto index = static_cast<size_t>(found - clips_.begin());
  // The list of lengths may be shorter than the clip list; a clip beyond its end has length 0.
  return index < lengths_.size() ? lengths_[index] : 0.0f;
}

void Animation::SetClipLength(const std::string& name, float seconds) {
  const auto found = std::find(clips_.begin(), clips_.end(), name);
  if (found == clips_.end()) return;
  const auto index = static_cast<size_t>(found - clips_.begin());
  // Fills the gap up to this clip with zeros: setting the third clip to 2 s on an empty list gives
  // 0, 0, 2. Clips are matched by position, so of two with the same name the first is used.
  if (lengths_.size() <= index) lengths_.resize(index + 1, 0.0f);
  lengths_[index] = seconds;
}

}  // namespace engine
