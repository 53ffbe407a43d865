#pragma once

#include <optional>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/event/Event.h"

namespace orvessa {

// A button that will not click twice in a row: Press raises `onClick` only while the
// component is enabled and only when at least `delay` seconds of unscaled time have passed
// since the last raise; the first press after enabling raises at once.
class NoContinueClickButton : public engine::Behaviour {
  ENGINE_COMPONENT(NoContinueClickButton)

 public:
  engine::Event<> onClick;
  // Seconds between two raises.
  float delay = 0.2f;

  void Press();

 protected:
  void OnEnable() override;

 private:
  // Unscaled time of the last raise; none since enabling.
  std::optional<float> lastRaise_;
};

}  // namespace orvessa
