/*
 * Expands composite formats such as "{0,8:F2}" into text. FormatList copies literal text, parses
 * each placeholder and hands its argument to FormatOne, which picks the integer or the real
 * formatter. For the kinds that need rounding or grouping, these turn the value into a Decimal,
 * and FixedText or GeneralText rounds and prints that. Syntax errors, and number kinds that do not
 * suit their argument, end in Malformed, which throws FormatError, so the caller gets no partial
 * text. Nothing is shared between calls.
 */
#include "core/helper/TextFormat.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "core/helper/TextUnits.h"

namespace orvessa {
namespace {

// A finite number as decimal digits: value = 0.digits × 10^point, digits without leading or
// trailing zeros (empty for zero). Formatting kinds work on this text, so rounding happens on
// the decimal form a reader sees, not on the binary value.
struct Decimal {
  bool negative = false;
  std::string digits;
  int point = 0;
};

// Dropping a leading zero lowers point by one so that the value stays the same: "00120" with point
// 3 becomes "12" with point 1, both 1.2. Trailing zeros carry no value and leave point alone.
void TrimZeros(Decimal& number) {
  std::size_t lead = 0;
  while (lead < number.digits.size() && number.digits[lead] == '0') ++lead;
  number.digits.erase(0, lead);
  number.point -= static_cast<int>(lead);
  while (!number.digits.empty() && number.digits.back() == '0') number.digits.pop_back();
  if (number.digits.empty()) number.point = 0;
}

// Keeps the first `count` digits, rounding half away from zero on the digit text.
void RoundToDigits(Decimal& number, int count) {
  // The cut lies more than one place before the first digit, so the value is below half a unit.
  // For 0.0004 at two decimals, digits "4" and point -3 give a count of -1, and the result is
  // zero.
  if (count < 0) {
    number.digits.clear();
    number.point = 0;
    return;
  }
  if (static_cast<int>(number.digits.size()) <= count) return;
  const bool up = number.digits[static_cast<std::size_t>(count)] >= '5';
  number.digits.resize(static_cast<std::size_t>(count));
  if (up) {
    int i = count - 1;
    // The carry runs left through the nines. Cutting 0.999 to two digits turns "99" into "00", a
    // '1' goes in front and point rises to 1, which TrimZeros leaves as "1", the value 1. A count
    // of 0 takes the same path, with no digits to walk.
    while (i >= 0 && number.digits[static_cast<std::size_t>(i)] == '9') {
      number.digits[static_cast<std::size_t>(i)] = '0';
      --i;
    }
    if (i >= 0) {
      ++number.digits[static_cast<std::size_t>(i)];
    } else {
      number.digits.insert(number.digits.begin(), '1');
      ++number.point;
    }
  }
  TrimZeros(number);
}

void RoundToDecimals(Decimal& number, int decimals) {
  // point is the number of digits before the decimal point, so adding the decimals gives the
  // digits to keep. 0.005 at two decimals has point -2 and keeps 0 digits; its '5' rounds up to
  // "1" with point -1, which is 0.01.
  RoundToDigits(number, number.point + decimals);
}

Decimal FromMagnitude(bool negative, uint64_t magnitude) {
  Decimal number;
  number.negative = negative;
  number.digits = std::to_string(magnitude);
  number.point = static_cast<int>(number.digits.size());
  TrimZeros(number);
  return number;
}

// The shortest digits that read back as the same value, cut to the type's precision: 7
// significant digits for float, 15 for double, as the numbers are shown everywhere in the game.
template <class Real>
Decimal FromReal(Real value, int precision) {
  char buffer[64];
  const auto result =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
  const std::string_view text(buffer, static_cast<std::size_t>(result.ptr - buffer));
  Decimal number;
  std::size_t at = 0;
  if (text[at] == '-') {
    number.negative = true;
    ++at;
  }
  const std::size_t e = text.find('e');
  for (std::size_t i = at; i < e; ++i) {
    if (text[i] != '.') number.digits += text[i];
  }
  // Scientific text has one digit before its point, whereas Decimal has none, hence the added 1:
  // 1234.5 is written "1.2345e+03" and becomes digits "12345" with point 4.
  number.point = std::atoi(std::string(text.substr(e + 1)).c_str()) + 1;
  TrimZeros(number);
  // The shortest form can be longer than the shown precision: the float 16777216 has eight digits
  // and is cut to "1677722".
  RoundToDigits(number, precision);
  return number;
}

bool IsZero(const Decimal& number) {
  return number.digits.empty();
}

// Positions outside the stored digits read as '0', which restores the zeros that trimming removed:
// "12" with point 4 prints as 1200.
char DigitAt(const Decimal& number, int index) {
  if (index < 0 || index >= static_cast<int>(number.digits.size())) return '0';
  return number.digits[static_cast<std::size_t>(index)];
}

// Fixed notation with exactly `decimals` decimals (after rounding), optionally grouped.
std::string FixedText(Decimal number, int decimals, bool grouped) {
  RoundToDecimals(number, decimals);
  std::string whole;
  if (number.point <= 0) {
    whole = "0";
  } else {
    for (int i = 0; i < number.point; ++i) whole += DigitAt(number, i);
  }
  std::string text;
  // Tested after rounding, so -0.001 at two decimals prints "0.00" and not "-0.00".
  if (number.negative && !IsZero(number)) text += '-';
  if (grouped) {
    // The first group takes what is left over from groups of three, or a full three when nothing
    // is: "1234567" starts with "1" and gives "1,234,567". This keeps a comma from ever coming
    // first.
    const std::size_t first = whole.size() % 3 == 0 ? 3 : whole.size() % 3;
    text += whole.substr(0, first);
    for (std::size_t i = first; i < whole.size(); i += 3) text += ',' + whole.substr(i, 3);
  } else {
    text += whole;
  }
  if (decimals > 0) {
    text += '.';
    for (int i = 0; i < decimals; ++i) text += DigitAt(number, number.point + i);
  }
  return text;
}

// General form: fixed notation when the exponent lies in (-5, precision), else scientific
// ("1.5E+15", "1E-05"); trailing zeros never shown.
std::string GeneralText(Decimal number, int precision, bool upper) {
  RoundToDigits(number, precision);
  if (IsZero(number)) return "0";
  std::string text = number.negative ? "-" : "";
  const int exponent = number.point - 1;
  const int count = static_cast<int>(number.digits.size());
  // The exponent is that of the rounded number, so rounding must come first: 9.99 at two digits
  // becomes 10, with exponent 1, and still prints in fixed notation.
  if (exponent > -5 && exponent < precision) {
    if (number.point <= 0) {
      text += "0.";
      // A point of zero or less counts the zeros between the decimal point and the first digit:
      // 0.0001 has digits "1" and point -3, giving "0." then "000" then "1".
      text.append(static_cast<std::size_t>(-number.point), '0');
      text += number.digits;
    } else {
      for (int i = 0; i < number.point; ++i) text += DigitAt(number, i);
      if (count > number.point)
        text += '.' + number.digits.substr(static_cast<std::size_t>(number.point));
    }
    return text;
  }
  text += number.digits[0];
  if (count > 1) text += '.' + number.digits.substr(1);
  text += upper ? "E" : "e";
  text += exponent < 0 ? '-' : '+';
  // The exponent has at least two digits, so 5 is written "05", while 100 keeps all three.
  std::string power = std::to_string(std::abs(exponent));
  if (power.size() < 2) power.insert(0, "0");
  return text + power;
}

[[noreturn]] void Malformed(const std::string& why) {
  throw FormatError("Format error: " + why);
}

// A standard kind: one letter and at most two digits of precision (-1 when none).
struct Kind {
  char letter = 0;
  int precision = -1;
};

Kind ParseKind(std::string_view spec) {
  const auto isLetter = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); };
  if (spec.empty() || !isLetter(spec[0]) || spec.size() > 3) {
    Malformed("unsupported format kind '" + std::string(spec) + "'");
  }
  Kind kind;
  kind.letter = spec[0];
  // No digits leaves -1, which lets each kind choose its own default, whereas "F0" really asks for
  // no decimals.
  if (spec.size() > 1) {
    kind.precision = 0;
    for (char c : spec.substr(1)) {
      if (c < '0' || c > '9') Malformed("unsupported format kind '" + std::string(spec) + "'");
      kind.precision = kind.precision * 10 + (c - '0');
    }
  }
  return kind;
}

