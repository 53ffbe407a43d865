// zlib and gzip data on arbitrary bytes, as a compressed game-server message body or a
// downloaded file arrives. Decoding stays within the size limit and fails only with CodecError.
#include <cstdint>
#include <span>

#include "FuzzCodecs.h"
#include "FuzzSupport.h"
#include "core/codecs/CodecError.h"
#include "core/helper/Helper.h"
#include "resources/codecs/GZipHelper.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz_support::SilenceEngineLog();
  fuzz_support::LimitDecodedBytes();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::span<const uint8_t> input(data, size);
  try {
    const orvessa::Bytes plain = orvessa::Helper::ZipDecompress(input, 0, -1);
    fuzz_support::Require(plain.size() <= fuzz_support::kDecodedLimit,
                          "the output stays within the limit");
    fuzz_support::Require(
        orvessa::Helper::ZipDecompress(orvessa::Helper::ZipCompress(plain, 0), 0, -1) == plain,
        "the compressor's output inflates to its input");
  } catch (const orvessa::CodecError&) {
  }
  try {
    const orvessa::Bytes plain = orvessa::GZipHelper::Decompress(input);
    fuzz_support::Require(plain.size() <= fuzz_support::kDecodedLimit,
                          "the gzip output stays within the limit");
  } catch (const orvessa::CodecError&) {
  }
  return 0;
}
