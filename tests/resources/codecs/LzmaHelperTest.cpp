#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "core/codecs/CodecError.h"
#include "platform/engine/app/Application.h"
#include "resources/codecs/CodecTestSupport.h"
#include "resources/codecs/KLzmaUtil.h"
#include "resources/codecs/LzmaHelper.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

using namespace codec_test;
using orvessa::Bytes;
using orvessa::CodecError;
using orvessa::KLzmaUtil;
using orvessa::LzmaHelper;
using orvessa::SharedBytes;

namespace {

const Bytes& Signature() {
  static const Bytes signature(LzmaHelper::LzmaSignature.begin(), LzmaHelper::LzmaSignature.end());
  return signature;
}

uint64_t StatedSize(const Bytes& plainLzma) {
  uint64_t size = 0;
  for (int i = 7; i >= 0; --i) size = size << 8 | plainLzma[5 + i];
  return size;
}

// --- the packed-data signature ---

TEST(CodecSignature, IsTheThirtyBytesOfTheFixture) {
  EXPECT_EQ(Signature(), ReadFixture("signature.bin"));
}

struct MatchCase {
  const char* name;
  Bytes bytes;
  int64_t length;
  bool matches;
};

TEST(CodecSignature, MatchesOnlyThirtyOrMoreBytesThatBeginWithIt) {
  Bytes lastByteWrong = Signature();
  lastByteWrong.back() = 1;
  const Bytes withData = Concat(Signature(), BytesOf("payload"));
  const Bytes nearSignature(Signature().begin(), Signature().end() - 1);
  const MatchCase cases[] = {
      {"exact", Signature(), 30, true},
      {"with data after it", withData, static_cast<int64_t>(withData.size()), true},
      {"29 bytes equal to its start", nearSignature, 29, false},
      {"29 bytes claiming 30", nearSignature, 30, false},
      {"30 bytes, length 29", Signature(), 29, false},
      {"last byte differs", lastByteWrong, 30, false},
      {"empty", {}, 0, false},
  };
  for (const MatchCase& c : cases) {
    EXPECT_EQ(LzmaHelper::Matches(c.bytes, c.length), c.matches) << c.name;
  }
}

// --- decoding what outside coders wrote ---

class LzmaOutsideFixture : public testing::TestWithParam<const char*> {};

TEST_P(LzmaOutsideFixture, DecodesToThePlainScript) {
  EXPECT_EQ(KLzmaUtil::Decompress(ReadFixture(GetParam())), ReadFixture("plain.lua"));
}

// xz and Python's "alone" format state an unknown size and end with a marker; the raw coder
// behind a header with the real size still writes the marker.
INSTANTIATE_TEST_SUITE_P(LzmaDecode, LzmaOutsideFixture,
                         testing::Values("plain.xz.lzma", "plain.py-alone.lzma",
                                         "plain.py-sized.lzma"));

TEST(LzmaTryDecompress, DecodesSignedDataToExactlyItsStatedSize) {
  const auto hundred = std::make_shared<const Bytes>(ReadFixture("hundred.signed.lzma"));
  const SharedBytes result = LzmaHelper::TryDecompress(hundred);
  ASSERT_EQ(result->size(), 100u);
  EXPECT_EQ(*result, ReadFixture("hundred.txt"));
  EXPECT_EQ(KLzmaUtil::Decompress(ReadFixture("hundred.py-sized.lzma")).size(), 100u);

  const auto script = std::make_shared<const Bytes>(ReadFixture("plain.signed.lzma"));
  EXPECT_EQ(*LzmaHelper::TryDecompress(script), ReadFixture("plain.lua"));
}

TEST(LzmaTryDecompress, ReturnsTheSameArrayWithoutTheSignature) {
  const SharedBytes inputs[] = {
      std::make_shared<const Bytes>(),
      std::make_shared<const Bytes>(Signature().begin(), Signature().end() - 1),
      std::make_shared<const Bytes>(ReadFixture("plain.lua")),
      std::make_shared<const Bytes>(ReadFixture("plain.xz.lzma")),
      nullptr,
  };
  for (const SharedBytes& input : inputs) {
    EXPECT_EQ(LzmaHelper::TryDecompress(input), input);
    EXPECT_EQ(LzmaHelper::TryDecompress(input, 10), input);
  }
}

TEST(LzmaTryDecompress, LengthLimitsWhatIsDecoded) {
  // Length 29 hides the signature; a length that cuts the stream makes it truncated.
  const auto signedData = std::make_shared<const Bytes>(ReadFixture("hundred.signed.lzma"));
  EXPECT_EQ(LzmaHelper::TryDecompress(signedData, 29), signedData);
  testing_support::LogCapture log;
  EXPECT_THROW(LzmaHelper::TryDecompress(signedData, 60), CodecError);
}

// --- our own encoder, round trip ---

TEST(LzmaCompress, RoundTripsAndStatesTheRealSize) {
  std::string large;
  for (int i = 0; i < 20000; ++i) large += "line " + std::to_string(i % 97) + "\n";
  for (const Bytes& plain : {Bytes{}, BytesOf("x"), ReadFixture("plain.lua"), BytesOf(large)}) {
    const Bytes packed = LzmaHelper::Compress(plain);
    EXPECT_EQ(StatedSize(packed), plain.size());
    EXPECT_EQ(KLzmaUtil::Decompress(packed), plain);
    const auto signedData = std::make_shared<const Bytes>(Concat(Signature(), packed));
    EXPECT_EQ(*LzmaHelper::TryDecompress(signedData), plain);
    EXPECT_EQ(LzmaHelper::Decompress(*signedData, 30), plain);
  }
}

// The temp folder serves as the application's persistent data folder, the only place a file
// may be compressed in.
class LzmaCompressFile : public testing::Test {
 protected:
  LzmaCompressFile() {
    engine::ApplicationSettings settings;
    settings.persistentDataPath = folder_.Path().string();
    engine::Application::Configure(settings);
  }
  ~LzmaCompressFile() override { engine::Application::Reset(); }