char Upper(char c) {
  return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

std::string FormatInteger(const FormatArg& value, const Kind& kind, std::string_view spec) {
  const bool isSigned = value.GetKind() == FormatArg::Kind::Signed;
  const bool negative = isSigned && value.AsSigned() < 0;
  // The negation is done on unsigned values because the lowest 64-bit integer has no positive
  // signed counterpart; its magnitude comes out as 9223372036854775808.
  const uint64_t magnitude = !isSigned  ? value.AsUnsigned()
                             : negative ? uint64_t{0} - static_cast<uint64_t>(value.AsSigned())
                                        : static_cast<uint64_t>(value.AsSigned());
  const Decimal number = FromMagnitude(negative, magnitude);
  const int precision = kind.precision;
  switch (Upper(kind.letter)) {
    case 'D': {
      std::string digits = std::to_string(magnitude);
      // The precision counts digits without the sign: -5 as D3 gives "-005".
      if (precision > static_cast<int>(digits.size())) {
        digits.insert(0, static_cast<std::size_t>(precision) - digits.size(), '0');
      }
      return (negative ? "-" : "") + digits;
    }
    case 'X': {
      uint64_t bits = isSigned ? static_cast<uint64_t>(value.AsSigned()) : value.AsUnsigned();
      // Widening a negative value to 64 bits fills the upper bits with ones, so they are masked
      // off: -1 from a two-byte type prints FFFF. Eight-byte values skip the mask, since shifting
      // by 64 bits is undefined.
      if (value.IntegerBytes() < 8) bits &= (uint64_t{1} << (8 * value.IntegerBytes())) - 1;
      const char* alphabet = kind.letter == 'X' ? "0123456789ABCDEF" : "0123456789abcdef";
      std::string digits;
      do {
        digits.insert(digits.begin(), alphabet[bits & 0xF]);
        bits >>= 4;
      } while (bits != 0);
      if (precision > static_cast<int>(digits.size())) {
        digits.insert(0, static_cast<std::size_t>(precision) - digits.size(), '0');
      }
      return digits;
    }
    case 'N':
      return FixedText(number, precision < 0 ? 2 : precision, true);
    case 'F':
      return FixedText(number, precision < 0 ? 2 : precision, false);
    case 'G':
      // Without a positive precision every digit of an integer is shown, so large values never
      // turn to scientific notation here.
      if (precision <= 0) return (negative ? "-" : "") + std::to_string(magnitude);
      return GeneralText(number, precision, kind.letter == 'G');
    default:
      Malformed("unsupported format kind '" + std::string(spec) + "' for an integer");
  }
}

std::string FormatReal(const FormatArg& value, const Kind& kind, std::string_view spec) {
  const bool isFloat = value.GetKind() == FormatArg::Kind::Float;
  const double real = value.AsDouble();
  const char letter = Upper(kind.letter);
  // The kind is checked before NaN and infinity are handled, so a wrong kind throws whatever the
  // value is.
  if (letter != 'N' && letter != 'F' && letter != 'G') {
    Malformed("unsupported format kind '" + std::string(spec) + "' for a real number");
  }
  if (std::isnan(real)) return "NaN";
  if (std::isinf(real)) return real < 0 ? "-Infinity" : "Infinity";
  const int typePrecision = isFloat ? 7 : 15;
  // A float is converted from its own type, because its shortest digits are fewer than those of
  // the same value as a double: 0.1f gives "1", not the digits of 0.10000000149.
  const Decimal number =
      isFloat ? FromReal(value.AsFloat(), typePrecision) : FromReal(real, typePrecision);
  const int precision = kind.precision;
  switch (letter) {
    case 'N':
      return FixedText(number, precision < 0 ? 2 : precision, true);
    case 'F':
      return FixedText(number, precision < 0 ? 2 : precision, false);
    default:
      return GeneralText(number, precision <= 0 ? typePrecision : precision, kind.letter == 'G');
  }
}

std::string FormatOne(const FormatArg& value, std::string_view spec) {
  switch (value.GetKind()) {
    case FormatArg::Kind::Bool:
      // Text and flags take no format kind; one is accepted and ignored, as for any value
      // without a numeric form.
      return value.AsBool() ? "True" : "False";
    case FormatArg::Kind::Text:
      return value.AsText();
    case FormatArg::Kind::Signed:
    case FormatArg::Kind::Unsigned:
      if (spec.empty()) return FormatInteger(value, Kind{'G', -1}, spec);
      return FormatInteger(value, ParseKind(spec), spec);
    case FormatArg::Kind::Float:
    case FormatArg::Kind::Double:
      if (spec.empty()) return FormatReal(value, Kind{'G', -1}, spec);
      return FormatReal(value, ParseKind(spec), spec);
  }
  return {};
}

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// Reads a decimal number of at most six digits at `at`; false when there is no digit.
bool ReadNumber(std::string_view format, std::size_t& at, int& number) {
  if (at >= format.size() || !IsDigit(format[at])) return false;
  number = 0;
  int count = 0;
  while (at < format.size() && IsDigit(format[at])) {
    // Six digits keep the number at 999999 or below, so the int cannot overflow and a width cannot
    // ask for enormous padding.
    if (++count > 6) Malformed("number too large in placeholder");
    number = number * 10 + (format[at] - '0');
    ++at;
  }
  return true;
}

void SkipSpaces(std::string_view format, std::size_t& at) {
  while (at < format.size() && format[at] == ' ') ++at;
}

}  // namespace

