#pragma once

#include <cstdint>
#include <span>

#include "core/helper/ByteArray.h"

namespace orvessa {

// Plain LZMA data, all integers little-endian: the properties byte, the 32-bit dictionary
// size, the signed 64-bit uncompressed size (-1: unknown, the stream ends with an end marker),
// then the LZMA stream.
namespace lzma_alone {

constexpr size_t HeaderLength = 13;

// Decodes plain LZMA data; the result has exactly the stated size. A header that states a
// negative size other than -1 or more than CodecSettings::maxDecodedBytes, damaged or
// truncated data, or (for an unknown size) output beyond the limit: one warning line in the
// engine log, then CodecError. Bytes after the end of the stream are ignored.
Bytes Decode(std::span<const uint8_t> data);

// Encodes with the coder's default settings (the dictionary no larger than the input needs).
// The header states the real size and the stream has no end marker.
Bytes Encode(std::span<const uint8_t> data);

}  // namespace lzma_alone
}  // namespace orvessa
