#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"

namespace engine::ui {

// An interface image as data: the colour it is tinted with (alpha included) and whether it
// is drawn (the behaviour's enabled flag). Headless nothing is drawn.
// Scene field: "color" ([r, g, b, a] or "#RRGGBBAA"), white when left out.
class Image : public Behaviour {
  ENGINE_COMPONENT(Image)

 public:
  const Color& GetColor() const { return color_; }
  void SetColor(Color color) { color_ = color; }

 private:
  Color color_ = Color::White();
};

}  // namespace engine::ui
