/*
 * Checks the message check code, the big-endian byte helpers and the two text dumps. The code
 * depends on the channel, sequence number, message id and body; Helper::Channel is shared state
 * and must be set before each computation. A count of -1 takes the whole body, any other count its
 * first bytes, and the tests also hold the limits at which a body or count is refused.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/helper/Helper.h"
#include "resources/codecs/CodecTestSupport.h"
#include "support/LogCapture.h"

using namespace codec_test;
using orvessa::Bytes;
using orvessa::Helper;

namespace {

// Takes two digits at a time, so "80ff" gives 0x80 and 0xff. The `i + 1` bound ignores a lone last
// digit, and an empty field gives an empty body.
Bytes FromHex(const std::string& hex) {
  Bytes bytes;
  for (size_t i = 0; i + 1 < hex.size(); i += 2) {
    bytes.push_back(static_cast<uint8_t>(std::stoi(hex.substr(i, 2), nullptr, 16)));
  }
  return bytes;
}

struct CheckCodeCase {
  int32_t channel;
  uint32_t sequence;
  uint16_t messageId;
  Bytes body;
  uint16_t code;
};

// The rows of checkcodes.tsv: codes worked out with Python's binascii.crc32 and the test salts.
std::vector<CheckCodeCase> FixtureCases() {
  std::istringstream lines(ReadFixtureText("checkcodes.tsv"));
  std::vector<CheckCodeCase> cases;
  std::string line;
  while (std::getline(lines, line)) {
    std::istringstream fields(line);
    std::string channel, sequence, id, body, code;
    std::getline(fields, channel, '\t');
    std::getline(fields, sequence, '\t');
    std::getline(fields, id, '\t');
    std::getline(fields, body, '\t');
    std::getline(fields, code, '\t');
    // stoul is needed for the sequence: its largest value, 4294967295, is out of range for stoi
    // where int has 32 bits.
    cases.push_back({std::stoi(channel), static_cast<uint32_t>(std::stoul(sequence)),
                     static_cast<uint16_t>(std::stoul(id)), FromHex(body),
                     static_cast<uint16_t>(std::stoul(code))});
  }
  return cases;
}

class CheckCodeTest : public testing::Test {
 protected:
  // Channel is static and outlives the test, so it is put back to 0 for whichever test runs next.
  ~CheckCodeTest() override { Helper::Channel = 0; }
  ScopedTestSalts salts_;
  testing_support::LogCapture log_;
};

// The table covers: an empty body; 0x00, 0x80 and 0x61 giving one code, 0xC1 and 0x41
// another; channels 11 and 13 (salt A) against 12 (salt B); the largest sequence number and
// message id; a 1 KiB body.
TEST_F(CheckCodeTest, MatchesCodesComputedByAnOutsideCrc) {
  const std::vector<CheckCodeCase> cases = FixtureCases();
  // Without this count a table that came out short or empty would pass the loop unnoticed.
  ASSERT_EQ(cases.size(), 11u);
  for (const CheckCodeCase& c : cases) {
    Helper::Channel = c.channel;
    EXPECT_EQ(Helper::MakeCrcCode(c.sequence, c.messageId, c.body, -1), c.code)
        << "channel " << c.channel << " sequence " << c.sequence << " id " << c.messageId
        << " body of " << c.body.size();
    // For the empty body this passes a count of 0, which must give the same code as -1.
    EXPECT_EQ(
        Helper::MakeCrcCode(c.sequence, c.messageId, c.body, static_cast<int32_t>(c.body.size())),
        c.code);
  }
}

TEST_F(CheckCodeTest, BytesBeyondTheCountAreNotPartOfTheCode) {
  Helper::Channel = 1;
  const Bytes body = BytesOf("hello");
  const uint16_t code = Helper::MakeCrcCode(7, 1001, body, -1);
  // A count of 5 covers exactly "hello", so the rest of the longer text must not change the code.
  EXPECT_EQ(Helper::MakeCrcCode(7, 1001, BytesOf("hello, and more that is not counted"), 5), code);
  // The scratch buffer is shared: a long body before must not leak into a shorter one after.
  Helper::MakeCrcCode(7, 1001, Bytes(4000, 0xee), -1);
  EXPECT_EQ(Helper::MakeCrcCode(7, 1001, body, -1), code);
}

TEST_F(CheckCodeTest, FrameSizedBodyWorksAndLongerBodiesAreRefused) {
  Helper::Channel = 1;
  const Bytes frame(Helper::MaxFrameBodyLength, 0x5a);
  EXPECT_NO_THROW(Helper::MakeCrcCode(4294967295u, 65535, frame, -1));
  EXPECT_TRUE(log_.Errors().empty());

  const Bytes tooLong(Helper::MaxFrameBodyLength + 1, 0x5a);
  const Bytes huge(200000, 0x5a);
  EXPECT_THROW(Helper::MakeCrcCode(1, 1, tooLong, -1), std::length_error);
  // 70000 lies within the body's 200000 bytes, so it is the frame limit that refuses it. Cut to 16
  // bits the count would become 4464.
  EXPECT_THROW(Helper::MakeCrcCode(1, 1, huge, 70000), std::length_error);
  // Here the count itself is wrong: 4 is more than the three bytes given, and -2 is not the -1
  // that stands for the whole body.
  EXPECT_THROW(Helper::MakeCrcCode(1, 1, BytesOf("abc"), 4), std::length_error);
  EXPECT_THROW(Helper::MakeCrcCode(1, 1, BytesOf("abc"), -2), std::length_error);
  EXPECT_EQ(log_.Errors().size(), 4u);
}

// --- byte order helpers and dumps ---

TEST(CheckCodeByteHelpers, ReadAndWriteBigEndian) {
  const Bytes bytes = {0x12, 0x34, 0xff};
  EXPECT_EQ(Helper::ReadUInt16(bytes, 0), 0x1234);
  // The index is a byte offset, not an element number, so reads may overlap: offset 1 joins 0x34
  // and 0xff.
  EXPECT_EQ(Helper::ReadUInt16(bytes, 1), 0x34ff);
  EXPECT_EQ(Helper::ReadByte(bytes, 2), 0xff);
  EXPECT_EQ(Helper::WriteUShort(0x1234), (Bytes{0x12, 0x34}));
  EXPECT_EQ(Helper::WriteInt(-2), (Bytes{0xff, 0xff, 0xff, 0xfe}));
  EXPECT_EQ(Helper::WriteInt(0x01020304), (Bytes{1, 2, 3, 4}));
}

TEST(CheckCodeByteHelpers, ReadsOutsideTheArrayRaiseWithLengthAndIndex) {
  const Bytes bytes = {0x12, 0x34, 0xff};
  try {
    Helper::ReadByte(bytes, 3);
    FAIL() << "no error";
  } catch (const std::out_of_range& error) {
    EXPECT_STREQ(error.what(), "Out of range, in byte array. len:3 req:3");
  }
  EXPECT_THROW(Helper::ReadByte(bytes, -1), std::out_of_range);
  // Offset 2 is the last byte, and a two-byte read there would need a fourth.
  EXPECT_THROW(Helper::ReadUInt16(bytes, 2), std::out_of_range);
  EXPECT_THROW(Helper::ReadUInt16(Bytes{}, 0), std::out_of_range);
}

struct DumpCase {
  const char* name;
  Bytes bytes;
  // 0 dumps every byte, and a count above the length is cut to the length.
  int32_t count;
  // 0 turns wrapping off. Otherwise a break follows each index above 0 that wrap divides: with
  // wrap 2 and five bytes, after indexes 2 and 4. The first line therefore holds one byte more
  // than the later ones, and a break can stand right before the closing brace.
  int32_t wrap;
  const char* hex;
};

TEST(CheckCodeDumps, HexDumpLayout) {
  Bytes twenty(20);
  for (int i = 0; i < 20; ++i) twenty[i] = static_cast<uint8_t>(i);
  const DumpCase cases[] = {
      {"three bytes", {0x01, 0xab, 0xff}, 0, 16, "{ 0x01 ,0xAB ,0xFF }\n"},
      {"no wrap", {0x01, 0xab, 0xff}, 0, 0, "{ 0x01 ,0xAB ,0xFF }\n"},
      {"count clamps", {0x01, 0xab, 0xff}, 2, 16, "{ 0x01 ,0xAB }\n"},
      {"count above the length", {0x01}, 5, 16, "{ 0x01 }\n"},
      {"empty", {}, 0, 16, "{  }\n"},
      {"wrap 2", {1, 2, 3, 4, 5}, 0, 2, "{ 0x01 ,0x02 ,0x03 ,\n0x04 ,0x05\n }\n"},
      {"first line of 17", twenty, 0, 16,
       "{ 0x00 ,0x01 ,0x02 ,0x03 ,0x04 ,0x05 ,0x06 ,0x07 ,0x08 ,0x09 ,0x0A ,0x0B ,0x0C ,0x0D ,"
       "0x0E ,0x0F ,0x10 ,\n0x11 ,0x12 ,0x13 }\n"},
  };
  for (const DumpCase& c : cases) {
    EXPECT_EQ(Helper::ToHexString(c.bytes, c.count, c.wrap), c.hex) << c.name;
  }
}

TEST(CheckCodeDumps, DecimalDumpBreaksEverySixteenth) {
  EXPECT_EQ(Helper::ToCharString(Bytes{0, 97, 255}, 0), "{ 0 ,97 ,255 }\n");
  EXPECT_EQ(Helper::ToCharString(Bytes{0, 97, 255}, 1), "{ 0 }\n");
  const std::string dump = Helper::ToCharString(Bytes(34, 7), 0);
  // 34 bytes have indexes 0 to 33, so breaks follow indexes 16 and 32, and the end of the dump
  // adds the third. The first line holds 17 values.
  EXPECT_EQ(std::count(dump.begin(), dump.end(), '\n'), 3);
  EXPECT_EQ(dump.substr(0, dump.find('\n')),
            "{ 7 ,7 ,7 ,7 ,7 ,7 ,7 ,7 ,7 ,7 ,7 ,7 ,7 ,7 ,7 ,7 ,7 ,");
}

}  // namespace
