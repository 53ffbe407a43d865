/*
 * Drives StoredPreferences through its whole cycle: values are set in memory, written to a JSON
 * file by Save, and loaded again after Reset. Reset stands for a restart of the program, because
 * it drops what is in memory without saving. Several tests bypass the class and write or parse the
 * file directly, to check its format and the reaction to damaged content. The fixture points the
 * application's persistent folder into a temporary one and captures the log, so the tests can also
 * count the lines a problem causes.
 */
#include "platform/engine/app/StoredPreferences.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "platform/engine/app/Application.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Preferences in a fresh persistent folder; every test starts with nothing loaded.
class Prefs : public testing::Test {
 protected:
  void SetUp() override {
    ApplicationSettings settings;
    settings.dataPath = temp_.Path().generic_string();
    settings.persistentDataPath = (temp_.Path() / "persistent").generic_string();
    // The folder must be configured before preferences are used, since the file's place depends on
    // it. Reset then drops values left from earlier use, so the next access loads from the new
    // folder.
    Application::Configure(settings);
    StoredPreferences::Reset();
  }
  void TearDown() override {
    StoredPreferences::Reset();
    Application::Reset();
  }

  fs::path File() const { return temp_.Path() / "persistent" / StoredPreferences::FileName; }
  // Creates the folder first, because SetUp only names it. Call this before the first access in a
  // test, or the loaded values will not reflect the text.
  void WriteFile(const std::string& text) const {
    fs::create_directories(File().parent_path());
    std::ofstream(File(), std::ios::binary) << text;
  }
  // A missing file reads as an empty string.
  std::string ReadFile() const {
    std::ifstream in(File(), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }

  testing_support::TempDir temp_;
  testing_support::LogCapture log_;
};

TEST_F(Prefs, ValuesSurviveASaveAndAFreshLoad) {
  StoredPreferences::SetInt("count", -42);
  StoredPreferences::SetFloat("volume", 0.1f);
  StoredPreferences::SetFloat("whole", 3.0f);
  // Non-ASCII letters, quotes, a backslash and a line break all need correct encoding or escaping
  // to survive the JSON file.
  StoredPreferences::SetString("name", "Ærø \"quoted\" \\ line\nbreak");
  StoredPreferences::SetString("empty", "");
  ASSERT_TRUE(StoredPreferences::Save());

  const nlohmann::json onDisk = nlohmann::json::parse(ReadFile());
  EXPECT_EQ(onDisk.at("count"), -42);
  // 0.1f widened to double is about 0.10000000149, so this equality holds only if the file says
  // 0.1.
  EXPECT_EQ(onDisk.at("volume").get<double>(), 0.1);  // the float's shortest text
  // Must be stored as 3.0 and not 3: as an integer it would come back as another kind, and
  // GetFloat would return its default.
  EXPECT_TRUE(onDisk.at("whole").is_number_float());
  EXPECT_FALSE(fs::exists(fs::path(File()).concat(".tmp")));

  // From here on the values come from the file.
  StoredPreferences::Reset();
  EXPECT_EQ(StoredPreferences::GetInt("count"), -42);
  EXPECT_EQ(StoredPreferences::GetFloat("volume"), 0.1f);
  EXPECT_EQ(StoredPreferences::GetFloat("whole"), 3.0f);
  EXPECT_EQ(StoredPreferences::GetString("name"), "Ærø \"quoted\" \\ line\nbreak");
  EXPECT_TRUE(StoredPreferences::HasKey("empty"));
  EXPECT_EQ(log_.Count(), 0u);
}

TEST_F(Prefs, SetAloneWritesNothing) {
  StoredPreferences::SetInt("unsaved", 1);
  EXPECT_FALSE(fs::exists(File()));
  StoredPreferences::Reset();
  EXPECT_FALSE(StoredPreferences::HasKey("unsaved"));
}

TEST_F(Prefs, AValueOfAnotherKindReadsAsTheDefault) {
  StoredPreferences::SetInt("key", 5);
  EXPECT_EQ(StoredPreferences::GetFloat("key", 7.5f), 7.5f);
  EXPECT_EQ(StoredPreferences::GetString("key", "none"), "none");
  EXPECT_EQ(StoredPreferences::GetInt("key", 9), 5);

  // Setting a key replaces its kind along with its value. The text "5" is not converted to a
  // number on reading.
  StoredPreferences::SetString("key", "5");
  EXPECT_EQ(StoredPreferences::GetInt("key", 9), 9);
  StoredPreferences::SetFloat("key", 5.0f);
  // Even a float with a whole value does not read as an int.
  EXPECT_EQ(StoredPreferences::GetInt("key", 9), 9);
  EXPECT_EQ(StoredPreferences::GetFloat("key", 9.0f), 5.0f);
  EXPECT_EQ(StoredPreferences::GetInt("missing", 3), 3);
}

TEST_F(Prefs, DeleteKeyAndDeleteAllReachTheFile) {
  StoredPreferences::SetInt("a", 1);
  StoredPreferences::SetInt("b", 2);
  ASSERT_TRUE(StoredPreferences::Save());
  StoredPreferences::DeleteKey("a");
  ASSERT_TRUE(StoredPreferences::Save());
  // Deleting reaches the file with the next Save; the inner braces build the object {"b": 2}, not
  // an array.
  EXPECT_EQ(nlohmann::json::parse(ReadFile()), nlohmann::json({{"b", 2}}));

  StoredPreferences::DeleteAll();
  EXPECT_FALSE(StoredPreferences::HasKey("b"));
  ASSERT_TRUE(StoredPreferences::Save());
  // After DeleteAll the file stays and holds an empty object.
  EXPECT_EQ(nlohmann::json::parse(ReadFile()), nlohmann::json::object());
  StoredPreferences::Reset();
  EXPECT_FALSE(StoredPreferences::HasKey("b"));
}

// Runs the same test once for each file text in the list below.
class PrefsBadFile : public Prefs, public testing::WithParamInterface<const char*> {};

TEST_P(PrefsBadFile, IsLoggedOnceAndStartsEmpty) {
  WriteFile(GetParam());
  EXPECT_FALSE(StoredPreferences::HasKey("a"));
  // The failed load is not repeated: this second access adds no line to the log.
  EXPECT_EQ(StoredPreferences::GetInt("a", -1), -1);
  ASSERT_EQ(log_.Count(), 1u);
  // The line names the file, so a user can find it.
  EXPECT_NE(log_.Lines()[0].message.find(File().string()), std::string::npos);

  // The preferences work as usual afterwards and the next save is a valid file.
  StoredPreferences::SetInt("a", 4);
  ASSERT_TRUE(StoredPreferences::Save());
  StoredPreferences::Reset();
  EXPECT_EQ(StoredPreferences::GetInt("a"), 4);
  EXPECT_EQ(log_.Count(), 1u);
}

// An empty file, objects cut short, plain text, valid JSON that is not an object, text after the
// object and bytes that are not UTF-8. Where "a" can be read before the error, its value is still
// not kept.
INSTANTIATE_TEST_SUITE_P(Files, PrefsBadFile,
                         testing::Values("", "{\"a\": 1, \"b\": 2", "{\"a\": 1,", "not json",
                                         "[1, 2]", "\"text\"", "{\"a\": 1} trailing",
                                         "\xff\xfe{}"));

TEST_F(Prefs, EntriesOfOtherKindsAreSkippedWithOneLine) {
  // Skipped are b, c, e and f: a boolean, an array, a number above the int maximum of 2147483647,
  // and null. That makes the 4 in the message, while a, d and g load normally.
  WriteFile(R"({"a": 1, "b": true, "c": [1], "d": "x", "e": 3000000000, "f": null, "g": 2.5})");
  EXPECT_EQ(StoredPreferences::GetInt("a"), 1);
  EXPECT_EQ(StoredPreferences::GetString("d"), "x");
  EXPECT_EQ(StoredPreferences::GetFloat("g"), 2.5f);
  EXPECT_FALSE(StoredPreferences::HasKey("b"));
  EXPECT_FALSE(StoredPreferences::HasKey("e"));
  ASSERT_EQ(log_.Count(), 1u);
  EXPECT_NE(log_.Lines()[0].message.find("skipped 4"), std::string::npos);
}

TEST_F(Prefs, AFailedSaveKeepsTheOldFile) {
  StoredPreferences::SetInt("a", 1);
  ASSERT_TRUE(StoredPreferences::Save());
  const std::string before = ReadFile();

  // A folder where the temporary file should go makes the write fail.
  fs::create_directories(fs::path(File()).concat(".tmp"));
  // Changes the value in memory; the file still holds 1 when the save fails.
  StoredPreferences::SetInt("a", 2);
  EXPECT_FALSE(StoredPreferences::Save());
  EXPECT_EQ(ReadFile(), before);
  EXPECT_EQ(log_.CountContaining("cannot save"), 1);

  // The change is still pending and goes out once the way is clear.
  fs::remove(fs::path(File()).concat(".tmp"));
  // Saves without another Set, so the failed attempt must not have marked the change as written.
  EXPECT_TRUE(StoredPreferences::Save());
  StoredPreferences::Reset();
  EXPECT_EQ(StoredPreferences::GetInt("a"), 2);
}

TEST_F(Prefs, NonFiniteFloatsAreRefused) {
  StoredPreferences::SetFloat("f", 1.0f);
  // JSON has no notation for infinity or NaN. Both calls are refused with one line each, and the
  // earlier 1.0 stays.
  StoredPreferences::SetFloat("f", std::numeric_limits<float>::infinity());
  StoredPreferences::SetFloat("f", std::numeric_limits<float>::quiet_NaN());
  EXPECT_EQ(StoredPreferences::GetFloat("f"), 1.0f);
  EXPECT_EQ(log_.Count(), 2u);
}

}  // namespace
}  // namespace engine
