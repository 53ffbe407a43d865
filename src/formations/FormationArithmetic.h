#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

// The whole-number rules the formation layouts share. Counts and limits come from script tables
// and may be anything a 32-bit number holds, so sums and products are taken in 64 bits and
// brought back into range instead of wrapping.
namespace orvessa::formation_arithmetic {

inline int32_t ClampToInt32(int64_t value) {
  return static_cast<int32_t>(std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(),
                                                  std::numeric_limits<int32_t>::max()));
}

// a / b truncating toward zero; 0 when b is 0.
inline int32_t DivideOrZero(int32_t a, int32_t b) {
  if (b == 0) return 0;
  return ClampToInt32(static_cast<int64_t>(a) / b);
}

}  // namespace orvessa::formation_arithmetic
