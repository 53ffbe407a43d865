#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "core/codecs/CodecError.h"
#include "resources/codecs/CodecTestSupport.h"
#include "resources/codecs/GZipHelper.h"
#include "support/LogCapture.h"

using namespace codec_test;
using orvessa::Bytes;
using orvessa::CodecError;
using orvessa::GZipHelper;

namespace {

Bytes FromStream(const Bytes& data) {
  std::istringstream stream(std::string(data.begin(), data.end()));
  return GZipHelper::Decompress(stream);
}

// A text larger than the 40,960-byte read chunk, so that the stream is read in several pieces.
Bytes LargeText() {
  std::string text;
  for (int i = 0; i < 30000; ++i) text += std::to_string(i * 7919 % 10007) + ",";
  return BytesOf(text);
}

TEST(GzipDecompress, ReadsWhatPythonWrote) {
  EXPECT_EQ(GZipHelper::Decompress(ReadFixture("plain.gz")), ReadFixture("plain.lua"));
  EXPECT_EQ(FromStream(ReadFixture("plain.gz")), ReadFixture("plain.lua"));
  // A gzip file is a series of members: all of them, in order.
  EXPECT_EQ(GZipHelper::Decompress(ReadFixture("two-members.gz")),
            BytesOf("first member|second member"));
}

TEST(GzipCompress, RoundTripsThroughBothReaders) {
  for (const Bytes& plain : {Bytes{}, BytesOf("a"), ReadFixture("plain.lua"), LargeText()}) {
    const Bytes packed = GZipHelper::Compress(plain);
    ASSERT_GE(packed.size(), 18u);
    EXPECT_EQ(packed[0], 0x1f);
    EXPECT_EQ(packed[1], 0x8b);
    EXPECT_EQ(GZipHelper::Decompress(packed), plain);
    EXPECT_EQ(FromStream(packed), plain);
  }
}

struct RefusedCase {
  const char* name;
  Bytes data;
  uint64_t limit;
};

TEST(GzipDecompress, RefusesBadDataWithOneWarningAndAnError) {
  const Bytes packed = ReadFixture("plain.gz");
  const uint64_t plainSize = ReadFixture("plain.lua").size();
  Bytes badChecksum = packed;
  badChecksum[badChecksum.size() - 6] ^= 0xff;
  const RefusedCase cases[] = {
      {"empty", {}, 1u << 20},
      {"not gzip", ReadFixture("plain.zlib"), 1u << 20},
      {"cut in the stream",
       Bytes(packed.begin(), packed.begin() + static_cast<std::ptrdiff_t>(packed.size() / 2)),
       1u << 20},
      {"cut in the trailer", Bytes(packed.begin(), packed.end() - 3), 1u << 20},
      {"wrong checksum", badChecksum, 1u << 20},
      {"garbage after a member", Concat(packed, BytesOf("trailing")), 1u << 20},
      {"above the limit", packed, plainSize - 1},
  };
  for (const RefusedCase& c : cases) {
    ScopedCodecSettings settings(WithLimit(c.limit));
    for (bool stream : {false, true}) {
      testing_support::LogCapture log;
      EXPECT_THROW(stream ? FromStream(c.data) : GZipHelper::Decompress(c.data), CodecError)
          << c.name;
      EXPECT_EQ(log.Warnings().size(), 1u) << c.name;
    }
  }
}

}  // namespace
