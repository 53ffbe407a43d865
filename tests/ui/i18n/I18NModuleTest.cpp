/*
 * Packs small language files, picks a language and checks what lookups give back, both from C++
 * and from Lua chunks run in the fixture's state. SetLang only names the language: the first
 * lookup afterwards reads the file, and from then on the table counts as read until a Reset. A
 * test must therefore pack its files before it looks anything up, and has to call Reset before
 * another language can show. Failures are seen in two places: the fixture's log_ for file reads
 * and refused names, and the Lua list errord_lines for failed lookups and formats.
 */
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/settings/AppDefine.h"
#include "core/settings/DateEx.h"
#include "ui/i18n/I18N.h"
#include "ui/i18n/I18NModule.h"
#include "ui/i18n/LanguageFixture.h"

namespace {

using orvessa::I18NModule;

// The language table read from packed language files, looked up from C++ and from Lua.
class I18NModuleTest : public language_test::LanguageFixture {};

// Two header lines, then one entry per case below.
constexpr const char* kEnglish =
    "key\ttext\n"
    "header line two, whatever it holds\n"
    "Hello\tHello world\n"
    "TwoLines\tfirst\\nsecond\n"
    "Tabbed\ta\\tb\\\\nc\n"
    "NoTab just words\n"
    "Three\tsecond field\tthird field\n"
    "Empty\t\n"
    "EmptyInside\t \tx\n"
    "\t  \torphan text\n"
    "  Spaced  \t padded text  \r\n"
    "\n"
    "Twice\tfirst\n"
    "Twice\tlast\n"
    "Greeting\tHello {0}, you have {1} letters\n"
    "Broken\tno close {0\n"
    "Day\tj\n"
    "Hour\th\n"
    "Minutes\tmin\n"
    "Second\ts\n";

// One file holds a line for each parsing rule, and every key goes through all three lookup forms,
// so the forms cannot drift apart on what counts as found.
TEST_F(I18NModuleTest, ALanguageFileIsReadLineByLineAfterItsHeader) {
  PackLanguages({{"en", kEnglish}});
  I18NModule::SetLang("en");
  struct Case {
    const char* what;
    const char* key;
    std::string text;
    bool found;
  };
  // Where found is false, the expected text is the key itself, because Str falls back to its key.
  const std::vector<Case> cases = {
      {"a plain entry", "Hello", "Hello world", true},
      {"backslash n is a line feed", "TwoLines", "first\nsecond", true},
      // Line feeds are replaced first, so the backslash before "\n" stays a backslash.
      {"backslash t is a tab", "Tabbed", "a\tb\\\nc", true},
      {"a line without a tab is ignored", "NoTab just words", "NoTab just words", false},
      {"a third field is ignored", "Three", "second field", true},
      {"an empty text is untranslated", "Empty", "Empty", false},
      {"a text of blanks is kept as it is", "EmptyInside", " ", true},
      {"the line and the key are trimmed, the text is not", "Spaced", " padded text", true},
      {"the last line of a key wins", "Twice", "last", true},
      {"the header lines are no entries", "key", "key", false},
      {"a missing key shows itself", "Absent", "Absent", false},
  };
  for (const Case& c : cases) {
    // Starts as true so that a lookup which forgets to write its answer fails the cases that
    // expect false.
    bool found = true;
    const std::optional<Larkspan::I18N> record = I18NModule::Str(std::string(c.key), found);
    ASSERT_TRUE(record.has_value()) << c.what;
    EXPECT_EQ(record->Translated, c.text) << c.what;
    EXPECT_EQ(record->Origin, c.key) << c.what;
    EXPECT_EQ(found, c.found) << c.what;
    EXPECT_EQ(I18NModule::Str(std::string(c.key)), c.text) << c.what;
    // Str2 differs from Str only for a key that is not found: it gives the caller's fallback and
    // not the key. An entry with an empty text takes the fallback too.
    EXPECT_EQ(I18NModule::Str2(std::string(c.key), "fallback"), c.found ? c.text : "fallback")
        << c.what;
  }
  EXPECT_TRUE(log_.Contains("-- Read I18N file: I18N/en.txt\n"));
  // Keys that are not found are no errors: the lookups above leave the Lua error log empty.
  EXPECT_TRUE(ErrordLines().empty());
}

TEST_F(I18NModuleTest, AFileOfOnlyItsHeaderGivesAnEmptyTableAndTheFileIsReadOnce) {
  // Both lines of the English file look like entries but stand where the header does, so nothing
  // is left for the table. The French file has a real entry in its third line.
  PackLanguages({{"en", "Hello\tnot an entry\nHour\tnor this\n"}, {"fr", "h\nh\nHello\tSalut\n"}});
  I18NModule::SetLang("en");
  // Has to come before the first lookup, since that is when the file is read and the log line
  // would be written. The fixture's destructor sets it back to 1.
  orvessa::AppDefine::UILog = 0;
  EXPECT_EQ(I18NModule::Str(std::string("Hello")), "Hello");
  EXPECT_EQ(I18NModule::Str2(std::string("Hour"), "-"), "-");
  EXPECT_FALSE(log_.Contains("-- Read I18N file"));  // the log line waits for UILog above 0
  // The table counts as read: another language is not read before a Reset.
  I18NModule::SetLang("fr");
  // Even a direct Init reads nothing while the table counts as read, so Hello still shows its key
  // below.
  I18NModule::Init();
  EXPECT_EQ(I18NModule::Str(std::string("Hello")), "Hello");
  I18NModule::Reset();
  EXPECT_EQ(I18NModule::Str(std::string("Hello")), "Salut");
}

// Reset does not empty the table, it only lets the next lookup read a file again. The new file's
// entries are laid over the old ones: Shared is replaced, OnlyEnglish stays.
TEST_F(I18NModuleTest, SwitchingLanguageKeepsTextsTheNewFileLacks) {
  PackLanguages({{"en", "h\nh\nOnlyEnglish\tEnglish only\nShared\tShared en\n"},
                 {"fr", "h\nh\nShared\tPartage fr\n"}});
  I18NModule::SetLang("en");
  // This lookup is what loads the English file. Without it OnlyEnglish would never enter the table
  // and could not survive the switch.
  EXPECT_EQ(I18NModule::Str(std::string("Shared")), "Shared en");
  // The way callers switch: Reset, SetLang, then the next lookup reads the new file.
  I18NModule::Reset();
  I18NModule::SetLang("fr");
  EXPECT_EQ(I18NModule::Str(std::string("Shared")), "Partage fr");
  EXPECT_EQ(I18NModule::Str(std::string("OnlyEnglish")), "English only");
  // Without a Reset the language alone changes nothing.
  I18NModule::SetLang("en");
  EXPECT_EQ(I18NModule::Str(std::string("Shared")), "Partage fr");
}

TEST_F(I18NModuleTest, AMissingFileOrACodeThatCannotNameOneLeavesTheTableAsItWas) {
  PackLanguages({{"en", "h\nh\nHello\tHello world\n"}});
  I18NModule::SetLang("en");
  // Fills the table first, so that the loop has a text to keep.
  ASSERT_EQ(I18NModule::Str(std::string("Hello")), "Hello world");
  // The first code is well formed but has no packed file. The path-like codes and the one with a
  // blank must not be turned into a file name, even where the path would lead back to en.
  const char* const codes[] = {"es", "../en", "en/../en", "en.txt", "", "e n"};
  for (const char* code : codes) {
    // Needed in every round: while the table counts as read, a lookup would not try the new code
    // at all and the check would pass without testing it.
    I18NModule::Reset();
    I18NModule::SetLang(code);
    EXPECT_EQ(I18NModule::Str(std::string("Hello")), "Hello world") << code;
  }
  EXPECT_TRUE(log_.Contains("I18NModule.Init: refused the name '../en'"));
  EXPECT_TRUE(log_.Contains("I18NModule.Init: refused the name 'e n'"));
  EXPECT_FALSE(log_.Contains("refused the name 'es'"));
}

// A format that fails gives back the bare key, never a half-filled text.
TEST_F(I18NModuleTest, StrFormatFillsTheTextOrGivesTheKeyAndLogs) {
  PackLanguages({{"en", kEnglish}});
  I18NModule::SetLang("en");
  struct Case {
    const char* what;
    const char* chunk;
    const char* text;
    const char* logged;  // the Lua error log's line, or null for none
  };
  // In the last case {9} takes the tenth value and {0} the first, so 10 and 1 join to 101.
  const std::vector<Case> cases = {
      {"both placeholders filled", "return I18NModule.StrFormat('Greeting', 'Ann', 3)",
       "Hello Ann, you have 3 letters", nullptr},
      {"one value for two placeholders", "return I18NModule.StrFormat('Greeting', 'Ann')",
       "Greeting", "I18N.Str failed, key = .Greeting"},
      {"an unclosed brace", "return I18NModule.StrFormat('Broken', 1)", "Broken",
       "I18N.Str failed, key = .Broken"},
      {"a missing key is its own format", "return I18NModule.StrFormat('{0} of {1}', 2, 5)",
       "2 of 5", nullptr},
      {"numbers keep their kind", "return I18NModule.StrFormat('{0:F2} {1}', 1.5, true)",
       "1.50 True", nullptr},
      {"no value at all", "return I18NModule.StrFormat('Greeting')", "Greeting",
       "I18N.Str failed, key = .Greeting: 1 to 10 values expected, got 0"},
      {"eleven values", "return I18NModule.StrFormat('Hello', 1,2,3,4,5,6,7,8,9,10,11)", "Hello",
       "I18N.Str failed, key = .Hello: 1 to 10 values expected, got 11"},
      {"ten values", "return I18NModule.StrFormat('{9}{0}', 1,2,3,4,5,6,7,8,9,10)", "101", nullptr},
  };
  for (const Case& c : cases) {
    // Empties the list so that each case sees only its own lines.
    Run("errord_lines = {}");
    EXPECT_EQ(RunText(c.chunk), c.text) << c.what;
    const std::vector<std::string> lines = ErrordLines();
    if (c.logged) {
      // Compares the whole list, so a second line for the same failure would fail as well.
      EXPECT_EQ(lines, std::vector<std::string>{c.logged}) << c.what;
    } else {
      EXPECT_TRUE(lines.empty()) << c.what;
    }
  }
}

TEST_F(I18NModuleTest, ANilKeyLogsAndGivesNull) {
  PackLanguages({{"en", kEnglish}});
  I18NModule::SetLang("en");
  EXPECT_EQ(RunText("return I18NModule.Str(nil)"), "Null");
  EXPECT_EQ(RunText("return I18NModule.Str2(nil, 'fallback')"), "Null");
  EXPECT_EQ(RunText("return I18NModule.StrFormat(nil, 1)"), "Null");
  // One line for each of the three calls above.
  EXPECT_EQ(ErrordLines(), std::vector<std::string>(3, "I18N.Str failed, param 1 is null."));
  // The record form has no record and no log line.
  const std::vector<lua::Value> answer = Run("return I18NModule.Str(nil, false)");
  ASSERT_EQ(answer.size(), 2u);
  EXPECT_EQ(answer[0].GetKind(), lua::Value::Kind::Nil);
  EXPECT_FALSE(answer[1].AsBool());
  EXPECT_EQ(ErrordLines().size(), 3u);
}

TEST_F(I18NModuleTest, ScriptsReachTheRecordsTheirTextFormAndTheStringExtension) {
  PackLanguages({{"en", kEnglish}});
  I18NModule::SetLang("en");
  const std::vector<lua::Value> answer = Run(R"(
    local record, found = I18NModule.Str('Hello', false)
    local missing, missingFound = I18NModule.Str('Absent', false)
    local made = Larkspan.I18N.New('shown', 'key')
    local single = I18N.New('both')
    return record.Translated, record.Origin, found, tostring(record), missing.Translated,
           missingFound, tostring(made), made.Origin, single.Translated, single.Origin,
           Larkspan.I18N.Str('TwoLines'), ('Hello'):ToI18N(), made:ToString()
  )");
  // In the order of the script's return list. Places 2 and 5 hold booleans, so their empty strings
  // are only fillers and the loop skips them.
  const std::vector<std::string> texts = {
      "Hello world", "Hello", "",     "Hello world",   "Absent",      "",     "shown",
      "key",         "both",  "both", "first\nsecond", "Hello world", "shown"};
  // Stops the test on a wrong count, because the loop and the checks after it index into the
  // answer.
  ASSERT_EQ(answer.size(), texts.size());
  for (size_t i = 0; i < texts.size(); ++i) {
    if (i == 2 || i == 5) continue;
    EXPECT_EQ(answer[i].AsString(), texts[i]) << i;
  }
  EXPECT_TRUE(answer[2].AsBool());
  EXPECT_FALSE(answer[5].AsBool());
}

// The pair with the number key is skipped and logged, and the rest of the table is still taken.
TEST_F(I18NModuleTest, InitStrDictFillsTheTableWithoutAFile) {
  I18NModule::SetLang("en");
  Run("I18NModule.InitStrDict({Hello = 'from a table', [3] = 'skipped'})");
  EXPECT_EQ(I18NModule::Str(std::string("Hello")), "from a table");
  EXPECT_TRUE(log_.Contains("I18NModule.InitStrDict: skipped a pair of number -> string"));
  // The table counts as read: no file is asked for (none was packed, so none would load).
  EXPECT_FALSE(log_.Contains("I18N/en.txt"));
}

TEST_F(I18NModuleTest, LanguageIndexesFollowTheConfiguredList) {
  struct Case {
    const char* code;
    int index;
  };
  // The fixture configures en, fr and de, in that order. A code outside the list gives index 0.
  for (const Case& c : {Case{"en", 0}, Case{"fr", 1}, Case{"de", 2}, Case{"it", 0}}) {
    EXPECT_EQ(I18NModule::GetIndexByLang(c.code), c.index) << c.code;
  }
  // An index past either end gives the first language, as 0 does.
  for (int index : {3, -1, 0}) EXPECT_EQ(I18NModule::GetLangByIndex(index), "en") << index;
  EXPECT_EQ(I18NModule::GetLangByIndex(2), "de");
  // The script function stands in for the device's language. For the unlisted it the result is 1,
  // unlike the 0 that GetIndexByLang gives for the same code.
  Run("getLuaLanguage = function(number) return 'it' end");
  EXPECT_EQ(I18NModule::InitLangIndex(), 1);
  Run("getLuaLanguage = function(number) return 'de' end");
  EXPECT_EQ(I18NModule::InitLangIndex(), 2);
  // The device's language becomes the current one, and its file is the one read.
  EXPECT_EQ(RunText("return I18NModule.Lang"), "de");
  EXPECT_EQ(I18NModule::LangIndex(), 2);
}

TEST_F(I18NModuleTest, DurationTextsTakeTheirUnitWordsFromTheTable) {
  PackLanguages({{"en", kEnglish}});
  I18NModule::SetLang("en");
  // 26 hours are 1 day and 2 hours; the sum is 93,784 s, or 93,784,000 ms. The table's word for a
  // day is j, which shows that the units come from the file.
  const int64_t ms = ((26 * 60 + 3) * 60 + 4) * 1000LL;  // 1 day 2 h 3 min 4 s
  EXPECT_EQ(orvessa::DateEx::ToTimeStr2(ms), "1j2h3min4s");
}

}  // namespace
