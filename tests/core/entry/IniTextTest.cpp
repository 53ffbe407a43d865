/*
 * Checks the configuration text parser, its writer and the merge of two parsed sets. Two tables of
 * small texts drive the parser: well-formed text must log nothing, while a bad line must cost one
 * warning and leave a good setting readable. Single tests cover a broken section line, warnings
 * that must not show values, and the order kept by writing and merging.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/entry/IniText.h"
#include "support/LogCapture.h"

using orvessa::IniData;
using orvessa::IniText;

namespace {

// One text and one lookup in it. An expected nullopt means there is no such setting, which differs
// from an empty value: `k =` gives "", while `; k = v` gives nothing.
struct LookupCase {
  const char* name;
  const char* text;
  const char* section;
  const char* key;
  std::optional<std::string> expected;
};

class IniTextLookup : public ::testing::TestWithParam<LookupCase> {};

TEST_P(IniTextLookup, ReadsTheValueOfTheGrammar) {
  testing_support::LogCapture log;
  const LookupCase& item = GetParam();
  const IniData data = IniText::Parse(item.text, "test");
  EXPECT_EQ(data.Get(item.section, item.key), item.expected);
  // The message after << is evaluated only when the check fails, so front() is not called on an
  // empty list.
  EXPECT_EQ(log.Count(), 0u) << log.Lines().front().message;
}

// Only the first equals sign splits a line, so `k = a=b = c` gives `a=b = c`. A semicolon starts a
// comment only as the first non-blank character of a line.
INSTANTIATE_TEST_SUITE_P(
    IniText, IniTextLookup,
    ::testing::Values(
        LookupCase{"Plain", "[S]\nk = v\n", "S", "k", "v"},
        LookupCase{"WhiteSpaceAroundKeyAndValue", "[S]\n  k\t=\t v w  \r\n", "S", "k", "v w"},
        LookupCase{"ValueKeepsLaterEquals", "[S]\nk = a=b = c\n", "S", "k", "a=b = c"},
        LookupCase{"EmptyValueIsAValue", "[S]\nk =\n", "S", "k", ""},
        LookupCase{"NoSpacesAtAll", "[S]\nk=v", "S", "k", "v"},
        LookupCase{"CrLfLines", "[A]\r\nx = 1\r\n[S]\r\nk = v\r\n", "S", "k", "v"},
        LookupCase{"SectionNameTrimmed", "[ S ]\nk = v\n", "S", "k", "v"},
        LookupCase{"ByteOrderMarkSkipped", "\xEF\xBB\xBF[S]\nk = v\n", "S", "k", "v"},
        LookupCase{"CommentIsNoSetting", "[S]\n; k = v\n", "S", "k", std::nullopt},
        LookupCase{"IndentedComment", "[S]\n   ;k = v\n", "S", "k", std::nullopt},
        LookupCase{"SemicolonInsideValueKept", "[S]\nk = a ; b\n", "S", "k", "a ; b"},
        LookupCase{"KeysAreCaseSensitive", "[S]\nKey = v\n", "S", "key", std::nullopt},
        LookupCase{"SectionsAreCaseSensitive", "[S]\nk = v\n", "s", "k", std::nullopt},
        LookupCase{"KeyBelongsToItsSection", "[A]\nk = a\n[B]\nk = b\n", "A", "k", "a"},
        LookupCase{"SectionNamedTwiceGathersKeys", "[A]\na = 1\n[B]\nb = 2\n[A]\nc = 3\n", "A", "c",
                   "3"},
        LookupCase{"MissingSection", "[S]\nk = v\n", "T", "k", std::nullopt},
        LookupCase{"MissingKey", "[S]\nk = v\n", "S", "j", std::nullopt}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

struct MalformedCase {
  const char* name;
  const char* text;
  int line;
  const char* reason;
  // A setting after the bad line that must still be read.
  const char* section;
  const char* key;
  std::optional<std::string> expected;
};

class IniTextMalformed : public ::testing::TestWithParam<MalformedCase> {};

TEST_P(IniTextMalformed, SkipsTheLineWithOneWarningNamingSourceAndLine) {
  testing_support::LogCapture log;
  const MalformedCase& item = GetParam();
  const IniData data = IniText::Parse(item.text, "AppConfigs");
  ASSERT_EQ(log.Count(), 1u);
  const std::string warning = log.Lines().front().message;
  EXPECT_EQ(log.Lines().front().type, engine::LogType::Warning);
  EXPECT_NE(warning.find("'AppConfigs', line " + std::to_string(item.line) + ":"),
            std::string::npos)
      << warning;
  EXPECT_NE(warning.find(item.reason), std::string::npos) << warning;
  EXPECT_EQ(data.Get(item.section, item.key), item.expected);
}

INSTANTIATE_TEST_SUITE_P(
    IniText, IniTextMalformed,
    ::testing::Values(
        MalformedCase{"KeyBeforeAnySection", "k = v\n[S]\nx = 1\n", 1,
                      "outside any readable section", "S", "x", "1"},
        MalformedCase{"NeitherSectionNorSetting", "[S]\njust words\nx = 1\n", 2, "not a section",
                      "S", "x", "1"},
        MalformedCase{"SettingWithoutKey", "[S]\n = v\nx = 1\n", 2, "without a key", "S", "x", "1"},
        MalformedCase{"EmptySectionName", "[S]\nx = 1\n[ ]\n", 3, "square brackets", "S", "x", "1"},
        MalformedCase{"RepeatedKeyKeepsFirst", "[S]\nx = 1\nx = 2\n", 3, "already given", "S", "x",
                      "1"},
        MalformedCase{"RepeatedKeyAcrossSectionParts", "[S]\nx = 1\n[T]\n[S]\nx = 2\n", 5,
                      "already given", "S", "x", "1"},
        MalformedCase{"LineNumbersCountCrLfLines", "[S]\r\n\r\n; c\r\nbad\r\nx = 1\r\n", 4,
                      "not a section", "S", "x", "1"}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

// A broken section line must not hand its settings to the section before it.
TEST(IniTextBrokenSection, SettingsUnderItAreSkippedNotMovedToTheSectionBefore) {
  testing_support::LogCapture log;
  const IniData data = IniText::Parse("[A]\na = 1\n[B\nb = 2\n[C]\nc = 3\n", "AppConfigs");
  EXPECT_EQ(data.Get("A", "b"), std::nullopt);
  EXPECT_EQ(data.Get("C", "c"), "3");
  ASSERT_EQ(log.Count(), 2u);
  EXPECT_NE(log.Lines()[0].message.find("line 3: a section name"), std::string::npos);
  EXPECT_NE(log.Lines()[1].message.find("line 4: the setting 'b' is outside"), std::string::npos);
}

// Configuration lines may carry the cipher key: a warning names the place, never the text.
TEST(IniTextSecrets, WarningsNeverHoldTheValues) {
  testing_support::LogCapture log;
  const IniData data = IniText::Parse(
      "CryptKey = before-section\n[Corvane]\nCryptKey = s3cr3t\nCryptKey = other-s3cr3t\n"
      "CryptKey: colon-s3cr3t\n",
      "AppConfigs");
  EXPECT_EQ(data.Get("Corvane", "CryptKey"), "s3cr3t");
  // One warning each for the setting before any section, the repeated key and the line with a
  // colon instead of an equals sign.
  ASSERT_EQ(log.Count(), 3u);
  for (const auto& line : log.Lines()) {
    // The other two values inside the section also contain this text, so one search covers all
    // three.
    EXPECT_EQ(line.message.find("s3cr3t"), std::string::npos) << line.message;
    EXPECT_EQ(line.message.find("before-section"), std::string::npos) << line.message;
  }
}

TEST(IniTextWrite, WritesSectionsAndKeysInOrder) {
  const IniData data = IniText::Parse("[A]\nb = 2\na =\n; gone\n[B]\nc = x = y\n[Empty]\n", "test");
  // Keys keep the order of the text, b before a. The comment is dropped, an empty value leaves no
  // space after its equals sign, and a blank line parts the sections.
  EXPECT_EQ(IniText::Write(data), "[A]\nb = 2\na =\n\n[B]\nc = x = y\n\n[Empty]\n");
}

TEST(IniTextWrite, ParsingTheWrittenTextGivesTheSameData) {
  // `[A]` appears twice, so four section lines give three sections, and `later` must be written
  // under the first `[A]`.
  const IniData data =
      IniText::Parse("[A]\n k = v w \n e =\n[B]\n x = a=b\n[A]\n later = 1\n[C]\n", "test");
  const IniData again = IniText::Parse(IniText::Write(data), "written");
  ASSERT_EQ(again.Sections().size(), data.Sections().size());
  for (size_t i = 0; i < data.Sections().size(); ++i) {
    EXPECT_EQ(again.Sections()[i].name, data.Sections()[i].name);
    EXPECT_EQ(again.Sections()[i].keys, data.Sections()[i].keys);
  }
}

TEST(IniDataMerge, OtherValuesWinAndNewSectionsAndKeysAreAddedAfter) {
  IniData base = IniText::Parse("[A]\nx = 1\ny = 2\n[B]\nz = 3\n", "base");
  base.Merge(IniText::Parse("[C]\nw = 4\n[A]\ny = 20\nn = 5\n", "over"));
  // y keeps its place though its value becomes 20, n goes to the end of `[A]`, and `[C]` lands
  // last although the other text names it first.
  EXPECT_EQ(IniText::Write(base), "[A]\nx = 1\ny = 20\nn = 5\n\n[B]\nz = 3\n\n[C]\nw = 4\n");
}

}  // namespace
