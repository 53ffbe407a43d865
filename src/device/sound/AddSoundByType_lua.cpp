/*
 * Exposes the sound component and its control-kind enum to Lua, so scripts can create the
 * component, choose its kind, hand it controls and call its handlers. Plain values pass through
 * small lambdas, the four control references through one pair of templates, and the methods are
 * bound directly. Each setter assigns one field and calls no method of the component.
 */
#include <cstdint>
#include <string>

#include "device/DeviceSubsystem.h"
#include "device/sound/AddSoundByType.h"
#include "platform/lua/Constructors.h"
#include "platform/lua/EnumTable.h"
#include "platform/lua/Lua.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Toggle.h"

namespace orvessa {

namespace {

// A served control crosses as its component (nil for none); assigning replaces it.
template <class T>
auto ServedGetter(engine::Ref<T> AddSoundByType::*control) {
  // The member pointer is captured by value, so the lambda stays valid after this function
  // returns, and one template covers all four control types.
  return [control](const AddSoundByType& sound) { return (sound.*control).Get(); };
}
template <class T>
auto ServedSetter(engine::Ref<T> AddSoundByType::*control) {
  // Only the reference changes: this lambda neither adds nor removes a listener on the old or the
  // new control.
  return [control](AddSoundByType& sound, T* value) { sound.*control = value; };
}

}  // namespace

void RegisterAddSoundByType(lua::LuaState& state) {
  using S = AddSoundByType;
  using Kind = EnumUIAudioComponentType;
  // The list is kept by hand, so a new Kind gets its script name only once it is added here.
  lua::BindEnum<Kind>(state, "EnumUIAudioComponentType",
                      {{"Button", Kind::Button},
                       {"Toggle", Kind::Toggle},
                       {"InputField", Kind::InputField},
                       {"Dropdown", Kind::Dropdown},
                       {"Number", Kind::Number},
                       {"None", Kind::None}});
  lua::ClassBinder<S>(state, "AddSoundByType")
      .Static("New", lua::ComponentConstructor<S>())
      .Property(
          "UIAudioComponentType", [](const S& sound) { return sound.UIAudioComponentType; },
          [](S& sound, Kind kind) { sound.UIAudioComponentType = kind; })
      .Property(
          "audioCommon", [](const S& sound) { return sound.audioCommon; },
          [](S& sound, EnumAudioCommonType kind) { sound.audioCommon = kind; })
      .Property("button", ServedGetter(&S::button), ServedSetter(&S::button))
      .Property("toggle", ServedGetter(&S::toggle), ServedSetter(&S::toggle))
      .Property("inputField", ServedGetter(&S::inputField), ServedSetter(&S::inputField))
      .Property("dropdown", ServedGetter(&S::dropdown), ServedSetter(&S::dropdown))
      .Method("OnButtonClick", &S::OnButtonClick)
      .Method("OnToggleValueChanged", &S::OnToggleValueChanged)
      .Method("OnInputFieldValueChanged", &S::OnInputFieldValueChanged)
      .Method("OnInputFieldEndEdit", &S::OnInputFieldEndEdit)
      .Method("OnDropdownValueChanged", &S::OnDropdownValueChanged)
      .Method("ChechRemoveListener", &S::ChechRemoveListener);
}

}  // namespace orvessa
