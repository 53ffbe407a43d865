#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine::json_values {

// "a string", "a whole number", "an object", ... for messages about a value of the wrong kind.
std::string KindName(const nlohmann::json& value);

// A float written with the fewest digits that read back as the same float ("0.1", not
// "0.10000000149011612").
nlohmann::json Float(float value);

// A whole number that fits a 32-bit int.
bool IsInt(const nlohmann::json& value);

// A number that a 32-bit float can hold. JSON allows larger ones (1e300); as a float such a
// number becomes infinity, which no JSON number can stand for when it is written back out.
bool FitsFloat(const nlohmann::json& value);

// Parses JSON text; false with `error` saying what is wrong (malformed or cut short).
bool Parse(std::string_view text, nlohmann::json& out, std::string& error);

}  // namespace engine::json_values
