/*
 * Checks the kind of each JSON value before converting it, and reports every mismatch as a
 * JsonFieldError. Parse turns the library's own syntax exceptions into that type too, so callers
 * have one error to catch.
 */
#include "platform/navigation/JsonFields.h"

#include <limits>

namespace navigation::json_fields {

namespace {

float NumberOf(const Json& value) {
  if (!value.is_number()) throw JsonFieldError("not a number");
  return value.get<float>();
}

// The first `count` member values of a vector object, by position.
template <size_t Count>
void VectorValues(const Json& value, float (&out)[Count]) {
  const std::string need =
      "a " + std::to_string(Count) + "D vector needs " + std::to_string(Count) + " numbers";
  // Extra members are allowed: an object with x, y and z read into two floats yields x and y.
  if (!value.is_object() || value.size() < Count) throw JsonFieldError(need);
  size_t i = 0;
  for (const auto& member : value.items()) {
    if (i == Count) break;
    if (!member.value().is_number()) throw JsonFieldError(need);
    out[i++] = member.value().get<float>();
  }
}

}  // namespace

Json Parse(std::string_view text) {
  try {
    return Json::parse(text.begin(), text.end());
  } catch (const Json::exception& error) {
    throw JsonFieldError(error.what());
  }
}

void ReadValue(const Json& value, int32_t& out) {
  // Integers only: a fraction or a value beyond 32 bits would arrive changed.
  if (!value.is_number_integer()) throw JsonFieldError("not an integer");
  // The parser holds integers without a minus sign as unsigned. Comparing them as uint64_t refuses
  // 3000000000, and also stops values above the int64_t range from wrapping to negative ones.
  if (value.is_number_unsigned()) {
    if (value.get<uint64_t>() > static_cast<uint64_t>(std::numeric_limits<int32_t>::max())) {
      throw JsonFieldError("not a 32-bit integer");
    }
  } else if (value.get<int64_t>() < std::numeric_limits<int32_t>::min() ||
             value.get<int64_t>() > std::numeric_limits<int32_t>::max()) {
    throw JsonFieldError("not a 32-bit integer");
  }
  out = static_cast<int32_t>(value.get<int64_t>());
}

void ReadValue(const Json& value, float& out) {
  out = NumberOf(value);
}

void ReadValue(const Json& value, std::string& out) {
  if (!value.is_string()) throw JsonFieldError("not a string");
  out = value.get<std::string>();
}

void ReadValue(const Json& value, engine::Vector2& out) {
  float values[2] = {};
  // Filled before out is touched, so a throw leaves out as it was.
  VectorValues(value, values);
  out = engine::Vector2(values[0], values[1]);
}

void ReadValue(const Json& value, engine::Vector3& out) {
  float values[3] = {};
  VectorValues(value, values);
  out = engine::Vector3(values[0], values[1], values[2]);
}

}  // namespace navigation::json_fields
