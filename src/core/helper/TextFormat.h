#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

#include "core/Internal.h"

namespace orvessa {

// A composite format that cannot be applied: an unclosed or stray brace, a placeholder index
// past the arguments, or a format kind that does not fit the value.
class ORVESSA_INTERNAL FormatError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// One value handed to Format. Integers keep their width and signedness so that hexadecimal
// output of a negative number shows the two's complement of the value's own width.
class ORVESSA_INTERNAL FormatArg {
 public:
  enum class Kind { Bool, Signed, Unsigned, Float, Double, Text };

  FormatArg(bool value) : kind_(Kind::Bool), unsigned_(value ? 1 : 0) {}
  // A single char is a character, as in text; signed char / unsigned char are small integers.
  FormatArg(char value) : kind_(Kind::Text), text_(1, value) {}
  template <class T>
  requires(std::is_integral_v<T> && !std::is_same_v<T, bool> && !std::is_same_v<T, char>)
      FormatArg(T value)
      : bytes_(sizeof(T)) {
    if constexpr (std::is_signed_v<T>) {
      kind_ = Kind::Signed;
      // NOLINTNEXTLINE(bugprone-signed-char-misuse): a signed char argument is a number here.
      signed_ = static_cast<int64_t>(value);
    } else {
      kind_ = Kind::Unsigned;
      unsigned_ = static_cast<uint64_t>(value);
    }
  }
  FormatArg(float value) : kind_(Kind::Float), double_(value), float_(value) {}
  FormatArg(double value) : kind_(Kind::Double), double_(value) {}
  FormatArg(std::string_view value) : kind_(Kind::Text), text_(value) {}
  FormatArg(const std::string& value) : kind_(Kind::Text), text_(value) {}
  // A null text formats as the empty text.
  FormatArg(const char* value) : kind_(Kind::Text), text_(value ? value : "") {}
  // Engine values (vectors, colours, quaternions, ...) format through their own ToString.
  template <class T>
  requires requires(const T& v) {
    { v.ToString() } -> std::convertible_to<std::string>;
  }
  FormatArg(const T& value) : kind_(Kind::Text), text_(value.ToString()) {}

  Kind GetKind() const { return kind_; }
  bool AsBool() const { return unsigned_ != 0; }
  int64_t AsSigned() const { return signed_; }
  uint64_t AsUnsigned() const { return unsigned_; }
  float AsFloat() const { return float_; }
  double AsDouble() const { return double_; }
  const std::string& AsText() const { return text_; }
  // Width of an integer in bytes (1, 2, 4 or 8).
  int IntegerBytes() const { return bytes_; }

 private:
  Kind kind_ = Kind::Text;
  int64_t signed_ = 0;
  uint64_t unsigned_ = 0;
  double double_ = 0.0;
  float float_ = 0.0f;
  int bytes_ = 0;
  std::string text_;
};

// Applies a composite format to a list of values. Placeholders are
// "{index[,alignment][:kind]}": alignment pads to that width (right-aligned when positive,
// left-aligned when negative); "{{" and "}}" write one brace. Kinds (letter case ignored
// except where noted; the digits give the precision):
//   N, N0..N9   grouped number: "1,234.50" (default 2 decimals)
//   F, F0..F9   fixed decimals: "1234.50" (default 2 decimals)
//   D, D2..     integers only, zero-padded to at least that many digits, sign kept
//   X, x, X2..  integers only, hexadecimal in upper (X) or lower (x) case, zero-padded;
//               a negative value shows the two's complement of its own width
//   G, G1..     general: the shortest of fixed or exponent form with up to 7 significant
//               digits for float and 15 for double ("1", "0.1", "1E+15", "1E-05"); this is
//               also what a float or double gives without a kind. Integers print plainly.
// N and F round half away from zero on the shortest decimal text of the value, so 2.5 gives
// "3" and 0.125 with F2 gives "0.13". Text and bool ("True"/"False") have no numeric form:
// a kind given for them is ignored. Only these standard kinds exist; custom patterns such as
// "0.00" are refused. Numbers use one fixed culture whatever the process locale: "." for decimals,
// "," for groups, "-" for negatives, "Infinity", "-Infinity", "NaN".
// Throws FormatError for a malformed format.
std::string FormatList(std::string_view format, std::span<const FormatArg> args);

template <class... Args>
std::string Format(std::string_view format, const Args&... args) {
  const std::array<FormatArg, sizeof...(Args)> list{FormatArg(args)...};
  return FormatList(format, list);
}

// One value formatted with one kind, as "{0:kind}" would ("F2", "f4", "N0", "X2", "" ...).
// Throws FormatError for a kind that does not fit the value.
std::string FormatValue(const FormatArg& value, std::string_view kind);

}  // namespace orvessa
