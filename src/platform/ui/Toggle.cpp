/*
 * Flips a stored on/off value on click or submit while interactable, and tells listeners through
 * SetIsOn.
 */
#include "platform/ui/Toggle.h"

#include <memory>

#include "platform/engine/serial/FieldBinding.h"

namespace engine::ui {

const TypeInfo& Toggle::StaticType() {
  static const TypeInfo type = [] {
    TypeInfo info("Toggle", &Selectable::StaticType(), [] { return std::make_unique<Toggle>(); });
    info.AddField(MakeField("isOn", &Toggle::isOn_))
        .AddField(MakeField("onValueChanged", &Toggle::onValueChanged_));
    return info;
  }();
  return type;
}

void Toggle::SetIsOn(bool on) {
  if (on == isOn_) return;
  // The value is stored before the event fires, so a listener reads the new state, and one that
  // sets the same value again returns early.
  isOn_ = on;
  onValueChanged_.Invoke(on);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
  isOn_ = on;
}

void Toggle::OnPointerClick(PointerEventData& /*data*/) {
  if (IsInteractable()) SetIsOn(!isOn_);
}

void Toggle::OnSubmit() {
  if (IsInteractable()) SetIsOn(!isOn_);
}

}  // namespace engine::ui
