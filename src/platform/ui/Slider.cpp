#include "platform/ui/Slider.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "platform/engine/serial/FieldBinding.h"

namespace engine::ui {

const TypeInfo& Slider::StaticType() {
  static const TypeInfo type = [] {
    TypeInfo info("Slider", &Behaviour::StaticType(), [] { return std::make_unique<Slider>(); });
    info.AddField(MakeProperty("value", &Slider::GetValue, &Slider::SetValue));
    return info;
  }();
  return type;
}

void Slider::SetValue(float value) {
  value_ = std::isnan(value) ? 0.0F : std::clamp(value, 0.0F, 1.0F);
}

}  // namespace engine::ui
