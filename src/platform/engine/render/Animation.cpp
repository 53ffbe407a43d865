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
        .AddField(MakeField("clips", &Animation::clips_));
    return info;
  }();
  return type;
}

bool Animation::HasClip(const std::string& name) const {
  return std::find(clips_.begin(), clips_.end(), name) != clips_.end();
}

bool Animation::Play(const std::string& name) {
  if (!HasClip(name)) return false;
  playing_ = name;
  return true;
}

}  // namespace engine
