/*
 * Checks that a text component feeds its rectangle, font size and overflow modes into the text
 * metric and returns the matching layout, preferred size and best-fit size. The fixture puts a
 * rectangle and a label on one object, and the tests change the label through its setters and
 * query it straight away, so results must follow the current settings. The expected numbers come
 * from the metric's rules of half the font size per unit and 1.2 times the size per line. The last
 * test loads the same settings from a template.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/core/SceneObject.h"
#include "platform/engine/serial/TemplateFormat.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTypes.h"
#include "support/PlayerFixture.h"

namespace {

using engine::Vector2;
using engine::ui::HorizontalWrapMode;
using engine::ui::RectTransform;
using engine::ui::Text;
using engine::ui::TextLayout;
using engine::ui::VerticalWrapMode;

// A label of size 20 (10 a unit, 24 a line) in a 70 x 48 box.
class TextTest : public testing_support::PlayerFixture {
 protected:
  TextTest() {
    engine::ui::RegisterUiTypes();
    engine::SceneObject* object = engine::SceneObject::Create("Label");
    rect_ = object->AddComponent<RectTransform>();
    // The object has no parent rectangle, so the size delta alone is the box that the label wraps
    // and cuts in.
    rect_->SetSizeDelta({70.0f, 48.0f});
    text_ = object->AddComponent<Text>();
    text_->SetFontSize(20);
  }

  RectTransform* rect_ = nullptr;
  Text* text_ = nullptr;
};

TEST_F(TextTest, TheLayoutWrapsAndCutsAtTheRectangle) {
  // The visible count covers the string up to the first cut line, tags included. Three lines need
  // 72 of the 48 available, so ThirdLineCut stops at 16, where the third line starts.
  // TagsTakeNoRoom counts all 21 characters although only 7 take up width.
  struct BoxCase {
    const char* name;
    std::string text;
    HorizontalWrapMode horizontal;
    VerticalWrapMode vertical;
    std::vector<int> lineStarts;
    int visible;
  };
  const BoxCase cases[] = {
      {"FitsTheBox",
       "abc def ghi",
       HorizontalWrapMode::Wrap,
       VerticalWrapMode::Truncate,
       {0, 8},
       11},
      {"ThirdLineCut",
       "abc def ghi jkl mno",
       HorizontalWrapMode::Wrap,
       VerticalWrapMode::Truncate,
       {0, 8, 16},
       16},
      {"ThirdLineOverflows",
       "abc def ghi jkl mno",
       HorizontalWrapMode::Wrap,
       VerticalWrapMode::Overflow,
       {0, 8, 16},
       19},
      {"RunsOnSideways",
       "abc def ghi jkl mno",
       HorizontalWrapMode::Overflow,
       VerticalWrapMode::Truncate,
       {0},
       19},
      {"TagsTakeNoRoom",
       "<b>abc</b> <i>def</i>",
       HorizontalWrapMode::Wrap,
       VerticalWrapMode::Truncate,
       {0},
       21},
  };
  for (const BoxCase& c : cases) {
    SCOPED_TRACE(c.name);
    text_->SetText(c.text);
    text_->SetHorizontalOverflow(c.horizontal);
    text_->SetVerticalOverflow(c.vertical);
    const TextLayout layout = text_->GetLayout();
    EXPECT_EQ(layout.lineStarts, c.lineStarts);
    EXPECT_EQ(layout.characterCountVisible, c.visible);
  }
}

TEST_F(TextTest, PreferredSizesComeFromTheMetric) {
  text_->SetText("abc def ghi jkl mno");
  // The width is that of the unwrapped text, 19 units of 10, even though the label wraps at 70.
  EXPECT_FLOAT_EQ(text_->GetPreferredWidth(), 190.0f);
  EXPECT_FLOAT_EQ(text_->GetPreferredHeight(), 3 * 24.0f);  // wrapped at 70, never cut
  text_->SetLineSpacing(2.0f);
  EXPECT_FLOAT_EQ(text_->GetPreferredHeight(), 3 * 48.0f);
  text_->SetLineSpacing(1.0f);
  text_->SetHorizontalOverflow(HorizontalWrapMode::Overflow);
  // Letting the text run on sideways turns off wrapping, so one line is left.
  EXPECT_FLOAT_EQ(text_->GetPreferredHeight(), 24.0f);
  text_->SetSupportRichText(false);
  text_->SetText("<b>a</b>");
  // Without rich text the tags are plain characters, which makes 8 units.
  EXPECT_FLOAT_EQ(text_->GetPreferredWidth(), 80.0f);
  // A negative size is stored as 0.
  text_->SetFontSize(-4);
  EXPECT_EQ(text_->GetFontSize(), 0);
}

// The fit tests both directions at once. "ab" stops at 40 because a line is then 48 high, which
// just fills the box, and a text of tags only meets the same limit. At size 21, "abcdefg" would
// need 73.5 across, and wrapping it takes two lines that are too high.
TEST_F(TextTest, BestFitTakesTheLargestSizeThatFits) {
  struct FitCase {
    const char* name;
    std::string text;
    int minSize;
    int maxSize;
    int used;
  };
  // Box 70 x 48, wrapping: "abcdefg" fits on one line at size 20 and two lines up to 20.
  const FitCase cases[] = {
      {"MaximumFits", "ab", 10, 30, 30},
      {"ShrinksToFit", "abcdefg", 10, 40, 20},
      {"NothingFitsTakesTheMinimum", std::string(60, 'a'), 12, 40, 12},
      {"BoundsInEitherOrder", "ab", 30, 10, 10},
      {"AHugeMaximumIsSearchedQuickly", "ab", 1, 2000000000, 40},
      {"ATextOfTagsOnlyIsBoundByItsLineHeight", "<b></b>", 1, 500, 40},
  };
  text_->SetResizeTextForBestFit(true);
  for (const FitCase& c : cases) {
    SCOPED_TRACE(c.name);
    text_->SetText(c.text);
    text_->SetResizeTextMinSize(c.minSize);
    text_->SetResizeTextMaxSize(c.maxSize);
    EXPECT_EQ(text_->GetFontSizeUsedForBestFit(), c.used);
  }
  // With best fit off, the plain font size is reported. It is still 20, so the searches above did
  // not overwrite it.
  text_->SetResizeTextForBestFit(false);
  EXPECT_EQ(text_->GetFontSizeUsedForBestFit(), 20);
}

// Overflow modes are written as numbers in a template, and 1 selects Overflow for both directions.
TEST_F(TextTest, TemplatesCarryTheLabelsSettings) {
  engine::SceneObject* root = engine::TemplateFormat::Load("label", R"({"format": 1, "root": {
      "name": "Label", "components": [{"type": "Text", "fields": {"text": "hi", "fontSize": 30,
        "horizontalOverflow": 1, "verticalOverflow": 1, "supportRichText": false,
        "color": [1, 0, 0, 1]}}]}})",
                                                           {});
  ASSERT_NE(root, nullptr) << log_.Errors().size();
  const Text* text = root->GetComponent<Text>();
  EXPECT_EQ(text->GetText(), "hi");
  EXPECT_EQ(text->GetFontSize(), 30);
  EXPECT_EQ(text->GetHorizontalOverflow(), HorizontalWrapMode::Overflow);
  EXPECT_EQ(text->GetVerticalOverflow(), VerticalWrapMode::Overflow);
  EXPECT_FALSE(text->GetSupportRichText());
  EXPECT_FLOAT_EQ(text->GetColor().g, 0.0f);
}

}  // namespace
