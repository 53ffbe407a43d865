#include "core/helper/InvariantNumbers.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

#include "core/helper/TextFormat.h"
#include "platform/engine/core/AsciiText.h"

namespace orvessa {
namespace {

using engine::ascii::IsDigit;
using engine::ascii::Trim;

template <class Integer>
bool ParseInteger(std::string_view text, Integer& out) {
  text = Trim(text);
  bool negative = false;
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  if (text.empty()) return false;
  for (char c : text) {
    if (!IsDigit(c)) return false;
  }
  // Read the magnitude as unsigned so that the most negative value parses too.
  uint64_t magnitude = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), magnitude);
  if (error != std::errc() || end != text.data() + text.size()) return false;
  using Limits = std::numeric_limits<Integer>;
  const uint64_t largest = static_cast<uint64_t>(Limits::max());
  if (negative) {
    if (magnitude > largest + 1) return false;
    out = magnitude == largest + 1 ? Limits::min()
                                   : static_cast<Integer>(-static_cast<Integer>(magnitude));
  } else {
    if (magnitude > largest) return false;
    out = static_cast<Integer>(magnitude);
  }
  return true;
}

// Checks the number grammar and gives the text without group separators, ready for
// from_chars (which knows no leading '+'). `decimalExponent` estimates the power of ten of
// the leading digit, to tell an underflow from an overflow.
bool Normalise(std::string_view text, std::string& clean, bool& negative, long& decimalExponent) {
  std::size_t at = 0;
  negative = false;
  if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
    negative = text[at] == '-';
    ++at;
  }
  int wholeDigits = 0;
  int leadingZeros = 0;
  bool seenNonZero = false;
  bool anyDigit = false;
  while (at < text.size() && (IsDigit(text[at]) || (text[at] == ',' && anyDigit))) {
    if (text[at] != ',') {
      anyDigit = true;
      if (text[at] != '0') seenNonZero = true;
      if (seenNonZero) ++wholeDigits;
      clean += text[at];
    }
    ++at;
  }
  if (at < text.size() && text[at] == '.') {
    clean += '.';
    ++at;
    while (at < text.size() && IsDigit(text[at])) {
      anyDigit = true;
      if (!seenNonZero) {
        if (text[at] == '0') {
          ++leadingZeros;
        } else {
          seenNonZero = true;
        }
      }
      clean += text[at];
      ++at;
    }
  }
  if (!anyDigit) return false;
  long exponent = 0;
  if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
    clean += 'e';
    ++at;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) clean += text[at++];
    if (at >= text.size() || !IsDigit(text[at])) return false;
    std::size_t start = at;
    while (at < text.size() && IsDigit(text[at])) ++at;
    const std::string_view digits = text.substr(start, at - start);
    exponent = digits.size() > 6 ? 1000000 : std::stol(std::string(digits));
    if (clean[clean.size() - 1] == '-') exponent = -exponent;
    clean += digits;
  }
  if (at != text.size()) return false;
  decimalExponent = (wholeDigits > 0 ? wholeDigits - 1 : -(leadingZeros + 1)) + exponent;
  return true;
}

template <class Real>
bool ParseReal(std::string_view text, Real& out) {
  text = Trim(text);
  using Limits = std::numeric_limits<Real>;
  if (text == "Infinity" || text == "+Infinity") {
    out = Limits::infinity();
    return true;
  }
  if (text == "-Infinity") {
    out = -Limits::infinity();
    return true;
  }
  if (text == "NaN") {
    out = Limits::quiet_NaN();
    return true;
  }
  std::string clean;
  bool negative = false;
  long decimalExponent = 0;
  if (!Normalise(text, clean, negative, decimalExponent)) return false;
  Real value{};
  const auto [end, error] = std::from_chars(clean.data(), clean.data() + clean.size(), value);
  if (end != clean.data() + clean.size()) return false;
  if (error == std::errc::result_out_of_range) {
    // Too small to represent reads as zero; too large fails.
    if (decimalExponent >= 0) return false;
    value = Real{0};
  } else if (error != std::errc()) {
    return false;
  }
  out = negative ? -value : value;
  return true;
}

}  // namespace

std::string ToInvariant(double value) {
  return FormatValue(FormatArg(value), "");
}
std::string ToInvariant(float value) {
  return FormatValue(FormatArg(value), "");
}

bool TryParseInt(std::string_view text, int32_t& out) {
  return ParseInteger(text, out);
}
bool TryParseInt64(std::string_view text, int64_t& out) {
  return ParseInteger(text, out);
}
bool TryParseFloat(std::string_view text, float& out) {
  return ParseReal(text, out);
}
bool TryParseDouble(std::string_view text, double& out) {
  return ParseReal(text, out);
}

}  // namespace orvessa
