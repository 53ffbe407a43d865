/*
 * Checks the text helpers of the toolkit: tag stripping, number and colour formatting, writing
 * text to the different kinds of target, sizing boxes to text, and fitting text to a box. Most
 * tests build scene objects, run a Lua snippet that calls KEGUITools on them, then read the
 * components back in C++. The objects are reached in scripts by the name given to Make, while
 * single components are handed over with SetGlobal. Complaints written by the toolkit collect in
 * the Lua state, and reading them with Said() also empties them, so each check covers just what
 * was said since the last one.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "core/lua/ScriptFixture.h"
#include "platform/engine/core/ObjectStore.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/text/DistanceFieldWorldText.h"
#include "platform/text/FontAsset.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTypes.h"
#include "ui/components/DynamicTextHelper.h"
#include "ui/components/ElementInfo.h"
#include "ui/components/MarqueeHelper2.h"
#include "ui/components/TimeUpAnimPlayer.h"
#include "ui/components/UITextWithImage.h"
#include "ui/toolkit/KEGUIToolsTexts.h"

namespace orvessa_testing {
namespace {

using Tools = orvessa::KEGUIToolsTexts;

TEST(KEGUIToolsTexts, RemoveRichTextColorTagsTakesOffTheOutermostPairOfEachLine) {
  struct Case {
    const char* name;
    const char* text;
    const char* expected;
  };
  // Where the expected text equals the input, no pair matched and the string must come back
  // untouched. In UnterminatedThenClosed the first tag finds no closing tag before the line feed,
  // so matching starts again at the blue tag on the second line; the red tag stays and only the
  // blue pair goes.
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

// Adds nothing to ScriptFixture; gtest needs a fixture class of its own here because the suite
// name KEGUIToolsTexts is already used by a plain TEST, and the two kinds cannot share a suite.
class KEGUIToolsTextsScript : public ScriptFixture {};

TEST_F(KEGUIToolsTextsScript, ScriptsReachRemoveRichTextColorTags) {
  EXPECT_EQ(
      Run("return KEGUITools.RemoveRichTextColorTags('<color=#fff>Hi</color>!')").at(0).AsString(),
      "Hi!");
  // A nil argument must raise a script error; it is not treated as an empty string.
  EXPECT_NE(ErrorOf("KEGUITools.RemoveRichTextColorTags(nil)"), "");
}

// A ticker that writes what it is asked into `Calls()` as "Add:<text>:<loop>" or "ClearAll".
class RecordingTicker : public orvessa::MarqueeHelper2 {
 public:
  // The list is static, so it is shared by all tickers and outlives a single test. A test that
  // reads it has to clear it first.
  static std::vector<std::string>& Calls() {
    static std::vector<std::string> calls;
    return calls;
  }
  // The type names MarqueeHelper2 as its parent, so that code which looks for the base type can
  // find this ticker, and it carries a factory, so that AddComponent can build one from the type
  // alone.
  static const engine::TypeInfo& StaticType() {
    static const engine::TypeInfo type("RecordingTicker", &orvessa::MarqueeHelper2::StaticType(),
                                       [] { return std::make_unique<RecordingTicker>(); });
    return type;
  }
  const engine::TypeInfo& GetType() const override { return StaticType(); }
  // The call is recorded before it is passed on, with the loop count as the toolkit hands it over.
  // That makes any change the toolkit makes to the script's value visible in the list.
  void Add(const std::string& text, const engine::Color& color, const lua::LuaFunction& shown,
           int loop) override {
    Calls().push_back("Add:" + text + ":" + std::to_string(loop));
    MarqueeHelper2::Add(text, color, shown, loop);
  }
  void ClearAll() override {
    Calls().push_back("ClearAll");
    MarqueeHelper2::ClearAll();
  }
};

// Scripts call the texts family in a real state; "printd", "warning" and "errord" record what
// the complaint channels write as "<channel>:<text>".
class KEGUIToolsTextTargets : public ScriptFixture {
 protected:
  // The channels are hooked up in the constructor, before a test body can run a script, so that no
  // complaint is missed.
  KEGUIToolsTextTargets() {
    engine::ui::RegisterUiTypes();
    testing_support::RecordComplaintChannels(state_);
  }

  // Takes the recorded complaints out of the state in the order they were written. A second call
  // with nothing new in between returns an empty list.
  std::vector<std::string> Said() { return testing_support::TakeComplaints(state_); }

  // A label of font size 20 (10 units a character, lines 24 high) in a box of that size.
  engine::ui::Text* Label(const std::string& name, float width, float height,
                          engine::SceneObject* parent = nullptr) {
    // The RectTransform is added and sized before the Text. Without a parent the label becomes an
    // object of its own; with one it is a child that the toolkit can find by searching from that
    // parent.
    engine::SceneObject* object = Make(name, parent);
    object->AddComponent<engine::ui::RectTransform>()->SetSizeDelta({width, height});
    auto* label = object->AddComponent<engine::ui::Text>();
    label->SetFontSize(20);
    return label;
  }
};

// Expected results worked out by tests/fixtures/texts/make-fixtures.py, called from a script
// the way the windows call them (an integer or a float for ShortNum).
TEST_F(KEGUIToolsTextTargets, FormattingMatchesTheWorkedOutTable) {
  std::ifstream file(std::string(ORVESSA_TEST_FIXTURES) + "/texts/formatting.tsv");
  ASSERT_TRUE(file) << "formatting.tsv";
  std::string line;
  int cases = 0;
  // Each line holds three fields parted by tabs: the kind of call, its input and the expected
  // result. The kind picks the branch below, and kind and input together name the case in a
  // failure.
  while (std::getline(file, line)) {
    std::istringstream fields(line);
    std::string kind, input, expected;
    std::getline(fields, kind, '\t');
    std::getline(fields, input, '\t');
    std::getline(fields, expected, '\t');
    SCOPED_TRACE(kind + " " + input);
    ++cases;
    if (kind == "ShortNum") {
      // The int64_t makes this a Lua integer, while the ShortNumFloat branch passes a double and
      // so a Lua float. Keep the two apart, since the function is checked for both kinds of
      // number.
      state_.SetGlobal("v", lua::Value(static_cast<int64_t>(std::stoll(input))));
      EXPECT_EQ(Run("return KEGUITools.ShortNum(v)").at(0).AsString(), expected);
    } else if (kind == "ShortNumFloat") {
      state_.SetGlobal("v", lua::Value(std::stod(input)));
      EXPECT_EQ(Run("return KEGUITools.ShortNum(v)").at(0).AsString(), expected);
    } else if (kind == "FormatAngle") {
      state_.SetGlobal("v", lua::Value(std::stod(input)));
      EXPECT_FLOAT_EQ(static_cast<float>(Run("return KEGUITools.FormatAngle(v)").at(0).AsNumber()),
                      std::stof(expected));
    } else if (kind == "ParseColor") {
      state_.SetGlobal("v", lua::Value(input));
      const std::vector<lua::Value> rgba =
          Run("local c = KEGUITools.ParseColor(v) return c.r, c.g, c.b, c.a");
      std::istringstream numbers(expected);
      for (size_t i = 0; i < 4; ++i) {
        // Starts at zero, so an expected field with fewer than four numbers compares the remaining
        // channels with 0 and not with a leftover value.
        float channel = 0.0f;
        numbers >> channel;
        EXPECT_FLOAT_EQ(static_cast<float>(rgba.at(i).AsNumber()), channel) << "channel " << i;
      }
    } else if (kind == "Tags") {
      // A case must fit on one line of the table, so a line feed is written there as a backslash
      // and an n. Each such pair becomes one character, and the search goes on from that place,
      // where a line feed now stands, so the loop moves forward and ends.
      auto unescape = [](std::string text) {
        for (size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at)) {
          text.replace(at, 2, "\n");
        }
        return text;
      };
      EXPECT_EQ(orvessa::KEGUIToolsTexts::RemoveRichTextColorTags(unescape(input)),
                unescape(expected));
    } else {
      // A misspelt or new kind fails the test instead of being passed over in silence.
      ADD_FAILURE() << "unknown kind";
    }
  }
  // Guards against a table that opens but holds no lines, with which the loop would check nothing
  // and the test would still pass.
  EXPECT_GT(cases, 0);
  EXPECT_TRUE(Said().empty());
}

TEST_F(KEGUIToolsTextTargets, NonFiniteAnglesAndBadColoursAreRefused) {
  // 1e300 is finite as a double but far above the largest float, about 3.4e38, and it has to draw
  // the same message as the infinities and NaN. Said() empties the record on each round, so every
  // angle must produce exactly one complaint of its own.
  for (const char* angle : {"math.huge", "-math.huge", "0/0", "1e300"}) {
    SCOPED_TRACE(angle);
    Run(std::string("KEGUITools.FormatAngle(") + angle + ")");
    EXPECT_EQ(Said(), std::vector<std::string>{"printd:FormatAngle: the angle is not finite."});
  }
  // Two ways of refusing are kept apart here: NaN is reported on a channel and the script runs on,
  // whereas a colour part or a number that cannot be read raises a script error.
  Run("KEGUITools.ShortNum(0/0)");
  EXPECT_EQ(Said(),
            std::vector<std::string>{"printd:ShortNum: the number is not a number, taken as 0."});
  EXPECT_NE(ErrorOf("KEGUITools.ParseColor('255,red,0')"), "");
  EXPECT_NE(ErrorOf("KEGUITools.ShortNum('many')"), "");
}

TEST_F(KEGUIToolsTextTargets, FormatNumTextUsesTheScriptsFunctionWhenGiven) {
  // The script's function must receive an integer: 1234567 // 1000 is 1234 and gives "1234k",
  // while a float would give "1234.0k".
  EXPECT_EQ(Run("return KEGUITools.FormatNumText(1234567, function(n) return n // 1000 .. 'k' end)")
                .at(0)
                .AsString(),
            "1234k");
  // The largest integer has to survive to its last digit. Passing through a double would round it
  // up to 9223372036854775808.
  EXPECT_EQ(Run("return KEGUITools.FormatNumText(math.maxinteger, nil)").at(0).AsString(),
            "9223372036854775807");
  // An error raised inside the script's own function comes out of FormatNumText and is not
  // swallowed.
  EXPECT_NE(ErrorOf("KEGUITools.FormatNumText(1, function() error('bad format') end)"), "");
}

TEST_F(KEGUIToolsTextTargets, SetTextReachesEachKindOfTarget) {
  engine::ui::Text* label = Label("Plain", 100, 24);
  engine::SceneObject* fieldObject = Make("Field");
  auto* field = fieldObject->AddComponent<engine::ui::InputField>();
  engine::SceneObject* sdfObject = Make("Sdf");
  // Adopt takes over ownership of the font, so the test keeps a plain pointer and must not delete
  // it. The cast restores the type it was created with.
  auto* font = static_cast<engine::text::FontAsset*>(
      engine::ObjectStore::Current()->Adopt(std::make_unique<engine::text::FontAsset>(
          "Latin", engine::text::AtlasPopulationMode::Static)));
  font->AddBakedCharacters(u' ', u'~');
  auto* sdfLabel = sdfObject->AddComponent<engine::text::DistanceFieldWorldText>();
  sdfLabel->SetFont(font);
  // The helper sits on the same object as the world label. Setting text through the helper must
  // therefore show up twice, in its own content and in the label beside it.
  auto* helper = sdfObject->AddComponent<orvessa::DynamicTextHelper>();
  state_.SetGlobal("helper", lua::Value(helper));
  Make("Nothing");

  // The four calls pass a scene object with a label, one with an input field, a component, and a
  // transform. Plain is written twice, so it ends with the text sent through its transform.
  Run("KEGUITools.SetText(Plain, 'one') KEGUITools.SetText(Field, 'two')"
      " KEGUITools.SetText(helper, 'three') KEGUITools.SetText(KEGUITools.GetObjTransform(Plain), "
      "'four')");
  EXPECT_EQ(field->GetText(), "two");
  EXPECT_EQ(helper->content, "three");
  EXPECT_EQ(sdfLabel->GetText(), "three");
  EXPECT_EQ(label->GetText(), "four");
  EXPECT_TRUE(Said().empty());

  // Five calls but four complaints: SetTextColor with nil stays silent, while SetTextColor2 with
  // nil reports. SetText2 refuses Plain even though it carries a Text that SetText accepts.
  Run("KEGUITools.SetText(Nothing, 'x') KEGUITools.SetText(nil, 'x')"
      " KEGUITools.SetText2(Plain, 'x') KEGUITools.SetTextColor2(nil, Color.New(1, 0, 0, 1))"
      " KEGUITools.SetTextColor(nil, Color.New(1, 0, 0, 1))");
  EXPECT_EQ(Said(), (std::vector<std::string>{
                        "printd:[ERROR]Set SetText failed, param 1# not Text.Nothing (SceneObject)",
                        "printd:[ERROR]Set SetText failed, param 1# is null.",
                        "printd:[ERROR]Set SetText2 failed, param 1# not Text.",
                        "printd:[ERROR]Set SetTextColor2 failed, param 1# not Text.",
                    }));
}

TEST_F(KEGUIToolsTextTargets, TextWithIconSplitsAtTheFirstSeparator) {
  struct Case {
    const char* name;
    const char* content;
    const char* text;
    bool imageEnabled;
  };
  // The literals are broken after \x01 where a letter from a to f follows, because a hex escape in
  // C++ takes in every hex digit after it: "\x01bare" would not mean the separator and then
  // "bare".
  const Case cases[] = {
      {"NoSeparatorHidesTheIcon", "just text", "just text", false},
      {"UnderlineShowsAnEmptyIcon", "__Underline\x01under", "under", true},
      {"EmptyNameShowsAnEmptyIcon",
       "\x01"
       "bare",
       "bare", true},
      {"DisableHidesTheIcon", "__Disable\x01off", "off", false},
      {"SecondSeparatorStaysInTheText",
       "__Underline\x01"
       "a\x01"
       "b",
       "a\x01"
       "b",
       true},
  };
  engine::SceneObject* holder = Make("Pair");
  auto* pair = holder->AddComponent<orvessa::UITextWithImage>();
  pair->image = Make("Icon", holder)->AddComponent<engine::ui::Image>();
  pair->text = Label("Words", 100, 24, holder);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The icon starts in the opposite state to the one expected, so a call that leaves it alone
    // fails the case.
    pair->image->SetEnabled(!c.imageEnabled);
    pair->image->SetSprite(nullptr);
    state_.SetGlobal("content", lua::Value(std::string(c.content)));
    Run("KEGUITools.SetText(Pair, content)");
    EXPECT_EQ(pair->text->GetText(), c.text);
    EXPECT_EQ(pair->image->IsEnabled(), c.imageEnabled);
    EXPECT_EQ(pair->image->GetSprite(), nullptr);
  }
  // A named icon is enabled and gets its sprite through the toolkit's SetSprite; without an
  // index there is none to give, which SetSprite reports in its own words.
  Run("KEGUITools.SetText(Pair, 'coin\\1gold')");
  // The doubled backslash leaves \1 for Lua, which reads it as the separator character. The text
  // is set and the icon switched on even though no sprite was found.
  EXPECT_EQ(pair->text->GetText(), "gold");
  EXPECT_TRUE(pair->image->IsEnabled());
  EXPECT_EQ(Said(), std::vector<std::string>{
                        "warning:[ERROR]SetSprite failed, not found atlas by spriteName:coin"});
  // Either half may be missing.
  pair->text = nullptr;
  // With no text half the icon must still be handled, and nothing may be reported about the
  // missing label.
  Run("KEGUITools.SetText(Pair, '__Underline\\1only icon')");
  EXPECT_TRUE(pair->image->IsEnabled());
  EXPECT_TRUE(Said().empty());
}

// A label of 250 preferred units in a box 100 wide: three lines of 70.
TEST_F(KEGUIToolsTextTargets, WrappingSizersFollowTheFitterOfTheBox) {
  struct Case {
    const char* name;
    const char* text;  // 10 units a character
    bool fitterOn;
    float width, height;  // of the box afterwards
    bool fitterAfter;
  };
  // At 10 units a character, 25 characters need 250 units; in a width of 100 that makes three
  // lines, so 3 x 70 = 210. Exactly 100 units counts as filling the box and gives one line of 70.
  // Both switch the fitter off. Below that width, a fitter that is on leaves the box at its 40 by
  // 40, and one that is off is switched on after the box takes the given width and the label's 24.
  const Case cases[] = {
      {"WiderThanTheBox", "0123456789012345678901234", true, 100, 210, false},
      {"ExactlyAsWide", "0123456789", true, 100, 70, false},
      {"NarrowWithFitterOnStays", "0123", true, 40, 40, true},
      {"NarrowWithFitterOffTakesTheLabelsHeight", "0123", false, 100, 24, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::SceneObject* box = Make(std::string("Box") + c.name);
    auto* boxRect = box->AddComponent<engine::ui::RectTransform>();
    boxRect->SetSizeDelta({40, 40});
    auto* fitter = box->AddComponent<engine::ui::ContentSizeFitter>();
    fitter->SetEnabled(c.fitterOn);
    Label("Line", 40, 24, box);
    state_.SetGlobal("text", lua::Value(std::string(c.text)));
    Run("KEGUITools.SetTextWidthAndHeight(Line, 100, text)");
    EXPECT_FLOAT_EQ(boxRect->GetSizeDelta().x, c.width);
    EXPECT_FLOAT_EQ(boxRect->GetSizeDelta().y, c.height);
    EXPECT_EQ(fitter->IsEnabled(), c.fitterAfter);
  }
  // A box of no width takes one line, never an infinite height.
  engine::SceneObject* flat = Make("Flat");
  // The box has no fitter, which the sizer must put up with. Dividing 30 units of text by a width
  // of 0 would give no usable number of lines, so one line of 70 is expected.
  auto* flatRect = flat->AddComponent<engine::ui::RectTransform>();
  Label("FlatLine", 40, 24, flat);
  Run("KEGUITools.SetTextWidthAndHeight(FlatLine, 0, 'abc')");
  EXPECT_FLOAT_EQ(flatRect->GetSizeDelta().x, 0);
  EXPECT_FLOAT_EQ(flatRect->GetSizeDelta().y, 70);
  // The label's own box keeps its height when the text is wider.
  engine::ui::Text* own = Label("Own", 40, 30);
  own->GetSceneObject()->AddComponent<engine::ui::ContentSizeFitter>();
  // The 250 units are wider than 100, so the width becomes 100 while the height stays 30.
  // SetTextWidthAndHeight would have made it three lines high.
  Run("KEGUITools.SetTextWidthAndHeight2(Own, 100, '0123456789012345678901234')");
  auto* ownRect = own->GetSceneObject()->GetComponent<engine::ui::RectTransform>();
  EXPECT_FLOAT_EQ(ownRect->GetSizeDelta().x, 100);
  EXPECT_FLOAT_EQ(ownRect->GetSizeDelta().y, 30);
  // An object without a Text and a nil target draw the same message from two different sizers.
  Make("Bare");
  Run("KEGUITools.SetTextWidthAndHeight(Bare, 100, 'x') KEGUITools.SetTextAndWidth(nil, 'x', 1)");
  EXPECT_EQ(Said(),
            (std::vector<std::string>{"printd:[ERROR]Set SetText failed, param 1# not Text.",
                                      "printd:[ERROR]Set SetText failed, param 1# not Text."}));
}

TEST_F(KEGUIToolsTextTargets, FittingCutsToTheVisibleCharacters) {
  struct Case {
    const char* name;
    const char* text;
    const char* replacement;
    const char* shown;
  };
  // One line of 100 units (10 characters) is visible.
  const Case cases[] = {
      {"FitsWhole", "short", "", "short"},
      {"CutWithEllipsis", "aaaa bbbb cccc", "", "aaaa bbbb\u2026"},
      {"CutWithReplacement", "aaaa bbbb cccc", "..", "aaaa bbb.."},
      {"ReplacementLongerThanTheVisibleStays", "aaaa bbbb cccc", "[more of it]", "aaaa bbbb cccc"},
  };
  // One label serves all cases, so each call has to work from the text it is given and not from
  // what the last cut left behind.
  engine::ui::Text* label = Label("Fit", 100, 24);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    state_.SetGlobal("text", lua::Value(std::string(c.text)));
    state_.SetGlobal("ending", lua::Value(std::string(c.replacement)));
    // An empty ending stands for the ellipsis. The ending counts towards the ten visible
    // characters: the ellipsis leaves nine of the text, ".." leaves eight. "[more of it]" has
    // twelve and cannot fit, so the text stays whole.
    Run("KEGUITools.SetTextToFitTextBox(Fit, text, 0, ending)");
    EXPECT_EQ(label->GetText(), c.shown);
  }
  // Empty text is refused with the same message as a nil target, even though Fit is a valid label.
  Run("KEGUITools.SetTextToFitTextBox(Fit, '', 0, '') KEGUITools.SetTextToFitTextBox(nil, 'x', 0, "
      "'')");
  EXPECT_EQ(Said(),
            (std::vector<std::string>{"printd:[ERROR]not TextObj", "printd:[ERROR]not TextObj"}));
}

TEST_F(KEGUIToolsTextTargets, ListAndGridFillsSkipWhatHasNoCell) {
  engine::SceneObject* list = Make("List");
  std::vector<engine::ui::Text*> items;
  items.reserve(3);
  for (int i = 0; i < 3; ++i) items.push_back(Label("Item" + std::to_string(i), 100, 24, list));
  items[1]->SetText("kept");
  // Script index 1 goes to the first child. The number 7 is not a string, so the second label
  // keeps its text; the keys 0, 9 and "name" match no child and are skipped without a complaint.
  Run("KEGUITools.SetListText(List, {[0] = 'low', 'a', 7, 'c', [9] = 'high', name = 'n'})");
  EXPECT_EQ(items[0]->GetText(), "a");
  EXPECT_EQ(items[1]->GetText(), "kept");
  EXPECT_EQ(items[2]->GetText(), "c");

  engine::SceneObject* grid = Make("Grid");
  std::vector<engine::ui::Text*> second;
  for (int row = 0; row < 2; ++row) {
    engine::SceneObject* rowObject = Make("Row" + std::to_string(row), grid);
    Label("Left" + std::to_string(row), 50, 24, rowObject);
    second.push_back(Label("Right" + std::to_string(row), 50, 24, rowObject));
  }
  // Columns count from 0, so 2 lies past the two labels of a row and nothing is written. Column 1
  // is the right-hand label, and the values then run down the rows.
  Run("KEGUITools.SetGridText(Grid, 2, {'x', 'y'})");
  EXPECT_EQ(second[0]->GetText(), "");
  Run("KEGUITools.SetGridText(Grid, 1, {'x', 'y'})");
  EXPECT_EQ(second[0]->GetText(), "x");
  EXPECT_EQ(second[1]->GetText(), "y");

  Make("Empty");
  Run("KEGUITools.SetListText(nil, {'a'}) KEGUITools.SetGridText(Empty, 0, {'a'})");
  EXPECT_EQ(Said(),
            (std::vector<std::string>{"printd:Not found Transform, in SetGridText.",
                                      "printd:No child in root Transform, in SetGridText."}));
}

TEST_F(KEGUIToolsTextTargets, MeasuresAndInlineIcons) {
  // Half the size a character; size 0 is 35.
  EXPECT_FLOAT_EQ(orvessa::KEGUIToolsTexts::AdvanceGetTextWidth("abcd", "Serif", 20), 40.0f);
  // Size 0 is measured as 35, so each of the two characters is 17.5 wide. An empty font name is
  // accepted.
  EXPECT_FLOAT_EQ(orvessa::KEGUIToolsTexts::AdvanceGetTextWidth("ab", "", 0), 35.0f);
  EXPECT_FLOAT_EQ(orvessa::KEGUIToolsTexts::AdvanceGetTextWidth("", "Serif", 20), 0.0f);
  EXPECT_FLOAT_EQ(orvessa::KEGUIToolsTexts::AdvanceGetTextWidth("abcd", "Serif", 20), 40.0f);
  // One operating-system font per name and size, however often it measures.
  const size_t objects = engine::ObjectStore::Current()->Count();
  for (int i = 0; i < 50; ++i) orvessa::KEGUIToolsTexts::AdvanceGetTextWidth("again", "Serif", 20);
  orvessa::KEGUIToolsTexts::AdvanceGetTextWidth("again", "Serif", 21);
  EXPECT_EQ(engine::ObjectStore::Current()->Count(), objects + 1);

  // A world text measures in its font at its size cut to an integer.
  engine::SceneObject* sign = Make("Sign");
  auto* world = sign->AddComponent<engine::text::DistanceFieldWorldText>();
  world->SetText("abcd");
  // Cut to 20 the four characters measure 4 x 10 = 40; rounded to 21 they would measure 42.
  world->SetFontSize(20.9f);
  world->SetFont(engine::ObjectStore::Current()->Create<engine::text::FontAsset>(
      "Serif", engine::text::AtlasPopulationMode::Static));
  EXPECT_FLOAT_EQ(
      static_cast<float>(Run("return KEGUITools.GetMeshTextLen(Sign)").at(0).AsNumber()), 40.0f);
  // An object without a world text measures 0 and raises no error.
  Make("Blank");
  EXPECT_FLOAT_EQ(
      static_cast<float>(Run("return KEGUITools.GetMeshTextLen(Blank)").at(0).AsNumber()), 0.0f);

  engine::ui::Text* label = Label("Info", 300, 24);
  engine::SceneObject* iconObject = Make("Badge");
  state_.SetGlobal("badge", lua::Value(iconObject->AddComponent<engine::ui::Image>()));
  state_.SetGlobal("info", lua::Value(label));
  // The sprite tag gives way to two ideographic spaces, which hold the place where the icon is
  // laid over the text. The spaces around the name inside the tag are allowed.
  Run("KEGUITools.DealTextInfo(info, badge, 'Gold <sprite= coin />x2')");
  EXPECT_EQ(label->GetText(), "Gold \u3000\u3000x2");
  EXPECT_TRUE(iconObject->ActiveSelf());
  // After "Gold " (50 units) at x 0, one line 24 high.
  EXPECT_FLOAT_EQ(iconObject->GetTransform()->LocalPosition().x, 166.0f);
  EXPECT_FLOAT_EQ(iconObject->GetTransform()->LocalPosition().y, -4.0f);
  // Text without a tag must hide the icon that the call before switched on.
  Run("KEGUITools.DealTextInfo(info, badge, 'no icon')");
  EXPECT_EQ(label->GetText(), "no icon");
  EXPECT_FALSE(iconObject->ActiveSelf());

  // Wrong arguments raise script errors here and are not sent to the complaint channels. The
  // globals info and Info differ: the first is the Text component, the second its scene object,
  // which is refused where an Image is needed.
  EXPECT_NE(ErrorOf("KEGUITools.DealTextInfo(nil, badge, 'x')").find("bad argument #1"),
            std::string::npos);
  EXPECT_NE(ErrorOf("KEGUITools.DealTextInfo(info, Info, 'x')").find("bad argument #2"),
            std::string::npos);
  EXPECT_NE(ErrorOf("KEGUITools.GetTextInChild(nil, 'a')").find("bad argument #1"),
            std::string::npos);
}

TEST_F(KEGUIToolsTextTargets, TimerTextElementInfoAndTickerReachTheirComponents) {
  engine::SceneObject* timer = Make("Timer");
  auto* player = timer->AddComponent<orvessa::TimeUpAnimPlayer>();
  engine::SceneObject* face = Make("Face", timer);
  engine::ui::Text* count = Label("Count", 50, 24, face);
  // Face lies between the two components: the player is found on its parent and the label on its
  // child.
  Run("KEGUITools.SetTimerText(Face, 2.5, '00:10')");
  EXPECT_FLOAT_EQ(player->inervalTime, 2.5f);
  EXPECT_EQ(count->GetText(), "00:10");
  Make("Loose");
  Label("LooseCount", 50, 24);
  // LooseCount has no player above it, which is only a warning on printd; a nil target goes to
  // errord.
  Run("KEGUITools.SetTimerText(LooseCount, 1, '00:01') KEGUITools.SetTimerText(nil, 1, 'x')");
  EXPECT_EQ(Said(), (std::vector<std::string>{"printd:SetTimer warn,missing TimeupAnimPlayer.",
                                              "errord:SetTimerText failed, param 1# is null"}));

  engine::SceneObject* element = Make("Element");
  // The first call adds the component and the second must reuse it, so one ElementInfo remains and
  // holds the later text.
  Run("KEGUITools.SetElementInfo(Element, 'first') KEGUITools.SetElementInfo(Element, 'second')");
  EXPECT_EQ(element->GetComponents<orvessa::ElementInfo>().size(), 1u);
  EXPECT_EQ(element->GetComponent<orvessa::ElementInfo>()->info, "second");

  RecordingTicker::Calls().clear();
  engine::SceneObject* news = Make("News");
  news->AddComponent(RecordingTicker::StaticType());
  // The ticker is switched off beforehand so that the check below proves the script calls switched
  // its object on.
  news->SetActive(false);
  Run("KEGUITools.AddMarqueeMsg(News, 'war', Color.New(1, 0, 0, 1), nil, 0)"
      " KEGUITools.AddMarqueeMsg(News, 'peace', Color.New(1, 1, 1, 1), function() end, 3)"
      " KEGUITools.ClearMarqueeMsg(News)");
  // A loop count of 0 reaches the ticker as 1, while 3 is passed unchanged. The nil callback of
  // the first message is accepted.
  EXPECT_EQ(RecordingTicker::Calls(),
            (std::vector<std::string>{"Add:war:1", "Add:peace:3", "ClearAll"}));
  EXPECT_TRUE(news->ActiveSelf());
  Run("KEGUITools.SetElementInfo(nil, 'x') KEGUITools.AddMarqueeMsg(nil, 'x', Color.New(1, 1, 1, "
      "1), nil, 1) KEGUITools.ClearMarqueeMsg(Element)");
  EXPECT_EQ(Said(), (std::vector<std::string>{"errord:SetElementInfo failed, param 1# is null",
                                              "printd:!Input param1[obj] is null.",
                                              "printd:No MarqueeHelper"}));
}

TEST_F(KEGUIToolsTextTargets, ButtonTextsChildLabelsAndOneAxisSizers) {
  engine::SceneObject* button = Make("Button");
  state_.SetGlobal("image", lua::Value(button->AddComponent<engine::ui::Image>()));
  engine::ui::Text* hidden = Label("Hidden", 50, 24, button);
  // The inactive label comes first among the children, so the button's text must pass over it and
  // land on the next active one.
  hidden->GetSceneObject()->SetActive(false);
  engine::ui::Text* caption = Label("Caption", 50, 24, button);
  Run("KEGUITools.SetButtonText(image, 'Go')");
  EXPECT_EQ(caption->GetText(), "Go");
  EXPECT_EQ(hidden->GetText(), "");
  EXPECT_EQ(Run("return KEGUITools.GetTextInChild(Button, 'Caption')").at(0).AsObject().Get(),
            caption);
  EXPECT_TRUE(Run("return KEGUITools.GetTextInChild(Button, 'None')").at(0).IsNil());
  // Only the Image component is accepted; the button's scene object is refused. Once the caption
  // is inactive too, no label is left to write to, and that gives the second message.
  Run("KEGUITools.SetButtonText(Button, 'x')");
  caption->GetSceneObject()->SetActive(false);
  Run("KEGUITools.SetButtonText(image, 'x')");
  EXPECT_EQ(Said(), (std::vector<std::string>{
                        "errord:SetButtonText faild, Not found param 1#",
                        "errord:SetButtonText faild, Not found text component in children!"}));

  // Ten characters of 10 units in one line 24 high.
  engine::ui::Text* sized = Label("Sized", 40, 40);
  auto* rect = sized->GetSceneObject()->GetComponent<engine::ui::RectTransform>();
  // Each sizer fixes the axis it is given and takes the other from the text: width 300 with one
  // line of 24, then height 90 with 10 x 10 = 100 units of width. The start at 40 by 40 matches
  // none of these, so both axes must be written.
  Run("KEGUITools.SetTextAndWidth(Sized, '0123456789', 300)");
  EXPECT_FLOAT_EQ(rect->GetSizeDelta().x, 300);
  EXPECT_FLOAT_EQ(rect->GetSizeDelta().y, 24);
  Run("KEGUITools.SetTextAndHeight(Sized, '0123456789', 90)");
  EXPECT_FLOAT_EQ(rect->GetSizeDelta().x, 100);
  EXPECT_FLOAT_EQ(rect->GetSizeDelta().y, 90);
}

}  // namespace
}  // namespace orvessa_testing
