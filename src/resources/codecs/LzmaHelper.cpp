/*
 * Puts the packed-data signature in front of the plain LZMA coder. TryDecompress lets only
 * matching data through to Decompress, which checks the range and decodes it. Compress writes no
 * signature, so its caller must add one before TryDecompress will unpack the result.
 */
#include "resources/codecs/LzmaHelper.h"

#include <stdexcept>

#include "core/helper/TextFormat.h"
#include "resources/codecs/LzmaCoder.h"

namespace orvessa {

bool LzmaHelper::Matches(std::span<const uint8_t> bytes, int64_t length) {
  return PackedSignature::Matches(bytes, length);
}

SharedBytes LzmaHelper::TryDecompress(const SharedBytes& bytes, int64_t length) {
  if (!bytes) return bytes;
  if (length == -1) length = static_cast<int64_t>(bytes->size());
  if (!Matches(*bytes, length)) return bytes;
  return std::make_shared<const Bytes>(Decompress(*bytes, LzmaSignatureLen, length));
}

Bytes LzmaHelper::Decompress(std::span<const uint8_t> bytes, int64_t offset, int64_t end) {
  if (end == -1) end = static_cast<int64_t>(bytes.size());
  // An empty range passes this check and is then refused by the decoder as shorter than its
  // header.
  if (offset < 0 || offset > end || end > static_cast<int64_t>(bytes.size())) {
    throw std::out_of_range(Format("LzmaHelper.Decompress: range {0}..{1} outside {2} bytes",
                                   offset, end, bytes.size()));
  }
  return lzma_alone::Decode(
      bytes.subspan(static_cast<size_t>(offset), static_cast<size_t>(end - offset)));
}

Bytes LzmaHelper::Compress(std::span<const uint8_t> bytes) {
  return lzma_alone::Encode(bytes);
}

}  // namespace orvessa
