#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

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

// Cells as keys of hashed sets and maps.
template <>
struct std::hash<engine::Vector2Int> {
  std::size_t operator()(const engine::Vector2Int& cell) const noexcept {
    const auto packed = (static_cast<uint64_t>(static_cast<uint32_t>(cell.x)) << 32U) |
                        static_cast<uint32_t>(cell.y);
    return std::hash<uint64_t>{}(packed);
  }
};
