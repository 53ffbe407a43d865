/*
 * Turns a float into fixed-decimal text by rounding its shortest decimal digits as a string, so
 * the float's binary error does not influence the result.
 */
#include "platform/engine/math/MathFormat.h"

#include <charconv>
#include <cmath>

namespace engine::math_detail {

std::string FormatFixed(float value, int decimals) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";

  // Shortest round-trip digits, never in exponent form.
  char buffer[64];
  // The longest output stays under 50 characters (39 whole digits, or about 46 decimals for tiny
  // values), so the buffer suffices.
  const auto result =
      std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::fixed);
  std::string digits(buffer, result.ptr);
  const size_t point = digits.find('.');
  std::string whole = point == std::string::npos ? digits : digits.substr(0, point);
  std::string fraction = point == std::string::npos ? std::string() : digits.substr(point + 1);

  const size_t wanted = decimals > 0 ? static_cast<size_t>(decimals) : 0;
  // The first dropped digit alone decides: 1.255 with two decimals drops the last 5, so 25 becomes
  // 26.
  const bool roundUp = fraction.size() > wanted && fraction[wanted] >= '5';
  fraction.resize(wanted, '0');
  if (roundUp) {
    // Carry through the fraction, then through the whole part ("9.999" -> "10.00").
    std::string all = whole + fraction;
    int i = static_cast<int>(all.size()) - 1;
    while (i >= 0 && all[i] == '9') all[i--] = '0';
    if (i >= 0) {
      ++all[i];
    } else {
      all.insert(all.begin(), '1');
    }
    // A carry may have added a digit, so the split counts from the end: "1000" becomes 10 and 00.
    whole = all.substr(0, all.size() - wanted);
    fraction = all.substr(all.size() - wanted);
  }

  const bool allZero = whole.find_first_not_of('0') == std::string::npos &&
                       fraction.find_first_not_of('0') == std::string::npos;
  std::string text = (value < 0 && !allZero) ? "-" : "";
  text += whole;
  if (wanted > 0) text += "." + fraction;
  return text;
}

}  // namespace engine::math_detail
