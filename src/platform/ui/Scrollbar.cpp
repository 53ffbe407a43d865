/*
 * Keeps a bar's value and size as fractions and announces changes of the value; the size changes
 * silently.
 */
#include "platform/ui/Scrollbar.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "platform/engine/serial/FieldBinding.h"

namespace engine::ui {

namespace {

// NaN is tested first because std::clamp would let it through.
float BarFraction(float value) {
  return std::isnan(value) ? 0.0F : std::clamp(value, 0.0F, 1.0F);
}

}  // namespace

const TypeInfo& Scrollbar::StaticType() {
  static const TypeInfo type = [] {
    TypeInfo info("Scrollbar", &Selectable::StaticType(),
                  [] { return std::make_unique<Scrollbar>(); });
    info.AddField(MakeProperty("value", &Scrollbar::GetValue, &Scrollbar::SetValue))
        .AddField(MakeProperty("size", &Scrollbar::GetSize, &Scrollbar::SetSize))
        .AddField(MakeField("onValueChanged", &Scrollbar::onValueChanged_));
    return info;
  }();
  return type;
}

void Scrollbar::SetValue(float value) {
  const float kept = BarFraction(value);
  // Compared after clamping, so setting 5 on a bar already at 1 fires nothing. The value is stored
  // before the event, so listeners read the new one.
  if (kept == value_) return;
  value_ = kept;
  onValueChanged_.Invoke(value_);
}

void Scrollbar::SetSize(float size) {
  size_ = BarFraction(size);
}

}  // namespace engine::ui
