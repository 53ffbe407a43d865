#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/math/Mathf.h"

namespace engine {

// A linear RGBA colour with float components, nominally in [0, 1] (values outside are kept:
// they are valid intermediate results and HDR colours).
struct Color {
  float r = 0.0f;
  float g = 0.0f;
  float b = 0.0f;
  float a = 0.0f;

  constexpr Color() = default;
  constexpr Color(float red, float green, float blue, float alpha = 1.0f)
      : r(red), g(green), b(blue), a(alpha) {}

  static constexpr Color Red() { return {1.0f, 0.0f, 0.0f, 1.0f}; }
  static constexpr Color Green() { return {0.0f, 1.0f, 0.0f, 1.0f}; }
  static constexpr Color Blue() { return {0.0f, 0.0f, 1.0f, 1.0f}; }
  static constexpr Color White() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
  static constexpr Color Black() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
  static constexpr Color Yellow() { return {1.0f, 1.0f, 0.0f, 1.0f}; }
  static constexpr Color Cyan() { return {0.0f, 1.0f, 1.0f, 1.0f}; }
  static constexpr Color Magenta() { return {1.0f, 0.0f, 1.0f, 1.0f}; }
  static constexpr Color Gray() { return {0.5f, 0.5f, 0.5f, 1.0f}; }
  static constexpr Color Grey() { return Gray(); }
  static constexpr Color Clear() { return {0.0f, 0.0f, 0.0f, 0.0f}; }

  // Perceived brightness with the usual luma weights.
  constexpr float Grayscale() const { return 0.299f * r + 0.587f * g + 0.114f * b; }
  // The largest of r, g and b (alpha is not a colour component).
  constexpr float MaxColorComponent() const { return Mathf::Max(Mathf::Max(r, g), b); }

  // t is clamped to [0, 1]; all four components blend.
  static Color Lerp(const Color& a, const Color& b, float t);
  static constexpr Color LerpUnclamped(const Color& from, const Color& to, float t) {
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t,
            from.b + (to.b - from.b) * t, from.a + (to.a - from.a) * t};
  }
  // Hue, saturation and value, each in [0, 1] (hue 0 is red, 1/3 green, 2/3 blue).
  static void RGBToHSV(const Color& rgb, float& h, float& s, float& v);
  // The opaque colour of hue h (wrapped into [0, 1)), saturation s and value v.
  static Color HSVToRGB(float h, float s, float v);

  // The colour written as hex text: "#RRGGBB" (opaque) or "#RRGGBBAA", two hex digits of either
  // case per byte, each byte divided by 255. None for any other text.
  static std::optional<Color> FromHex(std::string_view text);

  // "RGBA(1.000, 0.000, 0.000, 1.000)": three decimals, invariant culture.
  std::string ToString() const;

  friend constexpr Color operator+(const Color& x, const Color& y) {
    return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a};
  }
  friend constexpr Color operator-(const Color& x, const Color& y) {
    return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a};
  }
  // Component-wise: tinting one colour by another.
  friend constexpr Color operator*(const Color& x, const Color& y) {
    return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a};
  }
  friend constexpr Color operator*(const Color& c, float f) {
    return {c.r * f, c.g * f, c.b * f, c.a * f};
  }
  friend constexpr Color operator*(float f, const Color& c) { return c * f; }
  friend constexpr Color operator/(const Color& c, float f) {
    return {c.r / f, c.g / f, c.b / f, c.a / f};
  }

  // Approximate like Vector4: the squared distance of the four components below 1e-10, so a
  // colour that went through a blend compares equal to the colour it should be.
  friend constexpr bool operator==(const Color& x, const Color& y) {
    const Color d = x - y;
    return d.r * d.r + d.g * d.g + d.b * d.b + d.a * d.a < 9.99999944E-11f;
  }
  friend constexpr bool operator!=(const Color& x, const Color& y) { return !(x == y); }
};

}  // namespace engine
