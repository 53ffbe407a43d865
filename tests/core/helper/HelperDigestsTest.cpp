#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "core/helper/Helper.h"
#include "resources/codecs/CodecTestSupport.h"

using namespace codec_test;
using orvessa::Helper;

namespace {

// digests.tsv: text, CRC-32 (Python) and MD5 (md5sum) of "<text>-<salt B>".
TEST(DigestTest, SaltedDigestsMatchOutsideTools) {
  ScopedTestSalts salts;
  std::istringstream lines(ReadFixtureText("digests.tsv"));
  std::string line;
  int rows = 0;
  while (std::getline(lines, line)) {
    std::istringstream fields(line);
    std::string text, crc, md5;
    std::getline(fields, text, '\t');
    std::getline(fields, crc, '\t');
    std::getline(fields, md5, '\t');
    EXPECT_EQ(Helper::GetStrCrc(text), std::stoul(crc)) << text;
    EXPECT_EQ(Helper::GetStrMd5(text), md5) << text;
    ++rows;
  }
  EXPECT_EQ(rows, 3);
}

TEST(DigestTest, DigestsFollowSaltB) {
  ScopedTestSalts salts;
  const uint32_t crc = Helper::GetStrCrc("Launcher.lua.bytes");
  const std::string md5 = Helper::GetStrMd5("Launcher.lua.bytes");
  orvessa::CheckCodeSettings::Apply({{}, kSaltA, "OtherSaltB012345"});
  EXPECT_NE(Helper::GetStrCrc("Launcher.lua.bytes"), crc);
  EXPECT_NE(Helper::GetStrMd5("Launcher.lua.bytes"), md5);
  // A text longer than the check-code buffer still digests.
  EXPECT_NO_THROW(Helper::GetStrCrc(std::string(100000, 'x')));
}

struct HashCase {
  const char* name;
  std::string text;
  int32_t hash;
};

TEST(DigestTest, StringHashOverUtf16CodeUnits) {
  const HashCase cases[] = {
      {"empty", "", 0},
      {"a", "a", 372029373},
      {"ab", "ab", 1093630535},
      {"stops at the first NUL", std::string("a\0b", 3), 372029373},
      {"non-BMP character counts as two units", "\xF0\x9F\x98\x80", 1126268081},
      {"CJK then ASCII",
       "\xE4\xB8\xAD\xE6\x96\x87"
       "a",
       1848705107},
  };
  for (const HashCase& c : cases) EXPECT_EQ(Helper::GetStrHash(c.text), c.hash) << c.name;
}

}  // namespace
