#include "platform/engine/render/Animator.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/app/Debug.h"
#include "platform/engine/serial/FieldBinding.h"
#include "platform/engine/serial/RecordCodec.h"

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
        .AddField(MakeField("updateMode", &Animator::updateMode_));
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

void Animator::Play(const std::string& stateName, int layer, float normalizedTime) {
  if (layer < 0) {
    Debug::LogWarning("Animator.Play: layer " + std::to_string(layer) + " does not exist");
    return;
  }
  if (static_cast<size_t>(layer) >= layers_.size()) layers_.resize(static_cast<size_t>(layer) + 1);
  layers_[static_cast<size_t>(layer)] = {stateName, normalizedTime};
}

Animator::LayerState Animator::GetLayerState(int layer) const {
  if (layer < 0 || static_cast<size_t>(layer) >= layers_.size()) return {};
  return layers_[static_cast<size_t>(layer)];
}

// A clip is {"name": ..., "events": [{"function": ..., "time": seconds}, ...], "length":
// seconds}; a member left out keeps its default and an unknown one refuses the entry, so a
// misspelt key is reported.
template <>
struct FieldCodec<Animator::ClipEvent>
    : RecordCodec<FieldCodec<Animator::ClipEvent>, Animator::ClipEvent, std::string, float> {
  static constexpr Layout kLayout =
      MakeLayout("a clip event", {"function", &Animator::ClipEvent::function},
                 {"time", &Animator::ClipEvent::time});
};

template <>
struct FieldCodec<Animator::Clip>
    : RecordCodec<FieldCodec<Animator::Clip>, Animator::Clip, std::string,
                  std::vector<Animator::ClipEvent>, float> {
  static constexpr Layout kLayout =
      MakeLayout("a clip", {"name", &Animator::Clip::name}, {"events", &Animator::Clip::events},
                 {"length", &Animator::Clip::length});
};

FieldInfo animator_clips::ClipsField() {
  return MakeProperty("clips", &Animator::GetClips, &Animator::SetClips);
}

void Animator::ClearClipEvents() {
  for (Clip& clip : clips_) clip.events.clear();
}

}  // namespace engine
