#pragma once

#include <cstdint>
#include <istream>
#include <span>

#include "core/helper/ByteArray.h"

namespace orvessa {

// gzip (RFC 1952) compression and expansion.
class GZipHelper {
 public:
  GZipHelper() = delete;

  // One gzip member holding the bytes.
  static Bytes Compress(std::span<const uint8_t> bytes);
  // Reads the stream to its end in chunks of 40,960 bytes and returns everything it expands
  // to (every member, in order). Damaged or truncated data, or more output than
  // CodecSettings::maxDecodedBytes, logs one warning and raises CodecError.
  static Bytes Decompress(std::istream& stream);
  static Bytes Decompress(std::span<const uint8_t> bytes);
};

}  // namespace orvessa
