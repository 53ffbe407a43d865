#pragma once

#include <cstdint>

#include "platform/engine/math/Color.h"

namespace engine {

// An RGBA colour with one byte per component (0..255), the form of pixel data and of colours
// stored compactly in data files.
struct Color32 {
  uint8_t r = 0;
  uint8_t g = 0;
  uint8_t b = 0;
  uint8_t a = 0;

  constexpr Color32() = default;
  constexpr Color32(uint8_t red, uint8_t green, uint8_t blue, uint8_t alpha)
      : r(red), g(green), b(blue), a(alpha) {}
  // Implicit both ways. Each component is clamped to [0, 1], scaled by 255 and rounded to the
  // nearest byte (halves away from zero).
  Color32(const Color& c);
  // Each byte divided by 255.
  constexpr operator Color() const {
    return {static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f,
            static_cast<float>(b) / 255.0f, static_cast<float>(a) / 255.0f};
  }

  // Every byte the same.
  friend constexpr bool operator==(const Color32& a, const Color32& b) = default;

  // Byte-wise blend truncated towards zero; t is clamped to [0, 1].
  static Color32 Lerp(const Color32& from, const Color32& to, float t);
};

}  // namespace engine
