#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/codecs/Base64.h"
#include "core/helper/Helper.h"
#include "core/settings/SimpleConfig.h"
#include "platform/engine/app/Application.h"
#include "support/PlayerFixture.h"

namespace {

namespace fs = std::filesystem;
using orvessa::Helper;

constexpr const char* kBom = "\xEF\xBB\xBF";
constexpr const char* kLogA = "output_log_240131235901.txt";
constexpr const char* kLogB = "output_log_240131235902.txt";
constexpr const char* kLogC = "output_log_240131235903.txt";
constexpr const char* kLogD = "output_log_240131235904.txt";

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteFile(const fs::path& path, const std::string& content) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << content;
}

std::string TwiceBase64(const std::string& text) {
  const std::string once =
      orvessa::Base64Encode({reinterpret_cast<const uint8_t*>(text.data()), text.size()});
  return orvessa::Base64Encode({reinterpret_cast<const uint8_t*>(once.data()), once.size()});
}

// The persistent folder of a fresh player, where the log-file writer puts its files.
class LogFileRotation : public testing_support::PlayerFixture {
 protected:
  static fs::path Persistent() { return engine::Application::PersistentDataPath(); }
  static fs::path RecordPath() { return Persistent() / Helper::LogDefineFile; }

  // What the log-file writer does when it starts: makes its file, then records it.
  static void StartLogFile(const std::string& name) {
    WriteFile(Persistent() / name, "lines of " + name + "\n");
    Helper::HandleLogDefine((Persistent() / name).string());
  }
  static void WriteRecord(const std::string& text) { WriteFile(RecordPath(), text); }

  // Log1, Log2, Log3 of the record on disk (empty when missing); the file must carry the
  // UTF-8 byte-order mark.
  static std::array<std::string, 3> Record() {
    const std::string text = ReadFile(RecordPath());
    EXPECT_EQ(text.rfind(kBom, 0), 0u) << text;
    orvessa::SimpleConfig record;
    record.LoadString(text.substr(text.rfind(kBom, 0) == 0 ? 3 : 0));
    return {record.Get("Log1", ""), record.Get("Log2", ""), record.Get("Log3", "")};
  }
  static bool InLogFolder(const std::string& name) { return fs::exists(Persistent() / name); }
};

using Names = std::array<std::string, 3>;

TEST_F(LogFileRotation, TheFirstStartRecordsOnlyTheNewFile) {
  StartLogFile(kLogA);
  EXPECT_EQ(Record(), (Names{kLogA, "", ""}));
  EXPECT_EQ(ReadFile(RecordPath()), std::string(kBom) + "Log1=" + kLogA);
  EXPECT_TRUE(InLogFolder(kLogA));
  EXPECT_TRUE(log_.Errors().empty());
  EXPECT_FALSE(fs::exists(RecordPath().string() + ".tmp"));
}

TEST_F(LogFileRotation, KeepsTheThreeNewestFilesAndDeletesTheOldest) {
  WriteFile(Persistent() / "usersettingdata.json", "Quality=2\n");
  // A log file that the record never named is not the rotation's to delete.
  WriteFile(Persistent() / "output_log_230101000000.txt", "older run\n");

  StartLogFile(kLogA);
  StartLogFile(kLogB);
  StartLogFile(kLogC);
  EXPECT_EQ(Record(), (Names{kLogC, kLogB, kLogA}));
  for (const char* name : {kLogA, kLogB, kLogC}) EXPECT_TRUE(InLogFolder(name)) << name;

  StartLogFile(kLogD);
  EXPECT_EQ(Record(), (Names{kLogD, kLogC, kLogB}));
  EXPECT_FALSE(InLogFolder(kLogA));
  for (const char* name :
       {kLogB, kLogC, kLogD, "usersettingdata.json", "output_log_230101000000.txt"}) {
    EXPECT_TRUE(InLogFolder(name)) << name;
  }
  EXPECT_TRUE(log_.Errors().empty());
}

