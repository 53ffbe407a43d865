#pragma once

#include "platform/engine/event/Event.h"
#include "platform/ui/Selectable.h"

namespace engine::ui {

// An interface scroll bar: a handle position (the value, 0 at the start, 1 at the end) and a
// handle size, both fractions of the bar. Every change of the value fires the value-changed
// event with the new value. Whether it is shown is its scene object's active flag.
// Scene fields: "value" (0), "size" (0.2), "onValueChanged" (template listeners), besides the
// selectable's.
class Scrollbar : public Selectable {
  ENGINE_COMPONENT(Scrollbar)

 public:
  float GetValue() const { return value_; }
  // Kept within 0..1; a value that is not a number is taken as 0.
  void SetValue(float value);
  float GetSize() const { return size_; }
  // Kept within 0..1; a value that is not a number is taken as 0.
  void SetSize(float size);

  Event<float>& OnValueChanged() { return onValueChanged_; }
  void SetOnValueChanged(const Event<float>& event) { onValueChanged_ = event; }

 private:
  float value_ = 0.0F;
  float size_ = 0.2F;
  Event<float> onValueChanged_;
};

}  // namespace engine::ui