std::string FormatValue(const FormatArg& value, std::string_view kind) {
  return FormatOne(value, kind);
}

std::string FormatList(std::string_view format, std::span<const FormatArg> args) {
  std::string out;
  out.reserve(format.size() + 16 * args.size());
  std::size_t at = 0;
  while (at < format.size()) {
    const char c = format[at];
    // Braces are tested in pairs before anything else, so "{{" and "}}" give one literal brace
    // each, and a lone '}' outside a placeholder is an error.
    if (c == '}') {
      if (at + 1 < format.size() && format[at + 1] == '}') {
        out += '}';
        at += 2;
        continue;
      }
      Malformed("unmatched '}' at position " + std::to_string(at));
    }
    if (c != '{') {
      out += c;
      ++at;
      continue;
    }
    if (at + 1 < format.size() && format[at + 1] == '{') {
      out += '{';
      at += 2;
      continue;
    }
    // Keeps the position of the opening brace for the error messages while at moves on.
    const std::size_t open = at++;
    int index = 0;
    if (!ReadNumber(format, at, index))
      Malformed("placeholder without an index at position " + std::to_string(open));
    SkipSpaces(format, at);
    int width = 0;
    bool leftAligned = false;
    if (at < format.size() && format[at] == ',') {
      ++at;
      SkipSpaces(format, at);
      if (at < format.size() && format[at] == '-') {
        leftAligned = true;
        ++at;
      }
      if (!ReadNumber(format, at, width))
        Malformed("bad alignment at position " + std::to_string(open));
      SkipSpaces(format, at);
    }
    std::string_view spec;
    if (at < format.size() && format[at] == ':') {
      // The kind runs up to the next brace and keeps its spaces. A '{' also stops it, so
      // "{0:F2{1}" is reported as unclosed instead of swallowing the next placeholder.
      const std::size_t start = ++at;
      while (at < format.size() && format[at] != '}' && format[at] != '{') ++at;
      spec = format.substr(start, at - start);
    }
    if (at >= format.size() || format[at] != '}')
      Malformed("unclosed placeholder at position " + std::to_string(open));
    ++at;
    // Only an index that is too high is refused; arguments that no placeholder names are ignored.
    if (index >= static_cast<int>(args.size())) {
      Malformed("index " + std::to_string(index) + " is past the " + std::to_string(args.size()) +
                " argument(s)");
    }
    // The result goes straight to the output and is not scanned again, so braces inside an
    // argument stay literal.
    const std::string text = FormatOne(args[static_cast<std::size_t>(index)], spec);
    // The width counts characters the way the game counts them (UTF-16 units), not bytes.
    const int length = TextUnits::Length(text);
    // Text longer than the width is kept whole. With "ab", "{0,5}" puts three spaces before it and
    // "{0,-5}" puts them after.
    const std::size_t pad = width > length ? static_cast<std::size_t>(width - length) : 0;
    if (!leftAligned) out.append(pad, ' ');
    out += text;
    if (leftAligned) out.append(pad, ' ');
  }
  return out;
}

}  // namespace orvessa
