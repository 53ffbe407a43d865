#pragma once

#include <cstdint>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/math/Vector2.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"

namespace orvessa {

// How the line's width follows the slider's rate t: a half circle (full width at t = 0.5) or
// a triangle whose peak at t = 0.5 is half the full width.
enum class LineLerpMode : int32_t { Circle = 1, Diamond = 2 };

// A line whose width follows a slider, checked every frame; its height stays.
class UISyncSliderLine : public engine::Behaviour {
  ENGINE_COMPONENT(UISyncSliderLine)

 public:
  engine::Ref<engine::ui::Slider> slider;
  engine::Ref<engine::ui::RectTransform> rect;
  float lastSlider = 0.0F;
  engine::Vector2 maxSize{100.0F, 100.0F};
  LineLerpMode lerpMode = LineLerpMode::Circle;

 protected:
  void OnTick() override;
};

}  // namespace orvessa
