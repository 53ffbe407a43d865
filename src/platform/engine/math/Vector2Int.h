#pragma once

#include <cstdint>

namespace engine {

// A pair of whole numbers (a grid cell, an index range). Plain value type with public fields.
struct Vector2Int {
  int32_t x = 0;
  int32_t y = 0;

  constexpr Vector2Int() = default;
  constexpr Vector2Int(int32_t xValue, int32_t yValue) : x(xValue), y(yValue) {}

  constexpr bool operator==(const Vector2Int&) const = default;
};

}  // namespace engine
