#pragma once

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/math/Vector3.h"
#include "platform/ui/PointerEvents.h"

namespace orvessa {

// Scales a pressed control: its own object's local scale goes to `downvtr` when a pointer goes
// down on it and to `upvtr` when the pointer comes up, each over 0.1 s with the tweening
// library's default curve. The two tweens carry no id and do not stop each other.
class BtnScale : public engine::Behaviour, public engine::ui::PointerHandler {
  ENGINE_COMPONENT(BtnScale)

 public:
  engine::Vector3 downvtr{0.0f, 0.0f, 1.0f};
  engine::Vector3 upvtr{1.0f, 1.0f, 1.0f};

  unsigned HandledPointerEvents() const override;
  void OnPointerDown(engine::ui::PointerEventData& data) override;
  void OnPointerUp(engine::ui::PointerEventData& data) override;

 private:
  void ScaleTo(engine::Vector3 scale);
};

}  // namespace orvessa
