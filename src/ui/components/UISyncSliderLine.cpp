/*
 * Keeps a rect's width in step with a slider and describes the component's fields to the engine.
 * Each tick compares the slider's value with lastSlider and stops there when nothing moved.
 */
#include "ui/components/UISyncSliderLine.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "platform/engine/serial/FieldBinding.h"
#include "ui/components/FieldBinding.h"
#include "ui/components/UISliderHelper.h"

namespace orvessa {

const engine::TypeInfo& UISyncSliderLine::StaticType() {
  static const engine::TypeInfo type = [] {
    using Line = UISyncSliderLine;
    engine::TypeInfo info("UISyncSliderLine", &engine::Behaviour::StaticType(),
                          [] { return std::make_unique<Line>(); });
    info.AddField(engine::MakeField("slider", &Line::slider))
        .AddField(engine::MakeField("rect", &Line::rect))
        .AddField(engine::MakeField("lastSlider", &Line::lastSlider))
        .AddField(engine::MakeField("maxSize", &Line::maxSize))
        .AddField(MakeEnumField("lerpMode", &Line::lerpMode, LineLerpMode::Diamond, "mode"));
    return info;
  }();
  return type;
}

void UISyncSliderLine::OnTick() {
  if (!slider || !rect) return;
  const float value = slider->GetValue();
  if (value == lastSlider) return;
  lastSlider = value;
  // The clamp keeps 2 * fromMiddle within 0 to 1, where acos is defined.
  const float t = std::clamp(SliderRate(*slider, value), 0.0F, 1.0F);
  const float fromMiddle = std::fabs(t - 0.5F);
  // With maxSize.x = 100 and t = 0.25, fromMiddle is 0.25: Diamond gives 100 * 0.25 = 25, Circle
  // gives 100 * sin(acos(0.5)), about 86.6. At t = 0 or 1 both give 0.
  const float width = lerpMode == LineLerpMode::Diamond
                          ? maxSize.x * (0.5F - fromMiddle)
                          : maxSize.x * std::sin(std::acos(2.0F * fromMiddle));
  rect->SetSizeDelta(engine::Vector2(width, rect->GetSizeDelta().y));
}

}  // namespace orvessa
