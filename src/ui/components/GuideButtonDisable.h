#pragma once

#include <functional>
#include <optional>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/event/Event.h"

namespace orvessa {

// A tutorial lock of a button (or, without one, a toggle): it takes the control's event away
// and installs an empty one, so that clicks do nothing until the lock puts the event back.
class GuideButtonDisable : public engine::Behaviour {
  ENGINE_COMPONENT(GuideButtonDisable)

 public:
  // Keeps the button's click event (or the toggle's value event) and installs a new empty one.
  // Nothing when the object has neither control.
  void DisableBtn();
  // Puts the kept event back on its control.
  void Recover();
  // With a kept click event: drops its run-time listeners when `remove` is true, then adds
  // the action to it, so that the action runs once the event is back. Nothing otherwise.
  void AddButonCallback(std::function<void()> action, bool remove);
  // The same for a kept toggle value event; the action receives the toggle's flag.
  void AddToggleCallback(std::function<void(bool)> action, bool remove);

 private:
  std::optional<engine::Event<>> keptClick_;
  std::optional<engine::Event<bool>> keptToggle_;
};

}  // namespace orvessa
