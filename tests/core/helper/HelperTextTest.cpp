#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/helper/Helper.h"
#include "support/LogCapture.h"
#include "support/PlayerFixture.h"

namespace {

using orvessa::Helper;

TEST(HelperText, GetFixedPathRebuildsTheName) {
  struct Case {
    const char* path;
    const char* suffix;
    const char* extension;
    const char* fixed;
  } cases[] = {
      {"ui/bg.png", "_hd", "", "ui/bg_hd.png"},
      {"ui/bg.png", "_hd", ".jpg", "ui/bg_hd.jpg"},
      {"ui\\sub\\bg.tar.gz", "", "", "ui/sub/bg.tar.gz"},
      {"bg", "_s", "", "bg_s"},
      {"bg.", "_s", ".txt", "bg_s.txt"},
      {"/root.txt", "1", "", "/root1.txt"},
      {"dir.v2/name", "_x", "", "dir.v2/name_x"},
      {"", "_s", ".t", "_s.t"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(Helper::GetFixedPath(c.path, c.suffix, c.extension), c.fixed);
  }
}

TEST(HelperText, Base64IsDoubleAndItsDecodingKeepsWhatItCannotRead) {
  // "hi" -> "aGk=" -> "YUdrPQ==".
  EXPECT_EQ(Helper::Base64Encode("hi"), "YUdrPQ==");
  EXPECT_EQ(Helper::Base64Decode("YUdrPQ=="), "hi");
  const std::string texts[] = {"", "plain", "caf\xC3\xA9 \xF0\x9F\x98\x80", "a=b&c", "YUdrPQ=="};
  for (const std::string& text : texts) {
    SCOPED_TRACE(text);
    EXPECT_EQ(Helper::Base64Decode(Helper::Base64Encode(text)), text);
  }
  const std::string unreadable[] = {
      "not base64!",  // outside the alphabet
      "aGk=",         // one level only: "hi" is no Base64 text
      "abc",          // not whole groups
      "/w==",         // bytes that are no UTF-8 (0xFF)
  };
  for (const std::string& text : unreadable) {
    SCOPED_TRACE(text);
    EXPECT_EQ(Helper::Base64Decode(text), text);
  }
}

TEST(HelperText, ArrayToStrJoinsAndCounts) {
  using Items = std::optional<std::vector<std::string>>;
  struct Case {
    const char* name;
    Items items;
    const char* separator;
    const char* text;
  } cases[] = {
      {"absent", std::nullopt, ",", ""},
      {"empty", std::vector<std::string>{}, ",", " cnt:0"},
      {"three", std::vector<std::string>{"a", "b", "c"}, ", ", "a, b, c cnt:3"},
      {"empty items before text add no separator", std::vector<std::string>{"", "", "x", "", "y"},
       "|", "x||y cnt:5"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Helper::ArrayToStr(c.items, c.separator), c.text);
  }
}

class HelperTextPaths : public testing_support::PlayerFixture {
 protected:
  testing_support::LogCapture log_;
};

TEST_F(HelperTextPaths, DiagnosticPrintersWriteTheirLines) {
  const std::vector<engine::Vector3> points(8, engine::Vector3(1, 2, 3));
  Helper::DebugPrintPoints("tip", points);
  std::string expected = "tip GetPoints 8:\n";
  for (int i = 0; i < 8; ++i) {
    expected += " 1,2,3 ";
    if (i == 6) expected += '\n';
  }
  EXPECT_TRUE(log_.Contains(expected)) << log_.Lines().back().message;

  const std::vector<std::pair<int32_t, int32_t>> grid = {{1, -2}, {3, 4}};
  Helper::DebugPrintPoints("grid", grid);
  EXPECT_TRUE(log_.Contains("grid GetPoints 2: 1,-2  3,4 "));

  // Five bits: two columns from the square root; bits past the end print as clear.
  Helper::DebugLogBitArray("bits", {true, false, false, true, true}, 0);
  ASSERT_EQ(log_.Warnings().size(), 1u);
  EXPECT_EQ(log_.Warnings()[0], "bits count:5 col=2: \nOX\nXO\n\n");
  Helper::DebugLogBitArray("wide", {true, true, false}, 3);
  EXPECT_EQ(log_.Warnings()[1], "wide count:3 col=3: \nOOX\nXXX\nXXX\n\n");
  Helper::DebugLogBitArray("bad", {true}, -1);
  EXPECT_EQ(log_.Warnings().size(), 2u);
  EXPECT_EQ(log_.Errors().size(), 1u);
}

}  // namespace
