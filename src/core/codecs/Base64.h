#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "core/helper/ByteArray.h"

namespace orvessa {

// Base64 of RFC 4648 with padding.
std::string Base64Encode(std::span<const uint8_t> bytes);
// None for text that is not Base64 (a character outside the alphabet, a length that is not a
// whole number of groups, misplaced padding). White space between groups is skipped.
std::optional<Bytes> Base64Decode(std::string_view text);

}  // namespace orvessa
