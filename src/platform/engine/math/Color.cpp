#include "platform/engine/math/Color.h"

#include <cmath>

#include "platform/engine/math/MathFormat.h"

namespace engine {

Color Color::Lerp(const Color& a, const Color& b, float t) {
  return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

void Color::RGBToHSV(const Color& rgb, float& h, float& s, float& v) {
  const float max = rgb.MaxColorComponent();
  const float min = Mathf::Min(Mathf::Min(rgb.r, rgb.g), rgb.b);
  const float delta = max - min;
  v = max;
  s = max > 0.0f ? delta / max : 0.0f;
  if (delta <= 0.0f) {
    h = 0.0f;  // grey: hue undefined, report red
    return;
  }
  // Position on the colour wheel in sixths, measured from the dominant primary.
  float sixths;
  if (max == rgb.r) {
    sixths = (rgb.g - rgb.b) / delta;
  } else if (max == rgb.g) {
    sixths = 2.0f + (rgb.b - rgb.r) / delta;
  } else {
    sixths = 4.0f + (rgb.r - rgb.g) / delta;
  }
  h = sixths / 6.0f;
  if (h < 0.0f) h += 1.0f;
}

Color Color::HSVToRGB(float h, float s, float v) {
  if (s <= 0.0f) return {v, v, v, 1.0f};
  h = Mathf::Repeat(h, 1.0f);
  const float sixths = h * 6.0f;
  const float sector = std::floor(sixths);
  const float fraction = sixths - sector;
  const float p = v * (1.0f - s);
  const float q = v * (1.0f - s * fraction);
  const float t = v * (1.0f - s * (1.0f - fraction));
  switch (static_cast<int>(sector) % 6) {
    case 0:
      return {v, t, p, 1.0f};
    case 1:
      return {q, v, p, 1.0f};
    case 2:
      return {p, v, t, 1.0f};
    case 3:
      return {p, q, v, 1.0f};
    case 4:
      return {t, p, v, 1.0f};
    default:
      return {v, p, q, 1.0f};
  }
}

std::string Color::ToString() const {
  return "RGBA(" + math_detail::FormatFixed(r, 3) + ", " + math_detail::FormatFixed(g, 3) + ", " +
         math_detail::FormatFixed(b, 3) + ", " + math_detail::FormatFixed(a, 3) + ")";
}

}  // namespace engine
