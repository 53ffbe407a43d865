/*
 * Blends colors, converts them between RGB and HSV, and reads and writes them as text. Hue runs
 * from 0 to 1 around the wheel, and both conversions split it into six sectors. Alpha takes no
 * part in them: RGBToHSV ignores it and HSVToRGB returns 1.
 */
#include "platform/engine/math/Color.h"

#include <cmath>
#include <cstdint>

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
  // Black has a maximum of 0, so its saturation is set to 0 instead of dividing by it.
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
  // Hues between magenta and red come out negative and are moved up one turn: (1, 0, 0.5) gives
  // -0.5 sixths, which becomes about 0.917.
  if (h < 0.0f) h += 1.0f;
}

Color Color::HSVToRGB(float h, float s, float v) {
  if (s <= 0.0f) return {v, v, v, 1.0f};
  // Hue is cyclic, so 1.25 means the same as 0.25.
  h = Mathf::Repeat(h, 1.0f);
  const float sixths = h * 6.0f;
  const float sector = std::floor(sixths);
  const float fraction = sixths - sector;
  const float p = v * (1.0f - s);
  const float q = v * (1.0f - s * fraction);
  const float t = v * (1.0f - s * (1.0f - fraction));
  // The sector tells which channel holds v and which holds p, the lowest value; the third one
  // ramps through q or t. Hue 0.917 with s and v at 1 lies halfway through sector 5 and gives
  // about (1, 0, 0.5).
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

namespace {

// The value of one hex digit, or -1.
int ColorHexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

std::optional<Color> Color::FromHex(std::string_view text) {
  if (text.empty() || text.front() != '#') return std::nullopt;
  text.remove_prefix(1);
  // The even length also guarantees that text[i + 1] exists in the loop below.
  if (text.size() != 6 && text.size() != 8) return std::nullopt;
  // Alpha starts at 255, so six digits mean opaque: "#FF8000" gives about (1, 0.502, 0, 1).
  uint8_t bytes[4] = {0, 0, 0, 255};
  for (size_t i = 0; i < text.size(); i += 2) {
    const int high = ColorHexDigit(text[i]);
    const int low = ColorHexDigit(text[i + 1]);
    if (high < 0 || low < 0) return std::nullopt;
    bytes[i / 2] = static_cast<uint8_t>(high * 16 + low);
  }
  return Color(static_cast<float>(bytes[0]) / 255.0f, static_cast<float>(bytes[1]) / 255.0f,
               static_cast<float>(bytes[2]) / 255.0f, static_cast<float>(bytes[3]) / 255.0f);
}

std::string Color::ToString() const {
  return "RGBA(" + math_detail::FormatFixed(r, 3) + ", " + math_detail::FormatFixed(g, 3) + ", " +
         math_detail::FormatFixed(b, 3) + ", " + math_detail::FormatFixed(a, 3) + ")";
}

}  // namespace engine
