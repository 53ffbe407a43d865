#pragma once

#include "platform/engine/core/Behaviour.h"

namespace engine::ui {

// An interface slider as data: its value between 0 and 1; whether it is shown is its scene
// object's active flag. Headless nothing is drawn. Scene field: "value" (0 when left out).
class Slider : public Behaviour {
  ENGINE_COMPONENT(Slider)

 public:
  float GetValue() const { return value_; }
  // Kept within 0..1; a value that is not a number is taken as 0.
  void SetValue(float value);

 private:
  float value_ = 0.0F;
};

}  // namespace engine::ui
