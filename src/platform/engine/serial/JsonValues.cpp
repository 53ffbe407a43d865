#include "platform/engine/serial/JsonValues.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

namespace engine::json_values {

using nlohmann::json;

std::string KindName(const json& value) {
  switch (value.type()) {
    case json::value_t::null:
      return "null";
    case json::value_t::boolean:
      return "a boolean";
    case json::value_t::number_integer:
    case json::value_t::number_unsigned:
      return "a whole number";
    case json::value_t::number_float:
      return "a number with a fraction";
    case json::value_t::string:
      return "a string";
    case json::value_t::array:
      return "a list";
    case json::value_t::object:
      return "an object";
    default:
      return "an unreadable value";
  }
}

json Float(float value) {
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof(buffer), value);
  double shortest = static_cast<double>(value);
  if (result.ec != std::errc()) return shortest;
  // The shortest decimal form of the float, as a double, reads back as the same float.
  // (Both conversions ignore the process locale.)
  std::from_chars(buffer, result.ptr, shortest);
  return shortest;
}

bool IsInt(const json& value) {
  if (value.is_number_integer() && !value.is_number_unsigned()) {
    const auto number = value.get<int64_t>();
    return number >= std::numeric_limits<int32_t>::min() &&
           number <= std::numeric_limits<int32_t>::max();
  }
  if (value.is_number_unsigned()) {
    return value.get<uint64_t>() <= static_cast<uint64_t>(std::numeric_limits<int32_t>::max());
  }
  return false;
}

bool FitsFloat(const json& value) {
  // Rounding to float, not a bound on the double: the shortest text of the largest float
  // ("3.4028235e+38") is a little above it and must still read.
  return value.is_number() && std::isfinite(static_cast<float>(value.get<double>()));
}

bool Parse(std::string_view text, json& out, std::string& error) {
  try {
    out = json::parse(text.begin(), text.end());
    return true;
  } catch (const json::exception& failure) {
    // Keep the reader's description, not its internal exception tag.
    std::string what = failure.what();
    if (what.rfind("[json.exception.", 0) == 0) {
      if (auto close = what.find("] "); close != std::string::npos) what = what.substr(close + 2);
    }
    error = "malformed JSON (" + what + ")";
    return false;
  }
}

}  // namespace engine::json_values
