#include "platform/engine/math/RoundToDecimals.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>
#include <system_error>

namespace engine {

namespace decimal_rounding {

constexpr int kFloatSignificantDigits = 7;

// A decimal number: digits × 10^exponent.
struct ScaledDecimal {
  int64_t digits = 0;
  int exponent = 0;
};

// The float's exact value with 7 significant digits. The conversion to double is exact, and the
// scientific form rounds that exact value correctly, ties to even.
ScaledDecimal SevenSignificantDigits(float magnitude) {
  char text[32];
  const std::to_chars_result written =
      std::to_chars(text, text + sizeof text, static_cast<double>(magnitude),
                    std::chars_format::scientific, kFloatSignificantDigits - 1);
  // "d.dddddde±x": the leading digit, the six after the point, then the exponent.
  ScaledDecimal decimal;
  const char* cursor = text;
  for (; cursor != written.ptr && *cursor != 'e'; ++cursor) {
    if (*cursor != '.') decimal.digits = decimal.digits * 10 + (*cursor - '0');
  }
  int exponent = 0;
  if (cursor != written.ptr) {
    const char* start = cursor + 1;
    if (*start == '+') ++start;
    std::from_chars(start, written.ptr, exponent);
  }
  decimal.exponent = exponent - (kFloatSignificantDigits - 1);
  return decimal;
}

// Drops the digits below 10^-decimals, halves to the even neighbour.
ScaledDecimal RoundAtPlaces(ScaledDecimal decimal, int decimals) {
  const int dropped = -decimals - decimal.exponent;
  if (dropped <= 0) return decimal;
  ScaledDecimal rounded{0, -decimals};
  // Seven digits are all there are: dropping more leaves less than a tenth of the last place.
  if (dropped > kFloatSignificantDigits) return rounded;
  int64_t divisor = 1;
  for (int i = 0; i < dropped; ++i) divisor *= 10;
  rounded.digits = decimal.digits / divisor;
  const int64_t rest = decimal.digits % divisor;
  const int64_t half = divisor / 2;
  if (rest > half || (rest == half && rounded.digits % 2 != 0)) ++rounded.digits;
  return rounded;
}

float ToFloat(const ScaledDecimal& decimal, bool negative) {
  const std::string text = (negative ? "-" : "") + std::to_string(decimal.digits) + "e" +
                           std::to_string(decimal.exponent);
  float value = 0.0f;
  const std::from_chars_result read =
      std::from_chars(text.data(), text.data() + text.size(), value);
  // Out of range only for values beyond the float range, which a float's own digits never are.
  if (read.ec != std::errc()) return negative ? -0.0f : 0.0f;
  return value;
}

}  // namespace decimal_rounding

float RoundToDecimals(float value, int decimals) {
  if (value == 0.0f || !std::isfinite(value)) return value;
  if (decimals < 0) decimals = 0;
  using namespace decimal_rounding;
  const bool negative = std::signbit(value);
  const ScaledDecimal rounded = RoundAtPlaces(SevenSignificantDigits(std::fabs(value)), decimals);
  return ToFloat(rounded, negative);
}

}  // namespace engine
