#pragma once

#include "platform/engine/event/Event.h"
#include "platform/ui/Selectable.h"

namespace engine::ui {

// An interface slider: a value kept between its minimum and maximum (0 and 1 unless set);
// whether it is shown is its scene object's active flag. Every change of the value fires the
// value-changed event with the new value. A pointer that goes down on it or drags over it
// while it is interactable sets the value from where it is across the slider's rectangle,
// left (minimum) to right (maximum).
// Scene fields: "minValue", "maxValue", "value" (the minimum when left out), "onValueChanged"
// (template listeners), besides the selectable's.
class Slider : public Selectable {
  ENGINE_COMPONENT(Slider)

 public:
  float GetValue() const { return value_; }
  // Kept within minimum..maximum; a value that is not a number is taken as the minimum.
  void SetValue(float value);
  void SetValueWithoutNotify(float value);
  // A bound that is not a number is refused with a log line. A maximum below the minimum is
  // taken as the minimum (and the other way round); the value is then kept within them.
  float GetMinValue() const { return minValue_; }
  void SetMinValue(float minValue);
  float GetMaxValue() const { return maxValue_; }
  void SetMaxValue(float maxValue);
  // The value as a fraction of the way from the minimum to the maximum (0 when they meet).
  float GetNormalizedValue() const;
  void SetNormalizedValue(float fraction);

  Event<float>& OnValueChanged() { return onValueChanged_; }
  void SetOnValueChanged(const Event<float>& event) { onValueChanged_ = event; }

  unsigned HandledPointerEvents() const override {
    return Selectable::HandledPointerEvents() | kDrag | kBeginDrag;
  }
  void OnPointerDown(PointerEventData& data) override;
  void OnDrag(PointerEventData& data) override;

 private:
  void Set(float value, bool notify);
  void SetBounds(float minValue, float maxValue);
  void SetFromPointer(const PointerEventData& data);

  float minValue_ = 0.0F;
  float maxValue_ = 1.0F;
  float value_ = 0.0F;
  Event<float> onValueChanged_;
};

}  // namespace engine::ui
