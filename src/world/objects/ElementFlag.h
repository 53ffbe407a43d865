#pragma once

#include <cstdint>

namespace orvessa {

// Flag bits of a scripted map object: how moving mode treats it and which monster tier it is.
enum class ElementFlag : int32_t {
  None = 0,
  NoMovingTip = 1,
  MovingBoxRange = 2,
  MovingStateIn = 4,
  Monster1 = 8,
  Monster2 = 16,
  Monster3 = 32,
};

constexpr ElementFlag operator|(ElementFlag a, ElementFlag b) {
  return static_cast<ElementFlag>(static_cast<int32_t>(a) | static_cast<int32_t>(b));
}
constexpr ElementFlag operator&(ElementFlag a, ElementFlag b) {
  return static_cast<ElementFlag>(static_cast<int32_t>(a) & static_cast<int32_t>(b));
}
constexpr ElementFlag operator~(ElementFlag a) {
  return static_cast<ElementFlag>(~static_cast<int32_t>(a));
}

}  // namespace orvessa
