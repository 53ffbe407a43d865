/*
 * Registers the toggle sound component and its "PlaySound" message, whose handler calls PlaySound
 * with the id.
 */
#include "device/sound/AddSoundToggle.h"

#include <memory>

#include "device/sound/ControlSound.h"
#include "platform/ui/Toggle.h"

namespace orvessa {

const engine::TypeInfo& AddSoundToggle::StaticType() {
  static const engine::TypeInfo type = [] {
    engine::TypeInfo info("AddSoundToggle", &engine::Behaviour::StaticType(),
                          [] { return std::make_unique<AddSoundToggle>(); });
    info.AddMessage("PlaySound", control_sound::PlaySoundMessage<AddSoundToggle>());
    return info;
  }();
  return type;
}

void AddSoundToggle::PlaySound(int32_t soundID) {
  const auto* toggle = GetComponent<engine::ui::Toggle>();
  // The test is on the toggle's state, not its interactable flag, so a locked toggle that is on
  // still plays.
  if (toggle && toggle->GetIsOn()) control_sound::PlayById(soundID);
}

}  // namespace orvessa
