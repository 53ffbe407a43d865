#pragma once

#include <cstdint>

namespace engine {

// Three whole numbers (a cell with a layer, a map coordinate with its block). Plain value type
// with public fields.
struct Vector3Int {
  int32_t x = 0;
  int32_t y = 0;
  int32_t z = 0;

  constexpr Vector3Int() = default;
  constexpr Vector3Int(int32_t xValue, int32_t yValue, int32_t zValue)
      : x(xValue), y(yValue), z(zValue) {}

  constexpr bool operator==(const Vector3Int&) const = default;
};

}  // namespace engine
