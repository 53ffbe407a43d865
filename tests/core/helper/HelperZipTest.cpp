#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "core/codecs/CodecError.h"
#include "core/helper/Helper.h"
#include "resources/codecs/CodecTestSupport.h"
#include "resources/codecs/LzmaHelper.h"
#include "support/LogCapture.h"

using namespace codec_test;
using orvessa::Bytes;
using orvessa::CodecError;
using orvessa::Helper;
using orvessa::SharedBytes;

namespace {

const Bytes& Signature() {
  static const Bytes signature(orvessa::LzmaHelper::LzmaSignature.begin(),
                               orvessa::LzmaHelper::LzmaSignature.end());
  return signature;
}

TEST(ZipHelperTest, InflatesWhatPythonDeflated) {
  EXPECT_EQ(Helper::ZipDecompress(ReadFixture("plain.zlib"), 0, -1), ReadFixture("plain.lua"));
  // Offset 30 and end -1: everything after a 30-byte prefix.
  EXPECT_EQ(Helper::ZipDecompress(ReadFixture("plain.signed.zlib"), 30, -1),
            ReadFixture("plain.lua"));
  const auto signedData = std::make_shared<const Bytes>(ReadFixture("plain.signed.zlib"));
  EXPECT_EQ(*Helper::TryZipDecompress(signedData), ReadFixture("plain.lua"));
}

TEST(ZipHelperTest, TryZipDecompressReturnsTheSameArrayWithoutTheSignature) {
  const SharedBytes inputs[] = {
      std::make_shared<const Bytes>(),
      std::make_shared<const Bytes>(BytesOf("short")),
      std::make_shared<const Bytes>(Signature().begin(), Signature().end() - 1),
      std::make_shared<const Bytes>(ReadFixture("plain.zlib")),
      nullptr,
  };
  for (const SharedBytes& input : inputs) EXPECT_EQ(Helper::TryZipDecompress(input), input);
  const auto signedData = std::make_shared<const Bytes>(ReadFixture("plain.signed.zlib"));
  EXPECT_EQ(Helper::TryZipDecompress(signedData, 29), signedData);
}

TEST(ZipHelperTest, CompressRoundTripsFromTheOffset) {
  std::string large;
  for (int i = 0; i < 50000; ++i) large += static_cast<char>('a' + (i % 1000) * (i % 7) % 26);
  for (const Bytes& plain : {Bytes{}, BytesOf("x"), ReadFixture("plain.lua"), BytesOf(large)}) {
    const Bytes packed = Helper::ZipCompress(Concat(BytesOf("skip"), plain), 4);
    ASSERT_GE(packed.size(), 2u);
    EXPECT_EQ(packed[0], 0x78);  // deflate, 32 KiB window
    EXPECT_EQ(Helper::ZipDecompress(packed, 0, -1), plain);
    EXPECT_EQ(*Helper::TryZipDecompress(std::make_shared<const Bytes>(Concat(Signature(), packed))),
              plain);
  }
}

struct RefusedCase {
  const char* name;
  Bytes data;
  int32_t end;
  uint64_t limit;
};

TEST(ZipHelperTest, BadStreamsRaiseAndLogNothing) {
  const Bytes packed = ReadFixture("plain.zlib");
  const uint64_t plainSize = ReadFixture("plain.lua").size();
  Bytes badChecksum = packed;
  badChecksum.back() ^= 0xff;
  const RefusedCase cases[] = {
      {"empty", {}, -1, 1u << 20},
      {"not zlib", ReadFixture("plain.lua"), -1, 1u << 20},
      {"gzip, not zlib", ReadFixture("plain.gz"), -1, 1u << 20},
      {"truncated", packed, static_cast<int32_t>(packed.size() / 2), 1u << 20},
      {"no checksum", packed, static_cast<int32_t>(packed.size() - 4), 1u << 20},
      {"wrong checksum", badChecksum, -1, 1u << 20},
      {"above the limit", packed, -1, plainSize - 1},
  };
  for (const RefusedCase& c : cases) {
    ScopedCodecSettings settings(WithLimit(c.limit));
    testing_support::LogCapture log;
    EXPECT_THROW(Helper::ZipDecompress(c.data, 0, c.end), CodecError) << c.name;
    EXPECT_EQ(log.Count(), 0u) << c.name;
  }
  EXPECT_THROW(Helper::ZipDecompress(packed, 10, 5), std::out_of_range);
  EXPECT_THROW(Helper::ZipCompress(packed, static_cast<int32_t>(packed.size()) + 1),
               std::out_of_range);
}

TEST(ZipHelperTest, ThreadsInflateAtTheSameTime) {
  const Bytes packed = ReadFixture("plain.zlib");
  const Bytes plain = ReadFixture("plain.lua");
  std::vector<std::thread> threads;
  std::vector<int> wrong(4, 0);
  threads.reserve(wrong.size());
  for (int t = 0; t < 4; ++t) {
    threads.emplace_back([&, t] {
      for (int i = 0; i < 200; ++i) wrong[t] += Helper::ZipDecompress(packed, 0, -1) != plain;
    });
  }
  for (std::thread& thread : threads) thread.join();
  EXPECT_EQ(wrong, std::vector<int>(4, 0));
}

}  // namespace
