#include <string>

#include <gtest/gtest.h>

#include "ScriptFixture.h"
#include "core/lua/KEGUITools.h"

namespace orvessa_testing {
namespace {

using Tools = orvessa::KEGUITools;

TEST(KEGUIToolsTexts, RemoveRichTextColorTagsTakesOffTheOutermostPairOfEachLine) {
  struct Case {
    const char* name;
    const char* text;
    const char* expected;
  };
  const Case cases[] = {
      {"OneWord", "Gain <color=#ff0000>50</color> gold", "Gain 50 gold"},
      // From the first opening tag to the last closing one: the tags between stay.
      {"TwoWordsOnOneLine", "<color=red>a</color> and <color=blue>b</color>",
       "a</color> and <color=blue>b"},
      {"Nested", "<color=red>x<color=blue>y</color>z</color>", "x<color=blue>y</color>z"},
      {"PairsOnTwoLines", "<color=red>a</color>\n<color=blue>b</color>", "a\nb"},
      // The tagged characters never cross a line feed.
      {"ClosedOnTheNextLine", "<color=red>a\nb</color>", "<color=red>a\nb</color>"},
      // A later opening tag on the line of the closing one still matches.
      {"UnterminatedThenClosed", "<color=red>a\n<color=blue>b</color>", "<color=red>a\nb"},
      {"Unterminated", "<color=red>never closed", "<color=red>never closed"},
      {"TagWithoutItsBracket", "<color=red never closed</color>",
       "<color=red never closed</color>"},
      // At least one tagged character.
      {"EmptyContent", "<color=red></color>", "<color=red></color>"},
      // ... which may be a closing tag itself, when a later one ends the line.
      {"ClosingTagAsContent", "<color=red></color>x</color>", "</color>x"},
      // Only a line feed ends a line.
      {"CarriageReturnInside", "<color=red>a\r</color>", "a\r"},
      {"UpperCaseTags", "<COLOR=red>a</COLOR>", "<COLOR=red>a</COLOR>"},
      {"UpperCaseClosingTag", "<color=red>a</COLOR>", "<color=red>a</COLOR>"},
      // The tag's value may run over a line feed up to its ">".
      {"ValueOverALineFeed", "<color=\nred>a</color>", "a"},
      {"EmptyValue", "<color=>a</color>", "a"},
      {"NoTags", "plain text", "plain text"},
      {"Empty", "", ""},
      {"OtherTagsStay", "<b><color=#00ff00ff>ok</color></b>", "<b>ok</b>"},
      {"MultiByteContent", "<color=red>\xe9\x87\x91\xe5\xb8\x81</color>!",
       "\xe9\x87\x91\xe5\xb8\x81!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Tools::RemoveRichTextColorTags(c.text), c.expected);
  }
}

class KEGUIToolsTextsScript : public ScriptFixture {};

TEST_F(KEGUIToolsTextsScript, ScriptsReachRemoveRichTextColorTags) {
  EXPECT_EQ(
      Run("return KEGUITools.RemoveRichTextColorTags('<color=#fff>Hi</color>!')").at(0).AsString(),
      "Hi!");
  EXPECT_NE(ErrorOf("KEGUITools.RemoveRichTextColorTags(nil)"), "");
}

}  // namespace
}  // namespace orvessa_testing
