#pragma once

#include "platform/engine/event/Event.h"
#include "platform/ui/Selectable.h"

namespace engine::ui {

// An interface button: a click on it (a pointer that goes down and comes up on it, see
// EventSystem) or "Submit" while it is selected fires its click event, while it is
// interactable. The event may be replaced by another (an empty one, or one saved earlier).
// Scene field: "onClick" (template listeners), besides the selectable's.
class Button : public Selectable {
  ENGINE_COMPONENT(Button)

 public:
  Event<>& OnClick() { return onClick_; }
  void SetOnClick(const Event<>& event) { onClick_ = event; }
  // Fires the click event as a click would; nothing while the button is not interactable.
  void Press();

  unsigned HandledPointerEvents() const override {
    return Selectable::HandledPointerEvents() | kPointerClick | kSubmit;
  }
  void OnPointerClick(PointerEventData& data) override;
  void OnSubmit() override;

 private:
  Event<> onClick_;
};

}  // namespace engine::ui
