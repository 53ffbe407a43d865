/*
 * Checks a persisted set of text lines against a real file below the fixture's persistent folder.
 * The tests seed the file or let the list create it, open a KFileCacheList on a relative path, add
 * and look up entries, and compare the bytes on disk with what the list reports. A last
 * constructor argument of false stores entries as plain text, while true or no argument stores the
 * short MD5 key instead. Reopening the same path separates what was saved from what was only held
 * in memory.
 */
#include "resources/update/KFileCacheList.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/settings/KTool.h"
#include "support/PlayerFixture.h"

namespace {

namespace fs = std::filesystem;
using orvessa::KFileCacheList;

// Binary mode keeps "\r\n" as it is, so comparisons are byte for byte. A missing file also reads
// as an empty string.
std::string ReadFile(const fs::path& path) {
  std::ifstream input(path, std::ios::binary);
  std::ostringstream text;
  text << input.rdbuf();
  return text.str();
}

void WriteFile(const fs::path& path, const std::string& text) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << text;
}

class KFileCacheListTest : public testing_support::PlayerFixture {
 protected:
  KFileCacheListTest() { fs::create_directories(Persistent() / "cache"); }
  fs::path Persistent() const { return Folder() / "persistent"; }
  fs::path ListFile() const { return Persistent() / "cache/list.txt"; }
  std::string ListPath() const { return "cache/list.txt"; }
};

TEST_F(KFileCacheListTest, OpeningReadsTheCompleteLinesAndCutsAnIncompleteLastOne) {
  struct Case {
    std::string content;
    std::string kept;
    std::vector<std::string> entries;
  };
  // In the second row the 8 bytes are cut to the 4 that end with a newline. In the first row " b
  // \r" becomes the entry "b" while the file keeps its spaces. In the fourth row the repeated "a"
  // counts once and the empty line is an entry of its own, giving 2.
  const std::vector<Case> cases = {
      {"a\n b \r\nc\n", "a\n b \r\nc\n", {"a", "b", "c"}},
      {"a\nb\npart", "a\nb\n", {"a", "b"}},
      {"only part", "", {}},
      {"a\na\n\n", "a\na\n\n", {"a", ""}},
      {"", "", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.content);
    WriteFile(ListFile(), c.content);
    KFileCacheList list(ListPath(), false);
    // Compared before anything is added, so the cut must already happen in the constructor.
    EXPECT_EQ(ReadFile(ListFile()), c.kept);
    EXPECT_EQ(list.Count(), static_cast<int32_t>(c.entries.size()));
    for (const std::string& entry : c.entries) EXPECT_TRUE(list.Contains(entry)) << entry;
    EXPECT_FALSE(list.Contains("part"));
    list.Dispose();
  }
}

TEST_F(KFileCacheListTest, PlainEntriesAreTrimmedWhenAddedButLookedUpAsGiven) {
  {
    KFileCacheList list(ListPath(), false);
    EXPECT_TRUE(list.Add("bundle.zip "));
    // Trimming the tab gives "bundle.zip" again, so this is a duplicate and writes no line.
    EXPECT_FALSE(list.Add("\tbundle.zip"));
    EXPECT_TRUE(list.Contains("bundle.zip"));
    EXPECT_FALSE(list.Contains("bundle.zip "));
    EXPECT_TRUE(list.Add("other"));
    EXPECT_EQ(list.Count(), 2);
    // Every line is on the disk as soon as it is added.
    EXPECT_EQ(ReadFile(ListFile()), "bundle.zip\nother\n");
  }
  // The first list ended with its scope, so the count of 2 can only come from the file.
  KFileCacheList reopened(ListPath(), false);
  EXPECT_EQ(reopened.Count(), 2);
  EXPECT_FALSE(reopened.Add("other"));
  EXPECT_TRUE(reopened.Add("third"));
  reopened.Flush();
  EXPECT_EQ(ReadFile(ListFile()), "bundle.zip\nother\nthird\n");
}

