/*
 * Keeps a value between two bounds and lets a pointer set it. Every path to the value ends in Set,
 * which clamps, compares and notifies. Pointer input becomes a fraction of the slider's screen
 * box, then a value through SetNormalizedValue.
 */
#include "platform/ui/Slider.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "platform/engine/app/Debug.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/math/Rect.h"
#include "platform/engine/serial/FieldBinding.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace engine::ui {

const TypeInfo& Slider::StaticType() {
  static const TypeInfo type = [] {
    TypeInfo info("Slider", &Selectable::StaticType(), [] { return std::make_unique<Slider>(); });
    // The bounds come first so the value is kept within the bounds the template gives.
    info.AddField(MakeProperty("minValue", &Slider::GetMinValue, &Slider::SetMinValue))
        .AddField(MakeProperty("maxValue", &Slider::GetMaxValue, &Slider::SetMaxValue))
        .AddField(MakeProperty("value", &Slider::GetValue, &Slider::SetValue))
        .AddField(MakeField("onValueChanged", &Slider::onValueChanged_));
    return info;
  }();
  return type;
}

void Slider::SetValue(float value) {
  Set(value, true);
}

void Slider::SetValueWithoutNotify(float value) {
  Set(value, false);
}

// Relies on minimum <= maximum, which std::clamp requires and the bound setters keep. The
// comparison follows the clamp, so pushing past a bound already reached fires nothing.
void Slider::Set(float value, bool notify) {
  const float kept = std::isnan(value) ? minValue_ : std::clamp(value, minValue_, maxValue_);
  if (kept == value_) return;
  value_ = kept;
  if (notify) onValueChanged_.Invoke(value_);
}

namespace {

// A bound must be a number; any other value gets a log line.
bool IsBound(const char* which, float value) {
  if (!std::isnan(value)) return true;
  Debug::LogWarning(std::string("Slider: the ") + which + " must be a number");
  return false;
}

}  // namespace

void Slider::SetMinValue(float minValue) {
  // The other bound is pushed along when the new one passes it: with 0..1 and value 0.5, a minimum
  // of 5 gives 5..5 and value 5. A maximum of 10 set afterwards gives 5..10.
  if (IsBound("minimum", minValue)) SetBounds(minValue, std::max(maxValue_, minValue));
}

void Slider::SetMaxValue(float maxValue) {
  if (IsBound("maximum", maxValue)) SetBounds(std::min(minValue_, maxValue), maxValue);
}

void Slider::SetBounds(float minValue, float maxValue) {
  minValue_ = minValue;
  maxValue_ = maxValue;
  // Both bounds are in place before the value is clamped again, and listeners hear of it if it had
  // to move.
  Set(value_, true);
}

float Slider::GetNormalizedValue() const {
  const float range = maxValue_ - minValue_;
  // Equal bounds would otherwise divide by zero.
  return range > 0.0F ? (value_ - minValue_) / range : 0.0F;
}

void Slider::SetNormalizedValue(float fraction) {
  if (std::isnan(fraction)) fraction = 0.0F;
  SetValue(minValue_ + std::clamp(fraction, 0.0F, 1.0F) * (maxValue_ - minValue_));
}

void Slider::OnPointerDown(PointerEventData& data) {
  // The base runs first, so the press is already recorded when value listeners run.
  Selectable::OnPointerDown(data);
  SetFromPointer(data);
}

void Slider::OnDrag(PointerEventData& data) {
  SetFromPointer(data);
}

void Slider::SetFromPointer(const PointerEventData& data) {
  // Checked on each event, so a slider disabled in the middle of a drag stops following the
  // pointer.
  if (!IsInteractable()) return;
  const auto* rect = GetSceneObject() ? GetSceneObject()->GetComponent<RectTransform>() : nullptr;
  if (!rect) return;
  const Canvas* canvas = Canvas::FindCanvasOf(*this);
  const Rect screen = rect->GetScreenRect(canvas ? canvas->GetEventCamera() : nullptr);
  // A box without width gives no fraction to work out.
  if (screen.width <= 0.0F) return;
  // With the box at x 200 and 400 wide, a pointer at 300 gives 0.25, or 2.5 for bounds 0..10.
  // Pointers beyond either end are clamped by SetNormalizedValue.
  SetNormalizedValue((data.position.x - screen.x) / screen.width);
}

}  // namespace engine::ui
