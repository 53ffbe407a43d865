/*
 * Turns control events into one configured interface sound. The type description ties scene fields
 * and message names to the members; an event then reaches a handler, which decides whether it
 * deserves a sound, and Play makes the final check of audioCommon before asking SoundManager. The
 * control references serve only the removal of listeners, not the playing.
 */
#include "device/sound/AddSoundByType.h"

#include <memory>
#include <variant>

#include "device/sound/SoundManager.h"
#include "platform/engine/serial/FieldBinding.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Toggle.h"

namespace orvessa {

namespace {

// A handler of a template listener; the listener's value of the kind the handler takes, or
// that kind's empty value when the listener passes another.
template <class T>
engine::MessageHandler SoundByTypeHandler(void (AddSoundByType::*handler)(T)) {
  // The cast relies on these handlers being registered only in this class's own type description.
  return [handler](engine::Component& component, const engine::MessageArg& arg) {
    using Value = std::decay_t<T>;
    // Null when the event carries another kind. The empty value then decides: false or an empty
    // text stays silent, but a drop-down still plays, since its handler ignores the index.
    const Value* value = std::get_if<Value>(&arg);
    (static_cast<AddSoundByType&>(component).*handler)(value ? *value : Value{});
  };
}

}  // namespace

const engine::TypeInfo& AddSoundByType::StaticType() {
  static const engine::TypeInfo type = [] {
    using S = AddSoundByType;
    engine::TypeInfo info("AddSoundByType", &engine::Behaviour::StaticType(),
                          [] { return std::make_unique<S>(); });
    // The texts are the keys scene data is read by; a renamed one no longer matches existing
    // scenes.
    info.AddField(engine::MakeField("UIAudioComponentType", &S::UIAudioComponentType))
        .AddField(engine::MakeField("audioCommon", &S::audioCommon))
        .AddField(engine::MakeField("button", &S::button))
        .AddField(engine::MakeField("toggle", &S::toggle))
        .AddField(engine::MakeField("inputField", &S::inputField))
        .AddField(engine::MakeField("dropdown", &S::dropdown));
    // Takes no event value, so it needs no adapter, unlike the four below.
    info.AddMessage("OnButtonClick", &S::OnButtonClick)
        .AddMessage("OnToggleValueChanged", SoundByTypeHandler(&S::OnToggleValueChanged))
        .AddMessage("OnInputFieldValueChanged", SoundByTypeHandler(&S::OnInputFieldValueChanged))
        .AddMessage("OnInputFieldEndEdit", SoundByTypeHandler(&S::OnInputFieldEndEdit))
        .AddMessage("OnDropdownValueChanged", SoundByTypeHandler(&S::OnDropdownValueChanged));
    return info;
  }();
  return type;
}

void AddSoundByType::Play() const {
  if (audioCommon == EnumAudioCommonType::None) return;
  SoundManager::PlayeSoundByType(audioCommon);
}

void AddSoundByType::OnButtonClick() {
  Play();
}

void AddSoundByType::OnToggleValueChanged(bool b) {
  if (b) Play();
}

void AddSoundByType::OnInputFieldValueChanged(const std::string& str) {
  if (!str.empty()) Play();
}

// Comes on top of the change sounds: with both events wired, typing "ab" and finishing plays three
// times.
void AddSoundByType::OnInputFieldEndEdit(const std::string& str) {
  if (!str.empty()) Play();
}

void AddSoundByType::OnDropdownValueChanged(int32_t i) {
  static_cast<void>(i);  // every change plays, whatever the index
  Play();
}

void AddSoundByType::ChechRemoveListener() {
  if (button) button->OnClick().RemoveAllListeners();
  if (toggle) toggle->OnValueChanged().RemoveAllListeners();
  if (inputField) {
    inputField->OnValueChanged().RemoveAllListeners();
    inputField->OnEndEdit().RemoveAllListeners();
  }
  if (dropdown) dropdown->OnValueChanged().RemoveAllListeners();
}

}  // namespace orvessa
