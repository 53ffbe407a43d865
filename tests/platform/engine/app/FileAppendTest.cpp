/*
 * Checks AppendToFile through the AppendResult it returns, which carries the number of bytes
 * written and an error text, and through the bytes found on disk afterwards. One test covers
 * ordinary appends and a missing folder, the other a write cut short by a file size limit.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/engine/app/FileAppend.h"
#include "support/FileSizeLimit.h"
#include "support/TempDir.h"

namespace engine {
namespace {

std::string ReadAll(const std::filesystem::path& path) {
  std::ifstream stream(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
}

TEST(FileAppend, AppendsAndMakesTheFile) {
  testing_support::TempDir folder;
  const std::string path = (folder.Path() / "out.txt").string();
  const AppendResult first = AppendToFile(path, "one\n");
  // Complete takes the number of bytes the caller meant to write; "one\n" is 4.
  EXPECT_TRUE(first.Complete(4)) << first.error;
  EXPECT_TRUE(AppendToFile(path, "two\n").Complete(4));
  EXPECT_EQ(ReadAll(path), "one\ntwo\n");
  EXPECT_TRUE(AppendToFile(path, "").Complete(0));

  // The file is created when missing, but its folder "no" is not, so the append fails with nothing
  // written.
  const AppendResult missing = AppendToFile((folder.Path() / "no" / "out.txt").string(), "x");
  EXPECT_EQ(missing.written, 0u);
  EXPECT_FALSE(missing.error.empty());
}

// A write that the system stops half-way reports how far it got, so exactly the rest can be
// written later.
TEST(FileAppend, AStoppedWriteTellsHowManyBytesWentOut) {
  testing_support::TempDir folder;
  const std::string path = (folder.Path() / "out.txt").string();
  ASSERT_TRUE(AppendToFile(path, std::string(100, 'a')).Complete(100));
  AppendResult partial;
  AppendResult none;
  {
    // The file already holds 100 bytes, so a limit of 150 leaves room for 50 of the 100 'b's. The
    // next append starts at the limit and writes 0. The block ends the limit before the file is
    // read back.
    testing_support::FileSizeLimit limit(150);
    ASSERT_TRUE(limit.Applied());
    partial = AppendToFile(path, std::string(100, 'b'));
    none = AppendToFile(path, "c");
  }
  EXPECT_EQ(partial.written, 50u);
  EXPECT_FALSE(partial.error.empty());
  EXPECT_FALSE(partial.Complete(100));
  EXPECT_EQ(none.written, 0u);
  EXPECT_FALSE(none.error.empty());
  EXPECT_EQ(ReadAll(path), std::string(100, 'a') + std::string(50, 'b'));
}

}  // namespace
}  // namespace engine
