#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "core/helper/ByteArray.h"

namespace orvessa {

// Plain LZMA data without the packed-data signature: the properties byte, the little-endian
// 32-bit dictionary size, the little-endian 64-bit uncompressed size, the stream.
class KLzmaUtil {
 public:
  KLzmaUtil() = delete;

  // The result has exactly the size stated in the header. Failures log one warning and raise
  // CodecError.
  static Bytes Decompress(std::span<const uint8_t> bytes);
  // Replaces the file with its plain LZMA encoding (the coder's default settings). The path is
  // full or relative to the persistent data folder and must lie inside that folder. A refused
  // path (one error line) or a file that cannot be read or written raises CodecError; the file
  // is then left as it was.
  static void CompressFile(const std::string& path);
};

}  // namespace orvessa
