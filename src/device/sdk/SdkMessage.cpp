/*
 * Parses a bridge message and checks its fields before anything acts on them. ReadSdkMessage
 * refuses text that is not a JSON object, then fills a default message through two field readers,
 * which return false only for a value they cannot accept. The first refusal ends the reading with
 * a reason and no partly filled message.
 */
#include "device/sdk/SdkMessage.h"

#include <limits>

#include <nlohmann/json.hpp>

namespace orvessa {

namespace {

using nlohmann::json;

// A 32-bit field; false when present with another kind or out of range.
bool ReadInt32(const json& object, const char* key, int32_t& out) {
  const auto found = object.find(key);
  // Absent and null count as success and leave `out` as it was, so "{}" yields a message with both
  // numbers 0 and both texts empty.
  if (found == object.end() || found->is_null()) return true;
  // Refuses texts, booleans and fractions, and also 3.0, which the parser stores as a
  // floating-point number.
  if (!found->is_number_integer()) return false;
  // The parser keeps non-negative numbers as unsigned. Checking them as such matters:
  // 18446744073709551615 read as int64_t would become -1 and pass the range test below.
  if (found->is_number_unsigned()) {
    if (found->get<uint64_t>() > uint64_t{std::numeric_limits<int32_t>::max()}) return false;
    out = static_cast<int32_t>(found->get<uint64_t>());
    return true;
  }
  const auto value = found->get<int64_t>();
  // Tested before the cast, which would otherwise wrap: -2147483648 is accepted, -2147483649
  // refused.
  if (value < std::numeric_limits<int32_t>::min() || value > std::numeric_limits<int32_t>::max())
    return false;
  out = static_cast<int32_t>(value);
  return true;
}

// A text field; false when present with another kind.
bool ReadText(const json& object, const char* key, std::string& out) {
  const auto found = object.find(key);
  if (found == object.end() || found->is_null()) return true;
  if (!found->is_string()) return false;
  out = found->get<std::string>();
  return true;
}

}  // namespace

std::optional<SdkMessage> ReadSdkMessage(std::string_view text, std::string& failure) {
  // The false turns exceptions off; broken JSON comes back as a discarded value, tested next.
  const json object = json::parse(text, nullptr, false);
  if (object.is_discarded()) {
    failure = "the text is not JSON";
    return std::nullopt;
  }
  if (!object.is_object()) {
    failure = "the text is not a JSON object";
    return std::nullopt;
  }
  SdkMessage message;
  if (!ReadInt32(object, "messageType", message.messageType) ||
      !ReadInt32(object, "code", message.code)) {
    failure = "messageType and code must be 32-bit whole numbers";
    return std::nullopt;
  }
  if (!ReadText(object, "errorMessage", message.errorMessage) ||
      !ReadText(object, "extraData", message.extraData)) {
    failure = "errorMessage and extraData must be texts";
    return std::nullopt;
  }
  return message;
}

}  // namespace orvessa
