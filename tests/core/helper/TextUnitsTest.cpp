#include "core/helper/TextUnits.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace {

using orvessa::TextUnits;

// "a", "é" (2 bytes), "€" (3 bytes), "😀" (4 bytes, a surrogate pair: 2 units), "b".
const std::string kMixed = "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\200b";
const std::string kEAcute = "\xC3\xA9";
const std::string kEuro = "\xE2\x82\xAC";
const std::string kSmile = "\xF0\x9F\x98\x80";

TEST(TextUnitsLength, CountsUtf16Units) {
  const std::vector<std::pair<std::string, int>> cases = {
      {"", 0},
      {"hello", 5},
      {kEAcute, 1},
      {kEuro, 1},
      {kSmile, 2},
      {kMixed, 6},
      // Invalid bytes: one unit each, never fatal.
      {"\xFF", 1},
      {"a\200b", 3},            // stray continuation byte
      {"\xC3", 1},              // cut-off 2-byte sequence
      {"\342\202a", 3},         // cut-off 3-byte sequence, each byte counts
      {"\xC0\xAF", 2},          // overlong form
      {"\xED\xA0\x80", 3},      // encoded surrogate
      {"\xF4\x90\x80\x80", 4},  // past U+10FFFF
  };
  for (const auto& [text, units] : cases) {
    SCOPED_TRACE(::testing::PrintToString(text));
    EXPECT_EQ(TextUnits::Length(text), units);
  }
}

TEST(TextUnitsSubstring, CutsByUnitsAndClamps) {
  struct Case {
    int start;
    int length;
    std::string expected;
  };
  const std::vector<Case> cases = {
      {0, 1, "a"},
      {1, 1, kEAcute},
      {2, 1, kEuro},
      {3, 2, kSmile},
      {0, 6, kMixed},
      {5, 1, "b"},
      // A cut inside the pair drops the half it would keep.
      {3, 1, ""},
      {4, 1, ""},
      {4, 2, "b"},
      {2, 2, kEuro},
      // Clamped ranges.
      {-3, 4, "a"},
      {4, 100, "b"},
      {6, 3, ""},
      {100, 3, ""},
      {0, 0, ""},
      {2, -1, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "start " << c.start << " length " << c.length);
    EXPECT_EQ(TextUnits::Substring(kMixed, c.start, c.length), c.expected);
  }
  EXPECT_EQ(TextUnits::Substring(kMixed, 3), kSmile + "b");
  EXPECT_EQ(TextUnits::Substring(kMixed, 0), kMixed);
}

TEST(TextUnitsSubstring, KeepsInvalidBytesAsTheyAre) {
  const std::string text = "a\377b";
  EXPECT_EQ(TextUnits::Substring(text, 1, 1), "\xFF");
  EXPECT_EQ(TextUnits::Substring(text, 1, 2), "\377b");
}

// The copy-free prefix keeps exactly what the copying cut keeps, for every length, over pairs
// and invalid bytes alike.
TEST(TextUnitsSubstring, APrefixViewKeepsWhatTheCutKeeps) {
  for (const std::string& text : {kMixed, std::string("a\377b\xC3"), std::string()}) {
    for (int length = -1; length <= TextUnits::Length(text) + 1; ++length) {
      SCOPED_TRACE(::testing::Message() << ::testing::PrintToString(text) << " " << length);
      const std::string_view prefix = TextUnits::Prefix(text, length);
      EXPECT_EQ(prefix, TextUnits::Substring(text, 0, length));
      EXPECT_EQ(prefix.data(), text.data());
    }
  }
}

TEST(TextUnitsSearch, IndexOfAndLastIndexOfInUnits) {
  const std::string text = kSmile + "ab" + kEuro + "ab";  // units: 😀=0,1  a=2 b=3 €=4 a=5 b=6
  EXPECT_EQ(TextUnits::IndexOf(text, "ab"), 2);
  EXPECT_EQ(TextUnits::IndexOf(text, "ab", 3), 5);
  EXPECT_EQ(TextUnits::IndexOf(text, kEuro), 4);
  EXPECT_EQ(TextUnits::IndexOf(text, "zz"), -1);
  EXPECT_EQ(TextUnits::IndexOf(text, "ab", 6), -1);
  EXPECT_EQ(TextUnits::IndexOf(text, "ab", 100), -1);
  EXPECT_EQ(TextUnits::IndexOf(text, "ab", -4), 2);
  EXPECT_EQ(TextUnits::IndexOf(text, ""), 0);
  EXPECT_EQ(TextUnits::IndexOf(text, "", 7), 7);
  EXPECT_EQ(TextUnits::LastIndexOf(text, "ab"), 5);
  EXPECT_EQ(TextUnits::LastIndexOf(text, kSmile), 0);
  EXPECT_EQ(TextUnits::LastIndexOf(text, "zz"), -1);
  EXPECT_EQ(TextUnits::LastIndexOf(text, ""), 7);
  EXPECT_EQ(TextUnits::IndexOf("x\xFFy", "y"), 2);
}

TEST(TextUnitsConvert, RoundTripsThroughUtf16) {
  const std::u16string units = TextUnits::ToUtf16(kMixed);
  EXPECT_EQ(units, (std::u16string{u'a', 0x00E9, 0x20AC, 0xD83D, 0xDE00, u'b'}));
  EXPECT_EQ(TextUnits::FromUtf16(units), kMixed);
  EXPECT_EQ(static_cast<int>(units.size()), TextUnits::Length(kMixed));
}

TEST(TextUnitsConvert, BadInputBecomesReplacementCharacters) {
  EXPECT_EQ(TextUnits::ToUtf16("a\xFF\xC3"), (std::u16string{u'a', 0xFFFD, 0xFFFD}));
  // Through one reused string, as the glyph manager converts every text.
  struct Case {
    std::string_view text;
    std::u16string units;
  };
  const Case cases[] = {
      {"\xE0\x80\x80", {0xFFFD, 0xFFFD, 0xFFFD}},  // an overlong form
      {"\xED\xA0\x80", {0xFFFD, 0xFFFD, 0xFFFD}},  // a surrogate written out
      {"x\xE2\x82", {u'x', 0xFFFD, 0xFFFD}},       // cut short at the end
      {"\xC1\xBF", {0xFFFD, 0xFFFD}},              // an overlong two-byte lead
      {"\xD8\xB3\xE0\xB8\x81", {0x0633, 0x0E01}},  // two and three bytes
  };
  std::u16string reused = u"a longer text left over from before";
  for (const Case& c : cases) {
    TextUnits::ToUtf16(c.text, reused);
    EXPECT_EQ(reused, c.units);
  }
  // Lone surrogates have no UTF-8 form.
  EXPECT_EQ(TextUnits::FromUtf16(std::u16string{0xD83D, u'x', 0xDE00}),
            "\357\277\275x\357\277\275");
}

}  // namespace
