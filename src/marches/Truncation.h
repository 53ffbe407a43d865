#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

namespace orvessa {

// `value` truncated toward zero to a 32-bit integer, the conversion the map rules make of
// coordinates, speeds, velocities and headings. A value that is not a finite number gives 0 and
// one beyond the 32-bit range its nearest bound, so data from the server or a script never
// reaches an undefined conversion.
inline int32_t TruncateToInt32(double value) {
  if (!std::isfinite(value)) return 0;
  if (value >= 2147483648.0) return std::numeric_limits<int32_t>::max();
  if (value <= -2147483649.0) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(value);
}

}  // namespace orvessa