TEST_F(LogFileRotation, AnOldestFileThatIsGoneIsNoError) {
  WriteRecord(std::string("Log1=") + kLogC + "\nLog2=" + kLogB + "\nLog3=" + kLogA + "\n");
  StartLogFile(kLogD);
  EXPECT_EQ(Record(), (Names{kLogD, kLogC, kLogB}));
  EXPECT_TRUE(log_.Errors().empty());
}

TEST_F(LogFileRotation, ARecordEncodedTwiceInBase64IsRead) {
  WriteFile(Persistent() / kLogA, "a\n");
  WriteRecord(TwiceBase64(std::string("Log1=") + kLogC + "\nLog2=" + kLogB + "\nLog3=" + kLogA));
  StartLogFile(kLogD);
  EXPECT_EQ(Record(), (Names{kLogD, kLogC, kLogB}));
  EXPECT_FALSE(InLogFolder(kLogA));
}

// Three starts within one second record the same name three times: the fourth must not
// delete the file it is about to write to, nor one the record still names.
TEST_F(LogFileRotation, AFileTheRecordStillNamesIsKept) {
  WriteRecord(std::string("Log1=") + kLogA + "\nLog2=" + kLogA + "\nLog3=" + kLogA + "\n");
  StartLogFile(kLogA);
  EXPECT_TRUE(InLogFolder(kLogA));
  EXPECT_EQ(Record(), (Names{kLogA, kLogA, kLogA}));

  WriteRecord(std::string("Log1=") + kLogB + "\nLog2=" + kLogA + "\nLog3=" + kLogA + "\n");
  StartLogFile(kLogC);
  EXPECT_TRUE(InLogFolder(kLogA));
  EXPECT_EQ(Record(), (Names{kLogC, kLogB, kLogA}));
}

// The record is a text anyone can edit. Victims are placed where each hostile name would
// lead if it were taken as a path from the log folder.
TEST_F(LogFileRotation, AHostileOldestEntryDeletesNothing) {
  const fs::path outside = Persistent().parent_path();
  const fs::path absoluteVictim = outside / "victim.txt";
  const std::vector<std::string> hostile = {
      "../x",
      "/etc/passwd",
      absoluteVictim.string(),
      "output_log_1.txt/../../y",
      "..\\x",
      "usersettingdata.json",
      "output_log_24013123590.txt",
      "output_log_2401312359011.txt",
      "output_log_24013123590a.txt",
      "output_log_240131235901.txt.bak",
      "output_log_240131235901.txt/",
  };
  for (const std::string& name : hostile) {
    SCOPED_TRACE(name);
    log_.Clear();
    WriteFile(outside / "x", "x");
    WriteFile(outside / "y", "y");
    WriteFile(absoluteVictim, "victim");
    WriteFile(Persistent() / "usersettingdata.json", "Quality=2\n");
    fs::create_directories(Persistent() / "output_log_1.txt");
    WriteFile(Persistent() / kLogA, "a\n");
    WriteFile(Persistent() / kLogB, "b\n");
    WriteRecord(std::string("Log1=") + kLogB + "\nLog2=" + kLogA + "\nLog3=" + name + "\n");

    StartLogFile(kLogC);

    for (const fs::path& kept :
         {outside / "x", outside / "y", absoluteVictim, Persistent() / "usersettingdata.json",
          Persistent() / "output_log_1.txt", Persistent() / kLogA, Persistent() / kLogB}) {
      EXPECT_TRUE(fs::exists(kept)) << kept;
    }
    EXPECT_EQ(Record(), (Names{kLogC, kLogB, kLogA}));
    ASSERT_EQ(log_.Errors().size(), 1u);
    EXPECT_NE(log_.Errors()[0].find("Log3"), std::string::npos) << log_.Errors()[0];
    EXPECT_NE(log_.Errors()[0].find(name), std::string::npos) << log_.Errors()[0];
    fs::remove(Persistent() / kLogC);
  }
  EXPECT_TRUE(fs::exists("/etc/passwd"));
}

