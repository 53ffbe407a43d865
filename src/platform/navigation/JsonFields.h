#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"

namespace navigation::json_fields {

// The small JSON reader of the package's data files: a record's fields are filled from the
// members of one object matched by name; unknown members are skipped, and a member that is
// absent (or null) leaves its field as it was. Vectors are objects whose first two or three
// members are taken by position, whatever their names (the ordered form keeps them in the
// order written). Every failure throws JsonFieldError whose text names the member and the
// entry ("vertices[1][0]: a 3D vector needs 3 numbers").
using Json = nlohmann::ordered_json;

class JsonFieldError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The text as one JSON value; a syntax error is a JsonFieldError naming its byte offset.
Json Parse(std::string_view text);

// One value of each kind a field may have.
void ReadValue(const Json& value, int32_t& out);
void ReadValue(const Json& value, float& out);
void ReadValue(const Json& value, std::string& out);
void ReadValue(const Json& value, engine::Vector2& out);
void ReadValue(const Json& value, engine::Vector3& out);

// An array of values, each read by its own kind; the entry's position is added to an error.
template <class T>
void ReadValue(const Json& value, std::vector<T>& out) {
  if (!value.is_array()) throw JsonFieldError("not an array");
  std::vector<T> items(value.size());
  for (size_t i = 0; i < items.size(); ++i) {
    try {
      ReadValue(value[i], items[i]);
    } catch (const JsonFieldError& error) {
      throw JsonFieldError("[" + std::to_string(i) + "]" + (error.what()[0] == '[' ? "" : ": ") +
                           error.what());
    }
  }
  out = std::move(items);
}

// The member `name` of `object` into `field`; absent or null leaves `field` as it was.
template <class T>
void ReadMember(const Json& object, const char* name, T& field) {
  if (!object.is_object()) throw JsonFieldError("the data is not an object");
  const auto member = object.find(name);
  if (member == object.end() || member->is_null()) return;
  try {
    ReadValue(*member, field);
  } catch (const JsonFieldError& error) {
    throw JsonFieldError(std::string(name) + (error.what()[0] == '[' ? "" : ": ") + error.what());
  }
}

}  // namespace navigation::json_fields
