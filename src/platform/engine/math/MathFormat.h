#pragma once

#include <string>

namespace engine::math_detail {

// value with a fixed number of decimals and "." as decimal point whatever the process locale,
// because these strings end up in logs and in text compared by scripts.
// Rounding works on the shortest decimal form that reads back as the same float, halves away
// from zero: 0.125f gives "0.13" and 1.255f gives "1.26", as a reader of the number expects,
// even though the binary value of 1.255f lies slightly below 1.255. A value that rounds to
// zero prints without a minus sign ("0.00", not "-0.00").
std::string FormatFixed(float value, int decimals);

}  // namespace engine::math_detail
