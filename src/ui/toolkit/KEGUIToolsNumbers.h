#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

namespace orvessa::toolkit_detail {

// The number floored and held to the 32-bit range, so turning a script's number into an
// integer is never undefined; the floor happens in double precision, so every value inside
// the range floors exactly as a plain conversion would. Not a number gives 0.
inline int32_t FloorToInt32(double value) {
  if (std::isnan(value)) return 0;
  const double floored = std::floor(value);
  constexpr double kLow = std::numeric_limits<int32_t>::min();
  constexpr double kHigh = std::numeric_limits<int32_t>::max();
  if (floored <= kLow) return std::numeric_limits<int32_t>::min();
  if (floored >= kHigh) return std::numeric_limits<int32_t>::max();
  return static_cast<int32_t>(floored);
}

// The same with the fraction cut off toward zero.
inline int32_t TruncToInt32(double value) {
  return FloorToInt32(std::isnan(value) ? value : std::trunc(value));
}

}  // namespace orvessa::toolkit_detail
