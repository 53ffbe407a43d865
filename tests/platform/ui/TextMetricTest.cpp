/*
 * Checks the text measuring rules that layout is built on: how wide a character is, where lines
 * break, how many lines a box shows and what size a text would like to have. Most tests pass a
 * string and a settings value from Box to static functions and compare the returned layout, so
 * they need no scene. Offsets and counts are in UTF-16 units of the whole string, tags included,
 * although tags take no width. Only the font test needs the player fixture, for its log.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/render/Font.h"
#include "platform/ui/TextMetric.h"
#include "support/PlayerFixture.h"

namespace {

using engine::ui::TextGenerationSettings;
using engine::ui::TextLayout;
using engine::ui::TextMetric;

// Size 20: every unit advances 10, a line is 24 high.
TextGenerationSettings Box(float width, float height = 0.0f) {
  // A width of 0 means no wrapping and a height of 0 means no cut, so Box(0.0f) measures the text
  // without limits.
  TextGenerationSettings settings;
  settings.fontSize = 20;
  settings.extents = {width, height};
  return settings;
}

TEST(TextMetricTest, AdvanceAndLineHeightFollowTheSize) {
  // A unit is half the font size wide and a line is 1.2 times the size high, multiplied by the
  // line spacing. A character outside the basic plane takes two units, and a negative size gives 0
  // instead of a negative advance.
  EXPECT_FLOAT_EQ(TextMetric::UnitAdvance(20), 10.0f);
  EXPECT_FLOAT_EQ(TextMetric::LineHeight(20), 24.0f);
  EXPECT_FLOAT_EQ(TextMetric::LineHeight(20, 1.5f), 36.0f);
  EXPECT_FLOAT_EQ(TextMetric::CharacterAdvance(U'A', 20), 10.0f);
  EXPECT_FLOAT_EQ(TextMetric::CharacterAdvance(U'\U0001F600', 20), 20.0f);
  EXPECT_FLOAT_EQ(TextMetric::UnitAdvance(-3), 0.0f);
}

// The line starts are offsets into the string. In "ab\n\ncd" they are 0, 3 and 4, since each line
// feed uses up one offset and the empty line between still counts.
struct WrapCase {
  const char* name;
  std::string text;
  float width;
  std::vector<int> lineStarts;
  std::vector<float> lineWidths;
};

TEST(TextMetricTest, WrapsGreedilyAtTheBoxWidth) {
  // A break drops the width of the spaces before it, but the next line starts after them. A tag
  // before a word moves down with it, and a size tag does not change the measured width. A
  // surrogate pair is never split, so it may stick out of a box that is too narrow.
  const WrapCase cases[] = {
      {"FitsExactly", "abcde", 50.0f, {0}, {50.0f}},
      {"NoBoxNoWrap", "abc def ghi", 0.0f, {0}, {110.0f}},
      {"BreaksAtTheSpaceBeforeTheWord", "abc def ghi", 70.0f, {0, 8}, {70.0f, 30.0f}},
      {"SpacesAtABreakAddNoWidth", "abc   def", 40.0f, {0, 6}, {30.0f, 30.0f}},
      {"LongWordBreaksBetweenUnits", "abcdefgh", 30.0f, {0, 3, 6}, {30.0f, 30.0f, 20.0f}},
      {"LineFeedsBreak", "ab\n\ncd", 0.0f, {0, 3, 4}, {20.0f, 0.0f, 20.0f}},
      {"TagsHaveNoWidth", "<b>ab</b> <color=#ff0000>cd</color>", 50.0f, {0}, {50.0f}},
      {"TagsStayWithTheirWord", "ab <size=30>cd</size>", 30.0f, {0, 3}, {20.0f, 20.0f}},
      {"UnknownTagsAreText", "<x>", 0.0f, {0}, {30.0f}},
      {"UnclosedTagIsText", "<b", 0.0f, {0}, {20.0f}},
      {"TwoByteCharactersAreOneUnit", "\xC3\xA9\xC3\xA9", 0.0f, {0}, {20.0f}},
      {"AstralCharactersAreTwoUnits",
       "\xF0\x9F\x98\x80"
       "a",
       20.0f,
       {0, 2},
       {20.0f, 10.0f}},
      {"SurrogatePairsStayOnOneLine", "\xF0\x9F\x98\x80", 10.0f, {0}, {20.0f}},
      {"BrokenBytesAreOneUnitEach", "\xFF\xE2\x82", 0.0f, {0}, {30.0f}},
      {"EmptyTextHasOneLine", "", 100.0f, {0}, {0.0f}},
  };
  for (const WrapCase& c : cases) {
    SCOPED_TRACE(c.name);
    const TextLayout layout = TextMetric::Generate(c.text, Box(c.width));
    EXPECT_EQ(layout.lineStarts, c.lineStarts);
    EXPECT_EQ(layout.lineWidths, c.lineWidths);
  }
}

TEST(TextMetricTest, RichTextOffReadsTagsAsText) {
  TextGenerationSettings settings = Box(0.0f);
  settings.richText = false;
  // All 9 characters now count, at 10 each.
  EXPECT_FLOAT_EQ(TextMetric::Generate("<b>ab</b>", settings).width, 90.0f);
}

struct VisibleCase {
  const char* name;
  float height;
  bool truncate;
  int visibleLines;
  int visibleCharacters;
};

// "abc def ghi" in a box 70 wide: "abc def " on line one, "ghi" on line two (48 high).
TEST(TextMetricTest, VisibleCharactersStopAtTheFirstLineTheBoxCuts) {
  // A line shows only if its full height fits, so 47.9 is too low for two lines of 24. The 8
  // characters left include the space at the end of line one.
  const VisibleCase cases[] = {
      {"BothLinesFit", 48.0f, true, 2, 11},    {"SecondLineCut", 47.9f, true, 1, 8},
      {"NoLineFits", 23.0f, true, 0, 0},       {"OverflowKeepsAll", 10.0f, false, 2, 11},
      {"NoHeightKeepsAll", 0.0f, true, 2, 11},
  };
  for (const VisibleCase& c : cases) {
    SCOPED_TRACE(c.name);
    TextGenerationSettings settings = Box(70.0f, c.height);
    settings.truncate = c.truncate;
    const TextLayout layout = TextMetric::Generate("abc def ghi", settings);
    EXPECT_EQ(layout.characterCount, 11);
    EXPECT_EQ(layout.visibleLineCount, c.visibleLines);
    EXPECT_EQ(layout.characterCountVisible, c.visibleCharacters);
    // The height is that of the whole text, also when lines are cut.
    EXPECT_FLOAT_EQ(layout.height, 48.0f);
  }
}

TEST(TextMetricTest, PreferredSizesIgnoreTheCutAndTheWrapAsDocumented) {
  const std::string text = "<b>abc</b> def\nghijk";
  // Widest hard line: "abc def" = 7 units (tags free).
  EXPECT_FLOAT_EQ(TextMetric::PreferredWidth(text, Box(30.0f, 10.0f)), 70.0f);
  // Wrapped at 30: "abc", "def", "ghi", "jk".
  EXPECT_FLOAT_EQ(TextMetric::PreferredHeight(text, Box(30.0f, 10.0f)), 4 * 24.0f);
  // With no width to wrap at, only the line feed breaks the text.
  EXPECT_FLOAT_EQ(TextMetric::PreferredHeight(text, Box(0.0f)), 2 * 24.0f);
}

class SystemFontTest : public testing_support::PlayerFixture {};

TEST_F(SystemFontTest, SystemFontsAreMadeByNameAndSize) {
  engine::Font* font = TextMetric::CreateSystemFont("Arial", 35);
  ASSERT_NE(font, nullptr);
  EXPECT_EQ(font->GetName(), "Arial");
  EXPECT_EQ(font->GetFontSize(), 35);
  EXPECT_FLOAT_EQ(font->GetLineHeight(), TextMetric::LineHeight(35));
  // A size of 0 gives no font and logs a warning. The count of one also shows that the valid
  // request above logged none.
  EXPECT_EQ(TextMetric::CreateSystemFont("Arial", 0), nullptr);
  EXPECT_EQ(log_.Warnings().size(), 1u);
}

}  // namespace
