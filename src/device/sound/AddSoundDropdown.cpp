/*
 * Registers the drop-down sound component and its "PlaySound" message; the handler unpacks the
 * sound id and calls PlaySound, which checks the control before passing the id on.
 */
#include "device/sound/AddSoundDropdown.h"

#include <memory>

#include "device/sound/ControlSound.h"
#include "platform/ui/Dropdown.h"

namespace orvessa {

const engine::TypeInfo& AddSoundDropdown::StaticType() {
  static const engine::TypeInfo type = [] {
    engine::TypeInfo info("AddSoundDropdown", &engine::Behaviour::StaticType(),
                          [] { return std::make_unique<AddSoundDropdown>(); });
    // An argument that is not a whole number arrives as id 0, which PlaySound forwards like any
    // other id.
    info.AddMessage("PlaySound", control_sound::PlaySoundMessage<AddSoundDropdown>());
    return info;
  }();
  return type;
}

void AddSoundDropdown::PlaySound(int32_t soundID) {
  const auto* dropdown = GetComponent<engine::ui::Dropdown>();
  if (dropdown && dropdown->GetInteractable()) control_sound::PlayById(soundID);
}

}  // namespace orvessa