// Lines read back one character per byte: a plain entry with letters outside ASCII no longer
// matches once the list is reopened, while the short MD5 keys are ASCII and always do.
TEST_F(KFileCacheListTest, ShortMd5KeysSurviveReopeningWherePlainNonAsciiEntriesDoNot) {
  const std::string text = "Grüße/äb.zip";
  const std::string key = orvessa::KTool::MD5_16bit(text);
  {
    KFileCacheList md5(ListPath());
    EXPECT_TRUE(md5.Add(text));
    EXPECT_FALSE(md5.Add(text));
    EXPECT_TRUE(md5.Contains(text));
  }
  // One line for two calls of Add: the repeated text gives the same key and is refused before
  // writing.
  EXPECT_EQ(ReadFile(ListFile()), key + "\n");
  EXPECT_TRUE(KFileCacheList(ListPath(), true).Contains(text));

  const std::string plainFile = "cache/plain.txt";
  {
    KFileCacheList plain(plainFile, false);
    EXPECT_TRUE(plain.Add(text));
    EXPECT_TRUE(plain.Contains(text));
  }
  // The bytes on disk are still the original UTF-8; the entry changes only when it is read back.
  EXPECT_EQ(ReadFile(Persistent() / plainFile), text + "\n");
  KFileCacheList plain(plainFile, false);
  EXPECT_EQ(plain.Count(), 1);
  EXPECT_FALSE(plain.Contains(text));
  // On disk "ü" is the bytes C3 BC. Read as two characters and encoded again, they become C3 83
  // and C2 BC. The literal is split before "e" and "b" because both are hex digits and would
  // otherwise extend the escape.
  EXPECT_TRUE(
      plain.Contains("Gr\xC3\x83\xC2\xBC\xC3\x83\xC2\x9F"
                     "e/\xC3\x83\xC2\xA4"
                     "b.zip"));
}

TEST_F(KFileCacheListTest, ACallersSetIsFilledAndKeptCurrent) {
  WriteFile(ListFile(), "a\nb\n");
  const auto set = std::make_shared<KFileCacheList::Set>(KFileCacheList::Set{"mine"});
  KFileCacheList list(ListPath(), set, false);
  EXPECT_EQ(*set, (KFileCacheList::Set{"mine", "a", "b"}));
  // Duplicates are judged by the shared set, so the caller's own entry blocks an Add although the
  // file lacks it. The count of 4 below includes it too.
  EXPECT_FALSE(list.Add("mine"));
  EXPECT_TRUE(list.Add("c"));
  EXPECT_TRUE(set->contains("c"));
  EXPECT_EQ(list.Count(), 4);
  // "mine" was never written: it came from the caller.
  EXPECT_EQ(ReadFile(ListFile()), "a\nb\nc\n");
}

TEST_F(KFileCacheListTest, WithoutAnOpenFileNothingIsAddedOrWritten) {
  fs::create_directories(Folder() / "outside");
  // The last line is incomplete on purpose: opening this file would cut it, so the unchanged
  // content checked after the loop shows that no refused path was opened.
  WriteFile(Folder() / "outside/list.txt", "a\npartial");
  fs::create_directory_symlink(Folder() / "outside", Persistent() / "leak");
  // Three ways out of the folder: climbing with "..", an absolute path, and a link that lies
  // inside but points outside.
  const std::vector<std::string> refused = {
      "../outside/list.txt",
      (Folder() / "outside/list.txt").string(),
      "leak/list.txt",
  };
  for (const std::string& path : refused) {
    SCOPED_TRACE(path);
    log_.Clear();
    KFileCacheList list(path, false);
    EXPECT_EQ(log_.Errors().size(), 1u);
    EXPECT_FALSE(list.Add("b"));
    EXPECT_EQ(log_.Errors().size(), 2u);
    EXPECT_EQ(list.Count(), 0);
  }
  EXPECT_EQ(ReadFile(Folder() / "outside/list.txt"), "a\npartial");

  KFileCacheList list(ListPath(), false);
  EXPECT_TRUE(list.Add("a"));
  list.Dispose();
  log_.Clear();
  EXPECT_FALSE(list.Add("b"));
  EXPECT_EQ(log_.Errors().size(), 1u);
  // Disposing closes the file but keeps the entries for lookups. The Flush and second Dispose that
  // follow must leave the file unchanged.
  EXPECT_TRUE(list.Contains("a"));
  list.Flush();
  list.Dispose();
  EXPECT_EQ(ReadFile(ListFile()), "a\n");
}

}  // namespace
