// Plain LZMA data (properties, dictionary size, 64-bit size, stream) on arbitrary bytes, as a
// packed script from a download arrives. Whatever the header states, the decoder stays within
// the size limit, and what it accepts has exactly the size the header states.
#include <cstdint>
#include <span>

#include "FuzzCodecs.h"
#include "FuzzSupport.h"
#include "core/codecs/CodecError.h"
#include "resources/codecs/KLzmaUtil.h"
#include "resources/codecs/LzmaHelper.h"

namespace {

int64_t StatedSize(std::span<const uint8_t> data) {
  uint64_t size = 0;
  for (int i = 7; i >= 0; --i) size = size << 8 | data[5 + i];
  return static_cast<int64_t>(size);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz_support::SilenceEngineLog();
  fuzz_support::LimitDecodedBytes();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::span<const uint8_t> input(data, size);
  try {
    const orvessa::Bytes plain = orvessa::KLzmaUtil::Decompress(input);
    fuzz_support::Require(plain.size() <= fuzz_support::kDecodedLimit,
                          "the output stays within the limit");
    const int64_t stated = StatedSize(input);
    fuzz_support::Require(stated == -1 || plain.size() == static_cast<uint64_t>(stated),
                          "a stated size is the output's size");
    // What decodes, encodes again and comes back the same.
    fuzz_support::Require(
        orvessa::KLzmaUtil::Decompress(orvessa::LzmaHelper::Compress(plain)) == plain,
        "the encoder's output decodes to its input");
  } catch (const orvessa::CodecError&) {
  }
  return 0;
}
