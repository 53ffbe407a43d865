#pragma once

#include "platform/engine/core/Behaviour.h"

namespace orvessa {

// A tutorial marker that hides its object and later puts back the object's own active flag as
// it was when hidden.
class GuideObjectHidder : public engine::Behaviour {
  ENGINE_COMPONENT(GuideObjectHidder)

 public:
  // Remembers the object's own active flag, then deactivates the object.
  void Hide();
  // Sets the object's own active flag back to the remembered one.
  void Recover();

 private:
  bool storedActive_ = true;
};

}  // namespace orvessa
