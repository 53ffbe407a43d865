#pragma once

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/event/Event.h"

namespace engine::ui {

// An interface button as data: its click event, which a press fires. Headless there is no
// pointer: code invokes the event in a press's place. Scene field: "onClick" (template
// listeners).
class Button : public Behaviour {
  ENGINE_COMPONENT(Button)

 public:
  Event<>& OnClick() { return onClick_; }

 private:
  Event<> onClick_;
};

}  // namespace engine::ui
