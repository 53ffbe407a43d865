#include <stdexcept>

#include "core/codecs/PackedSignature.h"
#include "core/codecs/ZlibStream.h"
#include "core/helper/Helper.h"
#include "core/helper/TextFormat.h"

namespace orvessa {
namespace {

std::span<const uint8_t> Range(std::span<const uint8_t> bytes, int32_t offset, int32_t end,
                               const char* operation) {
  if (end == -1) end = static_cast<int32_t>(bytes.size());
  if (offset < 0 || offset > end || static_cast<size_t>(end) > bytes.size()) {
    throw std::out_of_range(
        Format("{0}: range {1}..{2} outside {3} bytes", operation, offset, end, bytes.size()));
  }
  return bytes.subspan(static_cast<size_t>(offset), static_cast<size_t>(end - offset));
}

}  // namespace

Bytes Helper::ZipCompress(std::span<const uint8_t> bytes, int32_t offset) {
  return Deflate(Range(bytes, offset, -1, "Helper.ZipCompress"), ZlibFormat::Zlib);
}

Bytes Helper::ZipDecompress(std::span<const uint8_t> bytes, int32_t offset, int32_t end) {
  // The inflater writes straight into the growing output: no buffer is shared between the
  // receive thread and the script loader.
  return Inflate(Range(bytes, offset, end, "Helper.ZipDecompress"), ZlibFormat::Zlib);
}

SharedBytes Helper::TryZipDecompress(const SharedBytes& bytes, int32_t length) {
  if (!bytes) return bytes;
  if (length == -1) length = static_cast<int32_t>(bytes->size());
  if (!PackedSignature::Matches(*bytes, length)) return bytes;
  return std::make_shared<const Bytes>(ZipDecompress(*bytes, PackedSignature::Length, length));
}

}  // namespace orvessa
