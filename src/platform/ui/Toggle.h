#pragma once

#include "platform/engine/event/Event.h"
#include "platform/ui/Selectable.h"

namespace engine::ui {

// An interface on/off switch: a click on it or "Submit" while it is selected flips it while it
// is interactable. Every change of the value fires the value-changed event with the new value
// (setting the value it already has fires nothing).
// Scene fields: "isOn", "onValueChanged" (template listeners), besides the selectable's.
class Toggle : public Selectable {
  ENGINE_COMPONENT(Toggle)

 public:
  bool GetIsOn() const { return isOn_; }
  void SetIsOn(bool on);
  // Changes the value without firing the event.
  void SetIsOnWithoutNotify(bool on);

  Event<bool>& OnValueChanged() { return onValueChanged_; }
  void SetOnValueChanged(const Event<bool>& event) { onValueChanged_ = event; }

  unsigned HandledPointerEvents() const override {
    return Selectable::HandledPointerEvents() | kPointerClick | kSubmit;
  }
  void OnPointerClick(PointerEventData& data) override;
  void OnSubmit() override;

 private:
  bool isOn_ = false;
  Event<bool> onValueChanged_;
};

}  // namespace engine::ui
