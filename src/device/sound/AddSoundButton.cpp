/*
 * Builds the component's type description once, on first use, with its factory and its "PlaySound"
 * message, and forwards a played sound id to control_sound::PlayById without keeping any state.
 */
#include "device/sound/AddSoundButton.h"

#include <memory>

#include "device/sound/ControlSound.h"

namespace orvessa {

const engine::TypeInfo& AddSoundButton::StaticType() {
  static const engine::TypeInfo type = [] {
    engine::TypeInfo info("AddSoundButton", &engine::Behaviour::StaticType(),
                          [] { return std::make_unique<AddSoundButton>(); });
    info.AddMessage("PlaySound", control_sound::PlaySoundMessage<AddSoundButton>());
    return info;
  }();
  return type;
}

void AddSoundButton::PlaySound(int32_t soundID) {
  control_sound::PlayById(soundID);
}

}  // namespace orvessa
