/*
 * Feeds texts and files to SimpleConfig and checks lookups, log lines and the exact bytes that
 * Save writes. The file tests write a file, Load it, change entries, Save and read the bytes back;
 * Load gives the config the path Save uses, even when the file is missing. Load and LoadString
 * split lines by different rules, so each has its own suite over the shared ReadCase. Lines that
 * hold no setting stay in the table under counted keys such as ;0, which lets Save put them back
 * in place while SaveString leaves them out.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "core/settings/SimpleConfig.h"
#include "platform/engine/app/Application.h"
#include "support/LogCapture.h"
#include "support/PlayerFixture.h"
#include "support/TempDir.h"

using orvessa::SimpleConfig;
namespace fs = std::filesystem;

namespace {

// The UTF-8 byte-order mark, which Save puts at the start of the file.
constexpr const char* kBom = "\xEF\xBB\xBF";

void WriteBytes(const fs::path& path, const std::string& bytes) {
  fs::create_directories(path.parent_path());
  // Binary mode keeps \r and \n as given on every platform. The temporary stream closes at the end
  // of the statement, so the bytes are on file before a Load follows.
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

std::string ReadBytes(const fs::path& path) {
  std::ifstream stream(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>());
}

using Lookups = std::vector<std::pair<std::string, std::string>>;

// What a read left in the table: the values of some keys (comment keys included) and, through
// Save, every entry in table order.
struct ReadCase {
  // Becomes part of the test's name, so it has to be unique in its suite and free of spaces and
  // punctuation.
  const char* name;
  std::string input;
  Lookups lookups;
  std::string saved;  // without the byte-order mark
};

class SimpleConfigFiles : public ::testing::Test {
 protected:
  fs::path File(const std::string& name) const { return folder_.Path() / name; }
  // The table as Save writes it.
  std::string Saved(const SimpleConfig& config, const fs::path& path) const {
    // Save takes no path and uses the one from the last Load, so a Load must come first and the
    // path given here must be the same.
    EXPECT_TRUE(config.Save());
    return ReadBytes(path);
  }
  void ExpectLookups(const SimpleConfig& config, const Lookups& lookups) {
    for (const auto& [key, value] : lookups) {
      // The fallback text tells a missing key from one with an empty value. A case expects a
      // missing key by listing <absent> as its value.
      EXPECT_EQ(config.Get(key, "<absent>"), value) << "key '" << key << "'";
    }
  }

  testing_support::TempDir folder_;
  testing_support::LogCapture log_;
};

class SimpleConfigTextGrammar : public SimpleConfigFiles,
                                public ::testing::WithParamInterface<ReadCase> {};

TEST_P(SimpleConfigTextGrammar, ReadsLinesAsTheTextGrammarSays) {
  const ReadCase& item = GetParam();
  SimpleConfig config;
  // Load of a file not there yet gives Save its path and an empty table.
  EXPECT_FALSE(config.Load(File("out.txt").string()));
  ASSERT_TRUE(config.LoadString(item.input));
  ExpectLookups(config, item.lookups);
  EXPECT_EQ(Saved(config, File("out.txt")), kBom + item.saved);
}

// LoadString splits at \n alone, and the piece after the last \n counts as a line. So 'a=1\r\n;c
// \r\n' gives the setting a, the comment ';c \r' under ;0 and an empty line under ;1. The comment
// counter moves only on such lines, never on settings: in CounterSkipsSettings the two comments
// are ;0 and ;1 although b=2 stands between them.
INSTANTIATE_TEST_SUITE_P(
    SimpleConfig, SimpleConfigTextGrammar,
    ::testing::Values(
        ReadCase{"SpacesAndCarriageReturnAreTrimmed", "a = 1 \r", {{"a", "1"}}, "a=1\n"},
        ReadCase{"SecondEqualsEndsTheValue", "k=v=w", {{"k", "v"}}, "k=v\n"},
        ReadCase{"SpacedSecondEquals", " k = v = w ", {{"k", "v"}}, "k=v\n"},
        ReadCase{
            "DashDashLineIsAComment", "--x=1", {{";0", "--x=1"}, {"--x", "<absent>"}}, "--x=1\n"},
        ReadCase{"CommentKeepsItsCarriageReturn",
                 "a=1\r\n;c \r\n",
                 {{"a", "1"}, {";0", ";c \r"}, {";1", ""}},
                 "a=1\n;c \r\n\n"},
        ReadCase{"LineWithoutEqualsIsATrimmedComment",
                 "  plain words \r\nk=v",
                 {{";0", "plain words"}, {"k", "v"}},
                 "plain words\nk=v\n"},
        ReadCase{"CounterSkipsSettings",
                 "a=1\n;c\nb=2\nnoequals",
                 {{"a", "1"}, {";0", ";c"}, {"b", "2"}, {";1", "noequals"}},
                 "a=1\n;c\nb=2\nnoequals\n"},
        ReadCase{"EmptyKeyAndEmptyValue", "=v\nk=", {{"", "v"}, {"k", ""}}, "=v\nk=\n"},
        ReadCase{"RepeatedKeyKeepsItsPlaceTakesTheLastValue",
                 "a=1\nb=2\na=3",
                 {{"a", "3"}, {"b", "2"}},
                 "a=3\nb=2\n"}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

class SimpleConfigFileGrammar : public SimpleConfigFiles,
                                public ::testing::WithParamInterface<ReadCase> {};

// Load and Save work on the same file here, so the expected bytes also show how the input is
// normalized.
TEST_P(SimpleConfigFileGrammar, ReadsLinesAsTheFileGrammarSays) {
  const ReadCase& item = GetParam();
  WriteBytes(File("in.txt"), item.input);
  SimpleConfig config;
  ASSERT_TRUE(config.Load(File("in.txt").string()));
  ExpectLookups(config, item.lookups);
  EXPECT_EQ(Saved(config, File("in.txt")), kBom + item.saved);
}

// In a file \r\n, \r and \n each end a line, and the last line end adds no extra entry: 'a=1\n\n'
// holds a and one blank line under ;0. Unlike in a text, a line starting with -- can be a setting,
// and a line without an equals sign keeps its spaces.
INSTANTIATE_TEST_SUITE_P(
    SimpleConfig, SimpleConfigFileGrammar,
    ::testing::Values(ReadCase{"EveryLineEndAndTheMarkAreDropped",
                               std::string(kBom) + "a = 1\r\nb=2\rc=3\n",
                               {{"a", "1"}, {"b", "2"}, {"c", "3"}},
                               "a=1\nb=2\nc=3\n"},
                      ReadCase{"SecondEqualsEndsTheValue", "k = v = w\n", {{"k", "v"}}, "k=v\n"},
                      ReadCase{"DashDashLineIsAnOrdinaryEntry",
                               "--x = 1\n",
                               {{"--x", "1"}, {";0", "<absent>"}},
                               "--x=1\n"},
                      ReadCase{"LineWithoutEqualsIsKeptUntrimmed",
                               "  plain  \n",
                               {{";0", "  plain  "}},
                               "  plain  \n"},
                      ReadCase{"CommentsAndBlankLinesKeepTheirPlaces",
                               ";c\n\nk=v\n",
                               {{";0", ";c"}, {";1", ""}, {"k", "v"}},
                               ";c\n\nk=v\n"},
                      ReadCase{"BlankLineAtTheEndIsALine", "a=1\n\n", {{";0", ""}}, "a=1\n\n"},
                      ReadCase{"EmptyFile", "", {{"a", "<absent>"}}, ""}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(SimpleConfigFiles, AFileWithGarbageIsReportedOnceAndWrittenBackWhole) {
  const std::string content = "a=1\njunk\nb=2\n\n--more junk\n;fine\n";
  WriteBytes(File("settings.txt"), content);
  SimpleConfig config;
  ASSERT_TRUE(config.Load(File("settings.txt").string()));
  EXPECT_EQ(config.Get("a", ""), "1");
  EXPECT_EQ(config.Get("b", ""), "2");
  ASSERT_EQ(log_.Count(), 1u);
  const std::string warning = log_.Warnings().at(0);
  EXPECT_NE(warning.find("'" + File("settings.txt").string() + "': line 2"), std::string::npos)
      << warning;
  EXPECT_NE(warning.find("2 such lines"), std::string::npos) << warning;
  EXPECT_EQ(Saved(config, File("settings.txt")), kBom + content);
}

TEST_F(SimpleConfigFiles, ATextWithGarbageIsReportedUnderItsName) {
  SimpleConfig config;
  ASSERT_TRUE(config.LoadString("k=v\n\n;c\r\n  \r\nbroken", "BuildVersion"));
  ASSERT_EQ(log_.Count(), 1u);
  EXPECT_NE(log_.Warnings().at(0).find("'BuildVersion': line 5 has no key=value (1 such line)"),
            std::string::npos)
      << log_.Warnings().at(0);
}

TEST_F(SimpleConfigFiles, AMissingFileLeavesAnEmptyTableAndSaveCreatesIt) {
  const fs::path path = File("sub/dir/usersettingdata.json");
  SimpleConfig config;
  EXPECT_FALSE(config.Load(path.string()));
  EXPECT_TRUE(config.IsEmpty());
  ASSERT_EQ(log_.Count(), 1u);
  EXPECT_EQ(log_.Lines()[0].message, "CFG>Missing file:'" + path.string() + "'\n");

  log_.Clear();
  config.Set("a", "1");
  // The failed Load still left its path behind, so Save can create the missing folders and the
  // file. The std::string is needed because two character pointers cannot be added.
  EXPECT_EQ(Saved(config, path), std::string(kBom) + "a=1\n");
  EXPECT_TRUE(log_.Contains("<INFO>Create config file directory:" + path.parent_path().string()));
}

TEST_F(SimpleConfigFiles, LoadStartsFromAnEmptyTable) {
  WriteBytes(File("in.txt"), "b=2\n");
  SimpleConfig config;
  // Load drops this entry before reading, whereas LoadString adds to what is there.
  config.Set("a", "1");
  ASSERT_TRUE(config.Load(File("in.txt").string()));
  EXPECT_EQ(config.Get("a", "<absent>"), "<absent>");
  EXPECT_EQ(config.Get("b", ""), "2");
}

TEST_F(SimpleConfigFiles, AFolderInPlaceOfTheFileIsReportedNotRead) {
  fs::create_directories(File("folder.txt"));
  SimpleConfig config;
  EXPECT_FALSE(config.Load(File("folder.txt").string()));
  EXPECT_TRUE(config.IsEmpty());
  ASSERT_EQ(log_.Warnings().size(), 1u);
  EXPECT_NE(log_.Warnings()[0].find("Cannot read file"), std::string::npos);
  // The path is kept after the failed read, so Save tries the folder too and logs a warning of its
  // own.
  EXPECT_FALSE(config.Save());
  EXPECT_NE(log_.Warnings().back().find("Cannot write file"), std::string::npos);
}

TEST_F(SimpleConfigFiles, SaveAfterLoadKeepsCommentsInPlaceAndAppendsNewEntries) {
  WriteBytes(File("in.txt"), ";head\r\na = 1\r\n\r\n;mid\r\nb=2");
  SimpleConfig config;
  ASSERT_TRUE(config.Load(File("in.txt").string()));
  // A new key goes to the end, while setting a known one changes it in place: a=9 stays between
  // the head comment and the blank line.
  config.Set("c", "3");
  config.Set("a", "9");
  EXPECT_EQ(Saved(config, File("in.txt")), std::string(kBom) + ";head\na=9\n\n;mid\nb=2\nc=3\n");
}

TEST_F(SimpleConfigFiles, SaveReplacesLongerEarlierContent) {
  // The old file is over 200 bytes longer than the new one, so a Save that did not cut the file
  // would leave a tail of x behind.
  WriteBytes(File("in.txt"), "a=1\nlong=" + std::string(200, 'x') + "\n");
  SimpleConfig config;
  ASSERT_TRUE(config.Load(File("in.txt").string()));
  config.Remove("long");
  EXPECT_EQ(Saved(config, File("in.txt")), std::string(kBom) + "a=1\n");
}

TEST_F(SimpleConfigFiles, SaveWithoutAFileNameIsRefused) {
  SimpleConfig config;
  // No Load has run, so the config has entries but no path to write to.
  config.Set("a", "1");
  EXPECT_FALSE(config.Save());
  EXPECT_EQ(log_.Warnings().size(), 1u);
}

TEST(SimpleConfigSaveString, SortsKeysLeavesCommentsOutAndEndsWithoutLineFeed) {
  SimpleConfig config;
  EXPECT_EQ(config.SaveString(), "");
  ASSERT_TRUE(config.LoadString("b=2\n;comment\nloose words\nC=3\n"));
  config.Set("a", "1");
  config.Set("B", "");
  // Keys sort by character code, capitals before small letters, which puts B and C ahead of a and
  // b. An empty value is still written.
  EXPECT_EQ(config.SaveString(), "B=\nC=3\na=1\nb=2");
}

TEST(SimpleConfigLoadString, AnEmptyTextChangesNothing) {
  SimpleConfig config;
  config.Set("a", "1");
  EXPECT_FALSE(config.LoadString(""));
  EXPECT_EQ(config.SaveString(), "a=1");
  EXPECT_TRUE(config.LoadString("b=2"));
  EXPECT_EQ(config.SaveString(), "a=1\nb=2");
}

TEST(SimpleConfigIsEmpty, CommentEntriesCount) {
  SimpleConfig config;
  EXPECT_TRUE(config.IsEmpty());
  ASSERT_TRUE(config.LoadString(";only a comment"));
  // A table holding only comments is not empty, although its SaveString is. One cannot stand in
  // for the other.
  EXPECT_FALSE(config.IsEmpty());
  EXPECT_EQ(config.SaveString(), "");
}

TEST(SimpleConfigTypedLookups, ParseOrFallBack) {
  SimpleConfig config;
  ASSERT_TRUE(config.LoadString(
      "spaced= 42 \nneg=-7\nplus=+5\nsuffix=4x\nhuge=2147483648\nmin=-2147483648\nempty=\n"
      "half=1.5\nquarter= -0.25 \nword=abc\n"));
  struct IntCase {
    const char* key;
    int32_t expected;
  };
  // The fallback 99 is not among the stored values, so it marks a failed parse. The whole text
  // must be a number in range: 4x and 1.5 fail, and 2147483648 is one above the largest int32_t,
  // while -2147483648 just fits.
  for (const IntCase& item : {IntCase{"spaced", 42}, IntCase{"neg", -7}, IntCase{"plus", 5},
                              IntCase{"suffix", 99}, IntCase{"huge", 99}, IntCase{"min", INT32_MIN},
                              IntCase{"empty", 99}, IntCase{"half", 99}, IntCase{"absent", 99}}) {
    EXPECT_EQ(config.GetInt(item.key, 99), item.expected) << item.key;
  }
  struct FloatCase {
    const char* key;
    float expected;
  };
  for (const FloatCase& item :
       {FloatCase{"half", 1.5f}, FloatCase{"quarter", -0.25f}, FloatCase{"spaced", 42.0f},
        FloatCase{"word", 9.5f}, FloatCase{"empty", 9.5f}, FloatCase{"absent", 9.5f}}) {
    EXPECT_EQ(config.GetFloat(item.key, 9.5f), item.expected) << item.key;
  }
}

TEST(SimpleConfigTypedLookups, BooleanIsTrueOnlyForTrueAndYes) {
  struct Case {
    const char* value;
    bool expected;
  };
  for (const Case& item :
       {Case{"true", true}, Case{"TRUE", true}, Case{"tRuE", true}, Case{"yes", true},
        Case{"YeS", true}, Case{"1", false}, Case{"false", false}, Case{"no", false},
        Case{"", false}, Case{"yes please", false}}) {
    SimpleConfig config;
    config.Set("flag", item.value);
    // The fallback is the opposite of the expected value, so a right answer can only come from the
    // stored text. Even an empty text counts as stored and reads as false.
    EXPECT_EQ(config.GetBoolean("flag", !item.expected), item.expected) << item.value;
  }
  SimpleConfig empty;
  EXPECT_TRUE(empty.GetBoolean("flag", true));
  EXPECT_FALSE(empty.GetBoolean("flag", false));
}

TEST(SimpleConfigTypedLookups, Vec3TakesUpToThreePiecesZeroForBadOnes) {
  struct Case {
    const char* value;
    engine::Vector3 expected;
  };
  // Missing or unreadable pieces become 0, not the fallback 8, which applies only when the key is
  // absent. For ',,5' the first two pieces are empty, giving 0, 0, 5.
  for (const Case& item :
       {Case{"1,2,3", {1, 2, 3}}, Case{"1.5,2", {1.5f, 2, 0}}, Case{"x,2,3", {0, 2, 3}},
        Case{" 1 , 2 , 3 ", {1, 2, 3}}, Case{"1,2,3,4", {1, 2, 3}}, Case{"", {0, 0, 0}},
        Case{"7", {7, 0, 0}}, Case{",,5", {0, 0, 5}}}) {
    SimpleConfig config;
    config.Set("v", item.value);
    const engine::Vector3 read = config.GetVec3("v", 8, 8, 8);
    EXPECT_EQ(read.x, item.expected.x) << item.value;
    EXPECT_EQ(read.y, item.expected.y) << item.value;
    EXPECT_EQ(read.z, item.expected.z) << item.value;
  }
  SimpleConfig empty;
  const engine::Vector3 fallback = empty.GetVec3("v", 4, 5, 6);
  EXPECT_EQ(fallback.x, 4);
  EXPECT_EQ(fallback.y, 5);
  EXPECT_EQ(fallback.z, 6);
}

TEST(SimpleConfigSetters, StoreTheirTextForms) {
  SimpleConfig config;
  config.SetInt("i", -12);
  config.SetFloat("f", 0.25f);
  config.SetFloat("g", 1e15f);
  config.SetBoolean("t", true);
  config.SetBoolean("n", false);
  config.SetVec3("v", 1.0f, 2.5f, -3.14159f);
  // Vectors are stored with three decimals, so -3.14159 is rounded to -3.142 and cannot be read
  // back exactly. SetFloat switches to an exponent for large values such as 1E+15.
  EXPECT_EQ(config.SaveString(), "f=0.25\ng=1E+15\ni=-12\nn=false\nt=true\nv=1.000,2.500,-3.142");
  EXPECT_EQ(config.GetFloat("g", 0), 1e15f);
  const engine::Vector3 v = config.GetVec3("v", 0, 0, 0);
  EXPECT_EQ(v.y, 2.5f);
}

TEST(SimpleConfigSetters, ExFormsRemoveDefaultsAndEmptyValues) {
  SimpleConfig config;
  config.Set("keep", "x");
  config.SetIntEx("level", 3, 0);
  config.SetEx("name", "bob");
  EXPECT_EQ(config.SaveString(), "keep=x\nlevel=3\nname=bob");
  // A value equal to the default given as third argument removes the key, as an empty text does in
  // SetEx. Removing an unknown key changes nothing.
  config.SetIntEx("level", 0, 0);
  config.SetEx("name", "");
  config.Remove("not-there");
  EXPECT_EQ(config.SaveString(), "keep=x");
}

class SimpleConfigFullPath : public testing_support::PlayerFixture {};

TEST_F(SimpleConfigFullPath, PlacesANameInTheDataFolderOnce) {
  const std::string data = engine::Application::DataPath();
  EXPECT_EQ(SimpleConfig::GetFullPath("usersettingdata.json"), data + "/usersettingdata.json");
  // A path already inside the data folder comes back unchanged, so applying GetFullPath twice does
  // no harm.
  EXPECT_EQ(SimpleConfig::GetFullPath(data + "/a/b.txt"), data + "/a/b.txt");
}

}  // namespace
