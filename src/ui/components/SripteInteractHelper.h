#pragma once

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/event/Event.h"

namespace engine::gestures {
class TapGesture;
}

namespace orvessa {

// A tappable scene sprite: a tap on it raises `onEventTap`.
class SripteInteractHelper : public engine::Behaviour {
  ENGINE_COMPONENT(SripteInteractHelper)

 public:
  engine::Event<> onEventTap;

  // Raises `onEventTap` as a tap does; the gesture may be none.
  void OnTap(const engine::gestures::TapGesture* gesture);
};

}  // namespace orvessa
