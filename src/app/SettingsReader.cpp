/*
 * Checks JSON values for a settings reader and keeps the first failure as one message. Single
 * values and list elements pass through WholeIn or NumberIn, which report through WrongKind or
 * Fail and return nothing when a value does not fit. Either report fills problem_, after which
 * Wants answers false and later reads leave their targets alone.
 */
#include "SettingsReader.h"

#include <cmath>
#include <sstream>

namespace orvessa::app {

namespace {

using nlohmann::json;

// 2^63: the first double past the 64-bit range.
constexpr double kPastInt64 = 9223372036854775808.0;

// The value as a 64-bit whole number, or nothing when it is no number, has a fraction or lies
// outside 64 bits.
std::optional<int64_t> AsWhole(const json& value) {
  // The unsigned case must come first: is_number_integer is also true for unsigned values, and
  // reading 2^63 as int64_t there would turn it negative.
  if (value.is_number_unsigned()) {
    const uint64_t unsignedValue = value.get<uint64_t>();
    if (unsignedValue > static_cast<uint64_t>(INT64_MAX)) return std::nullopt;
    return static_cast<int64_t>(unsignedValue);
  }
  if (value.is_number_integer()) return value.get<int64_t>();
  if (value.is_number_float()) {
    const double number = value.get<double>();
    if (!std::isfinite(number) || number != std::trunc(number)) return std::nullopt;
    // -2^63 itself fits in 64 bits but 2^63 does not, hence < on one side and >= on the other.
    // Casting a double outside the range would be undefined.
    if (number < -kPastInt64 || number >= kPastInt64) return std::nullopt;
    return static_cast<int64_t>(number);
  }
  return std::nullopt;
}

std::string Text(double number) {
  std::ostringstream out;
  // Keeps the decimal point a '.' whatever the global locale is.
  out.imbue(std::locale::classic());
  out << number;
  return out.str();
}

}  // namespace

void SettingsReader::Numbers(const char* key, std::vector<double>& out, double least, double most) {
  if (!Wants(key)) return;
  const json& list = object_.at(key);
  if (!list.is_array()) return WrongKind(key);
  // Collected aside so that a bad element leaves `out` whole: [1, "x"] changes nothing, while []
  // empties it.
  std::vector<double> numbers;
  for (const json& element : list) {
    const std::optional<double> number = NumberIn(element, key, least, most);
    if (!number) return;
    numbers.push_back(*number);
  }
  out = std::move(numbers);
}

const json* SettingsReader::Object(const char* key) {
  if (!object_.contains(key)) return nullptr;
  if (!object_.at(key).is_object()) {
    Fail(std::string("'") + key + "' must be an object");
    return nullptr;
  }
  return &object_.at(key);
}

void SettingsReader::Adopt(const SettingsReader& nested) {
  // The nested text already carries its own where_, so it is copied without Fail, which would add
  // a second prefix.
  if (problem_.empty()) problem_ = nested.problem_;
}

void SettingsReader::Fail(const std::string& problem) {
  if (problem_.empty()) problem_ = where_ + problem;
}

void SettingsReader::WrongKind(const char* key) {
  Fail(std::string("'") + key + "' has the wrong kind of value");
}

std::optional<int64_t> SettingsReader::WholeIn(const json& value, const char* key, int64_t least,
                                               int64_t most) {
  if (!value.is_number()) {
    WrongKind(key);
    return std::nullopt;
  }
  const std::optional<int64_t> whole = AsWhole(value);
  if (!whole || *whole < least || *whole > most) {
    Fail(std::string("'") + key + "' must be a whole number from " + std::to_string(least) +
         " to " + std::to_string(most));
    return std::nullopt;
  }
  return whole;
}

std::optional<double> SettingsReader::NumberIn(const json& value, const char* key, double least,
                                               double most) {
  if (!value.is_number()) {
    WrongKind(key);
    return std::nullopt;
  }
  const double number = value.get<double>();
  // The comparisons are false for a NaN, so it fails too.
  if (!(number >= least && number <= most)) {
    Fail(std::string("'") + key + "' must be a number from " + Text(least) + " to " + Text(most));
    return std::nullopt;
  }
  return number;
}

}  // namespace orvessa::app
