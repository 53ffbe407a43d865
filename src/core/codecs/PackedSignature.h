#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "core/Internal.h"

namespace orvessa {

// The 30-byte signature in front of packed data. The LZMA-packed, the zlib-packed and the
// enciphered script forms all carry it, so its test has one home here below every codec.
struct ORVESSA_INTERNAL PackedSignature {
  static constexpr int32_t Length = 30;
  // Three NUL-terminated texts around a big-endian 32-bit 6.
  // clang-format off
  static constexpr std::array<uint8_t, Length> Bytes = {
      'B', 'r', 'e', 'l', 't', 'F', 'S', 0x00,
      0x00, 0x00, 0x00, 0x06,
      '5', '.', 'x', '.', 'x', 0x00,
      '2', '0', '1', '8', '.', '2', '.', '1', '4', 'f', '1', 0x00};
  // clang-format on

  // False when `length` (or the array) is shorter than the signature; otherwise whether the
  // first 30 bytes are the signature.
  static bool Matches(std::span<const uint8_t> bytes, int64_t length);
};

}  // namespace orvessa
