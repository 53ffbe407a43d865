#include "device/sound/AddSoundUIAndEffect.h"

#include <memory>

#include "platform/engine/serial/FieldBinding.h"

namespace orvessa {

const engine::TypeInfo& AddSoundUIAndEffect::StaticType() {
  static const engine::TypeInfo type = [] {
    engine::TypeInfo info("AddSoundUIAndEffect", &engine::Behaviour::StaticType(),
                          [] { return std::make_unique<AddSoundUIAndEffect>(); });
    info.AddField(engine::MakeField("enableSound", &AddSoundUIAndEffect::enableSound_))
        .AddField(engine::MakeField("disableSound", &AddSoundUIAndEffect::disableSound_))
        .AddField(engine::MakeField("isOpenPlay", &AddSoundUIAndEffect::isOpenPlay))
        .AddField(engine::MakeField("openSoundID", &AddSoundUIAndEffect::openSoundID));
    return info;
  }();
  return type;
}

void AddSoundUIAndEffect::OnEnable() {
  if (enableSound_) enableSound_->Play();
}

void AddSoundUIAndEffect::OnDisable() {
  if (disableSound_) disableSound_->Play();
}

}  // namespace orvessa