// Every name moves down as it is; only the deletion at the end of the record is confined to
// log-file names.
TEST_F(LogFileRotation, OtherNamesMoveDownAndAreNeverDeleted) {
  const fs::path outside = Persistent().parent_path() / "x";
  WriteFile(outside, "x");
  WriteFile(Persistent() / kLogB, "b\n");
  WriteRecord(std::string("Log1=../x\nLog2=") + kLogA + "\nLog3=" + kLogB + "\n");
  StartLogFile(kLogC);
  EXPECT_EQ(Record(), (Names{kLogC, "../x", kLogA}));
  EXPECT_FALSE(InLogFolder(kLogB));
  EXPECT_TRUE(log_.Errors().empty());

  StartLogFile(kLogD);
  EXPECT_EQ(Record(), (Names{kLogD, kLogC, "../x"}));

  // "../x" drops off the end now: it is not a log-file name, so it stays where it is.
  StartLogFile(kLogA);
  EXPECT_EQ(Record(), (Names{kLogA, kLogD, kLogC}));
  EXPECT_TRUE(fs::exists(outside));
  ASSERT_EQ(log_.Errors().size(), 1u);
  EXPECT_NE(log_.Errors()[0].find("../x"), std::string::npos) << log_.Errors()[0];
}

TEST_F(LogFileRotation, AMissingOrGarbledRecordStartsFresh) {
  struct Case {
    const char* name;
    bool exists;
    std::string content;
  };
  const Case cases[] = {
      {"missing", false, ""},
      {"empty", true, ""},
      {"only a byte-order mark", true, kBom},
      {"binary", true, std::string("\x00\xff\xfe\x01Log3", 8)},
      {"words", true, "nothing like a record\nat all"},
      {"keys without values", true, "Log1\nLog2\nLog3"},
      {"encoded only once", true, "TG9nMz1vdXRwdXRfbG9n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(Persistent());
    fs::create_directories(Persistent());
    WriteFile(Persistent() / kLogA, "a\n");
    if (c.exists) WriteRecord(c.content);

    StartLogFile(kLogB);

    EXPECT_EQ(Record(), (Names{kLogB, "", ""}));
    EXPECT_TRUE(InLogFolder(kLogA));
    EXPECT_TRUE(log_.Errors().empty());
  }
}

TEST_F(LogFileRotation, AFailedWriteLeavesThePreviousRecordWhole) {
  const std::string previous = std::string(kBom) + "Log1=" + kLogA;
  WriteRecord(previous);
  // The temporary file cannot be made where a folder of that name stands.
  fs::create_directories(RecordPath().string() + ".tmp");

  StartLogFile(kLogB);

  EXPECT_EQ(ReadFile(RecordPath()), previous);
  EXPECT_EQ(log_.Errors().size(), 1u);
}

// The writer's file is recorded under whatever name it has; such a name is only never deleted.
TEST_F(LogFileRotation, ANewFileWithAnotherNameIsRecordedToo) {
  WriteRecord(std::string("Log1=") + kLogB + "\nLog2=" + kLogA + "\nLog3=" + kLogA);
  WriteFile(Persistent() / kLogA, "a\n");

  StartLogFile("notes.txt");
  EXPECT_EQ(Record(), (Names{"notes.txt", kLogB, kLogA}));
  EXPECT_TRUE(InLogFolder(kLogA));
  StartLogFile(kLogC);
  StartLogFile(kLogD);
  EXPECT_EQ(Record(), (Names{kLogD, kLogC, "notes.txt"}));
  StartLogFile(kLogA);
  EXPECT_TRUE(InLogFolder("notes.txt"));
  EXPECT_EQ(log_.Errors().size(), 1u);
}

}  // namespace
