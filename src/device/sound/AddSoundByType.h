#pragma once

#include <cstdint>
#include <string>

#include "device/sound/EnumAudioCommonType.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"

namespace engine::ui {
class Button;
class Dropdown;
class InputField;
class Toggle;
}  // namespace engine::ui

namespace orvessa {

// Which kind of control an AddSoundByType serves, for the template's author only.
enum class EnumUIAudioComponentType : int32_t {
  None = -1,
  Button = 0,
  Toggle = 1,
  InputField = 2,
  Dropdown = 3,
  Number = 4,
};

// Plays a common interface sound (SoundManager.PlayeSoundByType) when the controls it serves
// are used. A template wires their events to the handlers below (messages of the same names;
// the toggle, input-field and drop-down handlers take the event's value). Every handler does
// nothing while audioCommon is None. The component does nothing by itself at start or when it
// is destroyed.
// Scene fields: "UIAudioComponentType", "audioCommon" (numbers of the enumerations),
// "button", "toggle", "inputField", "dropdown" (references; any may be left out).
class AddSoundByType : public engine::Behaviour {
  ENGINE_COMPONENT(AddSoundByType)

 public:
  // Not read at run time.
  EnumUIAudioComponentType UIAudioComponentType = EnumUIAudioComponentType::None;
  EnumAudioCommonType audioCommon = EnumAudioCommonType::None;
  engine::Ref<engine::ui::Button> button;
  engine::Ref<engine::ui::Toggle> toggle;
  engine::Ref<engine::ui::InputField> inputField;
  engine::Ref<engine::ui::Dropdown> dropdown;

  // Plays on every click.
  void OnButtonClick();
  // Plays when the toggle turned on; turning it off is silent.
  void OnToggleValueChanged(bool b);
  // Play while the text is not empty: typing plays on every change, clearing is silent.
  void OnInputFieldValueChanged(const std::string& str);
  void OnInputFieldEndEdit(const std::string& str);
  // Plays on every change, whatever the index.
  void OnDropdownValueChanged(int32_t i);
  // Removes the listeners added at run time from the click event of `button`, the value event
  // of `toggle`, the value and end-of-edit events of `inputField` and the value event of
  // `dropdown`, for each one present. Template listeners (the wiring to the handlers) stay.
  void ChechRemoveListener();

 private:
  void Play() const;
};

}  // namespace orvessa
