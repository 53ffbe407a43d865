/*
 * Pins down which paths Confine admits, the form it returns them in and how it logs a refusal.
 * Tables of relative, absolute, dotted, backslashed and linked paths are run through it, first
 * without an access and then with each of the three. An admitted path logs nothing and a refused
 * one logs one error, so the log is cleared before each call to tie the count to it.
 */
#include "resources/update/PersistentFiles.h"

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/PlayerFixture.h"

namespace {

namespace fs = std::filesystem;
using orvessa::persistent_files::Access;
using orvessa::persistent_files::Confine;

class PersistentFilesTest : public testing_support::PlayerFixture {
 protected:
  PersistentFilesTest() {
    fs::create_directories(Persistent() / "update");
    fs::create_directories(Folder() / "outside");
    // By its text "leak/x" lies inside the folder; only following the link shows that it leads
    // out.
    fs::create_directory_symlink(Folder() / "outside", Persistent() / "leak");
  }
  fs::path Persistent() const { return Folder() / "persistent"; }
};

TEST_F(PersistentFilesTest, PathsInsideThePersistentFolderAreTakenAndOthersRefused) {
  const std::string inside = (Persistent() / "update/a.zip").string();
  struct Case {
    std::string path;
    std::string confined;  // empty: refused
  };
  // Relative paths come back absolute, and the target need not exist, as "update/new" shows. In
  // "update/../../outside/x" the first ".." only cancels "update" and the second one leaves the
  // folder. A backslash is refused even without any "..", as in "update\\x".
  const std::vector<Case> cases = {
      {"update/a.zip", inside},
      {"update/new/b.txt", (Persistent() / "update/new/b.txt").string()},
      {inside, inside},
      {Persistent().string(), Persistent().string()},
      {"../outside/x", ""},
      {"update/../../outside/x", ""},
      {(Persistent() / "../outside/x").string(), ""},
      {(Folder() / "outside/x").string(), ""},
      {"/etc/passwd", ""},
      {"C:/game/x", ""},
      {"update\\..\\..\\x", ""},
      {(Persistent() / "update\\x").string(), ""},
      {"leak/x", ""},
      {(Persistent() / "leak/x").string(), ""},
      {"", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    log_.Clear();
    const std::optional<std::string> confined = Confine(c.path, "Test");
    // A refusal turns into the empty string here, which is the table's mark for it.
    EXPECT_EQ(confined.value_or(""), c.confined);
    EXPECT_EQ(log_.Errors().size(), c.confined.empty() ? 1u : 0u);
  }
}

// The three accesses of the one rule: a read may reach the shipped folders as well, a write
// only the persistent folder, and a deletion or move never the persistent folder itself.
TEST_F(PersistentFilesTest, EachAccessAdmitsItsOwnFolders) {
  fs::create_directories(Folder() / "streaming/Bundles");
  fs::create_directories(Folder() / "data");
  // A link inside the folder that leads back to the folder itself, so a removal must be judged by
  // where the path ends and not by its text.
  fs::create_directory_symlink(Persistent(), Persistent() / "update/self");
  const std::string shipped = (Folder() / "streaming/Bundles/a.bytes").string();
  const std::string data = (Folder() / "data/config.txt").string();
  const std::string root = Persistent().string();
  struct Case {
    std::string path;
    bool read, write, remove;
  };
  // The root appears in several spellings, from a trailing slash to "update/..", and none of them
  // may be removed. "update/." names the subfolder and may be. The shipped file can be read by its
  // absolute path, but the same file reached with ".." is refused even for reading.
  const std::vector<Case> cases = {
      {"update/a.zip", true, true, true},
      {(Persistent() / "update").string(), true, true, true},
      {shipped, true, false, false},
      {data, true, false, false},
      {root, true, true, false},
      {root + "/", true, true, false},
      {".", true, true, false},
      {"./", true, true, false},
      {"update/self", true, true, false},
      {(Persistent() / "update/..").string(), true, true, false},
      {"update/.", true, true, true},
      {(Folder() / "outside/x").string(), false, false, false},
      {"leak/x", false, false, false},
      {"../streaming/Bundles/a.bytes", false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    const struct {
      Access access;
      bool admitted;
    } accesses[] = {{Access::Read, c.read}, {Access::Write, c.write}, {Access::Remove, c.remove}};
    for (const auto& a : accesses) {
      SCOPED_TRACE(static_cast<int>(a.access));
      log_.Clear();
      EXPECT_EQ(Confine(c.path, a.access, "Test").has_value(), a.admitted);
      EXPECT_EQ(log_.Errors().size(), a.admitted ? 0u : 1u);
    }
  }
  log_.Clear();
  EXPECT_FALSE(Confine(".", Access::Remove, "DeleteDir"));
  ASSERT_EQ(log_.Errors().size(), 1u);
  // The message names the caller, quotes the path as it was given and states the reason.
  EXPECT_NE(log_.Errors()[0].find("DeleteDir: refused the path '.': it is the persistent data "
                                  "folder itself"),
            std::string::npos)
      << log_.Errors()[0];
}

}  // namespace
