#pragma once

#include <cstdint>

namespace engine {

// Integer division rounding towards negative infinity, so instants before an epoch land in the
// unit that contains them (plain '/' would round -1 tick up to the epoch's second).
constexpr int64_t FloorDivide(int64_t value, int64_t divisor) {
  int64_t quotient = value / divisor;
  if ((value % divisor != 0) && ((value < 0) != (divisor < 0))) --quotient;
  return quotient;
}

}  // namespace engine
