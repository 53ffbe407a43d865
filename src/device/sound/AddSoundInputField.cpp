/*
 * Registers the input field sound component and its "PlaySound" message, whose handler calls
 * PlaySound with the id; the field's state is looked up afresh on each call.
 */
#include "device/sound/AddSoundInputField.h"

#include <memory>

#include "device/sound/ControlSound.h"
#include "platform/ui/InputField.h"

namespace orvessa {

const engine::TypeInfo& AddSoundInputField::StaticType() {
  static const engine::TypeInfo type = [] {
    engine::TypeInfo info("AddSoundInputField", &engine::Behaviour::StaticType(),
                          [] { return std::make_unique<AddSoundInputField>(); });
    info.AddMessage("PlaySound", control_sound::PlaySoundMessage<AddSoundInputField>());
    return info;
  }();
  return type;
}

void AddSoundInputField::PlaySound(int32_t soundID) {
  const auto* field = GetComponent<engine::ui::InputField>();
  // The null test must come first, since GetComponent may find no field on this object.
  if (field && field->GetInteractable()) control_sound::PlayById(soundID);
}

}  // namespace orvessa
