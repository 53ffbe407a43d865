/*
 * Passes plain LZMA data straight to the lzma_alone decoder.
 */
#include "resources/codecs/KLzmaUtil.h"

#include "resources/codecs/LzmaCoder.h"

namespace orvessa {

Bytes KLzmaUtil::Decompress(std::span<const uint8_t> bytes) {
  return lzma_alone::Decode(bytes);
}

}  // namespace orvessa
