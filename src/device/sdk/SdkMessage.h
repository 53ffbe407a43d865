#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/Internal.h"

namespace orvessa {

// One answer or notice of the SDK bridge: a JSON object whose keys are the field names. Missing
// keys keep the defaults; a null text reads as empty.
struct ORVESSA_INTERNAL SdkMessage {
  // Which answer or notice this is (the SDK class's message types).
  int32_t messageType = 0;
  // The result code; SDK::SUCCESS is success.
  int32_t code = 0;
  std::string errorMessage;
  // The payload handed on to the scripts unchanged.
  std::string extraData;
};

// The message in `text`; none when the text is not a JSON object of that form (not JSON, not
// an object, or a field of the wrong kind or out of the 32-bit range). Then `failure` says why
// in words that never quote the text: answers carry login tokens and payment data.
std::optional<SdkMessage> ReadSdkMessage(std::string_view text, std::string& failure);

}  // namespace orvessa
