#include "core/codecs/PackedSignature.h"

#include <algorithm>

namespace orvessa {

bool PackedSignature::Matches(std::span<const uint8_t> bytes, int64_t length) {
  if (length < Length || bytes.size() < static_cast<size_t>(Length)) return false;
  return std::equal(Bytes.begin(), Bytes.end(), bytes.begin());
}

}  // namespace orvessa