  testing_support::TempDir folder_;
  testing_support::TempDir outside_;
};

TEST_F(LzmaCompressFile, CompressFileReplacesTheFileWithItsEncoding) {
  const std::string path = (folder_.Path() / "script.lua").string();
  std::filesystem::copy_file(FixturePath("plain.lua"), path);
  KLzmaUtil::CompressFile(path);
  std::ifstream in(path, std::ios::binary);
  const Bytes packed{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  EXPECT_EQ(KLzmaUtil::Decompress(packed), ReadFixture("plain.lua"));
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder_.Path()), {}), 1);

  EXPECT_THROW(KLzmaUtil::CompressFile((folder_.Path() / "missing").string()), CodecError);
}

// A file outside the persistent data folder is never replaced: the call raises after one error
// line and the file keeps its bytes.
TEST_F(LzmaCompressFile, CompressFileRefusesFilesOutsideThePersistentFolder) {
  const std::string theirs = (outside_.Path() / "script.lua").string();
  std::filesystem::copy_file(FixturePath("plain.lua"), theirs);
  std::filesystem::create_directory_symlink(outside_.Path(), folder_.Path() / "leak");
  testing_support::LogCapture log;
  for (const std::string& path :
       {theirs, std::string("leak/script.lua"), (folder_.Path() / "leak/script.lua").string()}) {
    SCOPED_TRACE(path);
    log.Clear();
    EXPECT_THROW(KLzmaUtil::CompressFile(path), CodecError);
    EXPECT_EQ(log.Errors().size(), 1u);
  }
  std::ifstream in(theirs, std::ios::binary);
  EXPECT_EQ(Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()),
            ReadFixture("plain.lua"));
  // A relative path lies below the persistent data folder.
  std::filesystem::copy_file(FixturePath("plain.lua"), folder_.Path() / "mine.lua");
  KLzmaUtil::CompressFile("mine.lua");
  std::ifstream packed(folder_.Path() / "mine.lua", std::ios::binary);
  EXPECT_EQ(KLzmaUtil::Decompress(
                Bytes(std::istreambuf_iterator<char>(packed), std::istreambuf_iterator<char>())),
            ReadFixture("plain.lua"));
}

// --- what is refused ---

struct RefusedCase {
  const char* name;
  Bytes data;
  uint64_t limit;
};

Bytes WithStatedSize(Bytes plainLzma, int64_t size) {
  for (int i = 0; i < 8; ++i)
    plainLzma[5 + i] = static_cast<uint8_t>(static_cast<uint64_t>(size) >> (8 * i));
  return plainLzma;
}

TEST(LzmaDecode, RefusesBadDataWithOneWarningAndAnError) {
  const Bytes sized = ReadFixture("plain.py-sized.lzma");
  const Bytes unknown = ReadFixture("plain.xz.lzma");
  const uint64_t plainSize = ReadFixture("plain.lua").size();
  Bytes badProperties = sized;
  badProperties[0] = 225;  // lc/lp/pb out of range
  const RefusedCase cases[] = {
      {"shorter than the header", Bytes(sized.begin(), sized.begin() + 12), 1u << 20},
      {"truncated stream",
       Bytes(sized.begin(), sized.begin() + static_cast<std::ptrdiff_t>(sized.size() / 2)),
       1u << 20},
      {"truncated unknown-size stream", Bytes(unknown.begin(), unknown.end() - 40), 1u << 20},
      {"states more than it holds", WithStatedSize(sized, 5000), 1u << 20},
      {"states a negative size", WithStatedSize(sized, -2), 1u << 20},
      {"states more than the limit", WithStatedSize(sized, int64_t{1} << 40), 1u << 20},
      {"real size above the limit", sized, plainSize - 1},
      {"unknown size decoding past the limit", unknown, plainSize - 1},
      {"bad properties byte", badProperties, 1u << 20},
  };
  for (const RefusedCase& c : cases) {
    ScopedCodecSettings settings(WithLimit(c.limit));
    testing_support::LogCapture log;
    EXPECT_THROW(KLzmaUtil::Decompress(c.data), CodecError) << c.name;
    EXPECT_EQ(log.Warnings().size(), 1u) << c.name;
  }
}

TEST(LzmaDecode, AcceptsDataExactlyAtTheLimit) {
  const Bytes plain = ReadFixture("plain.lua");
  ScopedCodecSettings settings(WithLimit(plain.size()));
  EXPECT_EQ(KLzmaUtil::Decompress(ReadFixture("plain.py-sized.lzma")), plain);
  EXPECT_EQ(KLzmaUtil::Decompress(ReadFixture("plain.xz.lzma")), plain);

  // A header may claim a 4 GiB dictionary: the decoder never needs more than the output.
  Bytes hugeDictionary = ReadFixture("plain.py-sized.lzma");
  std::fill(hugeDictionary.begin() + 1, hugeDictionary.begin() + 5, 0xff);
  EXPECT_EQ(KLzmaUtil::Decompress(hugeDictionary), plain);
}

TEST(LzmaDecode, DecompressRangeOutsideTheArrayIsAnArgumentError) {
  const Bytes data = ReadFixture("hundred.signed.lzma");
  EXPECT_THROW(LzmaHelper::Decompress(data, 30, static_cast<int64_t>(data.size()) + 1),
               std::out_of_range);
  EXPECT_THROW(LzmaHelper::Decompress(data, 40, 30), std::out_of_range);
}

}  // namespace
