#pragma once

#include <cstdint>

namespace orvessa {

// Server time minus a path's start time in seconds, as a float: the 64-bit difference of the
// two millisecond counts, converted to double, times 0.001. Negative for a start in the future.
// Counts so far apart that their difference leaves 64 bits are subtracted in double precision
// instead, so data from the server never reaches an overflowing subtraction.
inline float ElapsedServerSeconds(int64_t serverTime, int64_t startTime) {
  int64_t milliseconds = 0;
  if (__builtin_sub_overflow(serverTime, startTime, &milliseconds)) {
    return static_cast<float>((static_cast<double>(serverTime) - static_cast<double>(startTime)) *
                              0.001);
  }
  return static_cast<float>(static_cast<double>(milliseconds) * 0.001);
}

}  // namespace orvessa
