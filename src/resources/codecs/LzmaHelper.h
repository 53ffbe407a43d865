#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "core/codecs/PackedSignature.h"
#include "core/helper/ByteArray.h"

namespace orvessa {

// The packed-data signature and LZMA data behind it. Packed data is the 30-byte signature
// followed by plain LZMA data (see KLzmaUtil); the zlib-packed and the enciphered script forms
// carry the same signature.
class LzmaHelper {
 public:
  LzmaHelper() = delete;

  // The packed-data signature (its one home is PackedSignature).
  static constexpr int32_t LzmaSignatureLen = PackedSignature::Length;
  static constexpr std::array<uint8_t, LzmaSignatureLen> LzmaSignature = PackedSignature::Bytes;

  // False when `length` (or the array) is shorter than the signature; otherwise whether the
  // first 30 bytes are the signature.
  static bool Matches(std::span<const uint8_t> bytes, int64_t length);
  // With the signature over `length` bytes (-1: the whole array): the decoding of
  // bytes[30..length); without it, the very same array. Decoding failures raise CodecError.
  static SharedBytes TryDecompress(const SharedBytes& bytes, int64_t length = -1);
  // Decodes the plain LZMA data in bytes[offset..end) (end -1: the length); the result has
  // exactly the stated size. Failures log one warning and raise CodecError; a range outside
  // the array raises std::out_of_range.
  static Bytes Decompress(std::span<const uint8_t> bytes, int64_t offset, int64_t end = -1);
  // Plain LZMA data (no signature) with the coder's default settings.
  static Bytes Compress(std::span<const uint8_t> bytes);
};

}  // namespace orvessa
