#pragma once

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/event/Event.h"
#include "platform/ui/PointerEvents.h"

namespace orvessa {

// A long press: while a pointer is held on the object, `_onLongpress` is raised first once
// more than `_startTime` + `_interval` seconds of scaled time have passed since the press,
// then each time more than `_interval` seconds have passed since the last raise.
class UIHoldDownObject : public engine::Behaviour, public engine::ui::PointerHandler {
  ENGINE_COMPONENT(UIHoldDownObject)

 public:
  float _startTime = 0.0f;
  float _interval = 0.0f;
  engine::Event<> _onLongpress;

  unsigned HandledPointerEvents() const override;
  void OnPointerDown(engine::ui::PointerEventData& data) override;
  void OnPointerUp(engine::ui::PointerEventData& data) override;

 protected:
  void OnTick() override;
  void OnDisable() override;

 private:
  bool held_ = false;
  bool raised_ = false;
  // Scaled time of the press, then of the last raise.
  float since_ = 0.0f;
};

}  // namespace orvessa
