#pragma once

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/math/Color.h"

namespace engine {

// A scene light. Headless it only holds what it would light with: a colour (white unless set)
// and an intensity (1 unless set). Scene fields "color" and "intensity".
class Light : public Behaviour {
  ENGINE_COMPONENT(Light)

 public:
  const Color& GetColor() const { return color_; }
  void SetColor(const Color& color) { color_ = color; }
  float GetIntensity() const { return intensity_; }
  void SetIntensity(float intensity) { intensity_ = intensity; }

 private:
  Color color_ = Color(1.0f, 1.0f, 1.0f, 1.0f);
  float intensity_ = 1.0f;
};

}  // namespace engine
