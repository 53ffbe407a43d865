/*
 * Checks WriteFileAtomically against real files in a temporary folder. The successful cases look
 * at two things: the target holds exactly the new bytes, and the temporary beside it is gone. The
 * failing cases put an obstacle in the way, take a Snapshot of the folder, try the write and
 * require an identical Snapshot afterwards. The AtomicWriteError filled in by a failed call must
 * tell the step that failed, the temporary's path and a reason.
 */
#include "platform/engine/app/AtomicFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <string>

#include "support/TempDir.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using Step = AtomicWriteError::Step;

// Binary mode keeps the bytes as they are on disk. A file that cannot be opened reads as an empty
// string.
std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteFile(const fs::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

class AtomicFile : public testing::Test {
 protected:
  fs::path Target() const { return temp_.Path() / "settings.json"; }
  fs::path Temporary() const { return AtomicWriteTemporary(Target()); }

  testing_support::TempDir temp_;
};

TEST_F(AtomicFile, TheTemporaryLiesBesideTheTarget) {
  EXPECT_EQ(Temporary(), temp_.Path() / "settings.json.tmp");
}

TEST_F(AtomicFile, ReplacesTheFileWithTheWholeNewContent) {
  WriteFile(Target(), "old content that is longer than the new one");
  // Every byte value, and more than one write call is likely to take.
  std::string bytes;
  // 3 << 20 is 3145728 bytes, so the values 0 to 255 run through 12288 times, including NUL and
  // line-end bytes.
  for (int i = 0; i < 3 << 20; ++i) bytes += static_cast<char>(i % 256);

  AtomicWriteError error;
  ASSERT_TRUE(WriteFileAtomically(Target(), bytes, error)) << error.reason;
  EXPECT_EQ(ReadFile(Target()), bytes);
  // symlink_status looks at the name itself, so even a dangling link left there would count as
  // existing.
  EXPECT_FALSE(fs::exists(fs::symlink_status(Temporary())));
}

TEST_F(AtomicFile, MakesAFileThatWasNotThere) {
  AtomicWriteError error;
  ASSERT_TRUE(WriteFileAtomically(Target(), "first", error)) << error.reason;
  EXPECT_EQ(ReadFile(Target()), "first");
  ASSERT_TRUE(WriteFileAtomically(Target(), "", error)) << error.reason;
  EXPECT_EQ(ReadFile(Target()), "");
}

TEST_F(AtomicFile, ATemporaryLeftByAnInterruptedWriteIsTakenOver) {
  WriteFile(Target(), "old");
  // A plain file under the temporary's name does not block the write, unlike the folder and the
  // link in the failure cases below.
  WriteFile(Temporary(), "half of an earlier wri");

  AtomicWriteError error;
  ASSERT_TRUE(WriteFileAtomically(Target(), "new", error)) << error.reason;
  EXPECT_EQ(ReadFile(Target()), "new");
  EXPECT_FALSE(fs::exists(fs::symlink_status(Temporary())));
}

// Every entry below the folder with what it holds: a file's bytes, a link's target, a folder's
// mark. Links are not followed.
std::map<std::string, std::string> Snapshot(const fs::path& folder) {
  std::map<std::string, std::string> entries;
  // The iteration order is unspecified; the map sorts by relative name, so two snapshots of the
  // same tree compare equal.
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
    const std::string name = fs::relative(entry.path(), folder).generic_string();
    // Must come before the folder check, because is_directory follows links and would report a
    // link to a folder as a folder.
    if (entry.is_symlink()) {
      entries[name] = "link to " + fs::read_symlink(entry.path()).string();
    } else if (entry.is_directory()) {
      entries[name] = "folder";
    } else {
      entries[name] = "file " + ReadFile(entry.path());
    }
  }
  return entries;
}

// Something in the way of the write, set up around a target that already holds "old".
struct FailureCase {
  const char* name;
  std::function<void(const fs::path& target, const fs::path& temporary)> obstruct;
  Step failedStep;
};

TEST_F(AtomicFile, AFailedWriteChangesNothingOnTheDisk) {
  // In the first case the temporary can be written and just the final replace fails, so the equal
  // snapshots also prove that the temporary was removed again. In the link case the snapshot holds
  // the bytes of "other", which would show a write that went through the link.
  const FailureCase cases[] = {
      {"the target's name is a folder with files",
       [](const fs::path& target, const fs::path&) {
         fs::remove(target);
         fs::create_directories(target);
         WriteFile(target / "inside", "kept");
       },
       Step::Replace},
      {"the temporary's name is a folder",
       [](const fs::path&, const fs::path& temporary) { fs::create_directories(temporary); },
       Step::WriteTemporary},
      {"the temporary's name is a link to another file",
       [](const fs::path& target, const fs::path& temporary) {
         WriteFile(target.parent_path() / "other", "other");
         fs::create_symlink(target.parent_path() / "other", temporary);
       },
       Step::WriteTemporary},
  };
  for (const FailureCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A new folder per case keeps one obstacle from reaching the next case.
    testing_support::TempDir temp;
    const fs::path target = temp.Path() / "settings.json";
    WriteFile(target, "old");
    c.obstruct(target, AtomicWriteTemporary(target));
    // Taken after obstruct, so the obstacle itself belongs to the state that has to survive.
    const auto before = Snapshot(temp.Path());

    AtomicWriteError error;
    EXPECT_FALSE(WriteFileAtomically(target, "new", error));
    EXPECT_EQ(error.step, c.failedStep);
    EXPECT_EQ(error.temporary, AtomicWriteTemporary(target));
    EXPECT_FALSE(error.reason.empty());
    EXPECT_EQ(Snapshot(temp.Path()), before);
  }
}

TEST_F(AtomicFile, AMissingFolderIsNotMade) {
  const fs::path target = temp_.Path() / "missing" / "settings.json";
  AtomicWriteError error;
  EXPECT_FALSE(WriteFileAtomically(target, "new", error));
  // The temporary would lie in the same missing folder, so the first step already fails.
  EXPECT_EQ(error.step, Step::WriteTemporary);
  EXPECT_FALSE(fs::exists(target.parent_path()));
}

}  // namespace
}  // namespace engine
