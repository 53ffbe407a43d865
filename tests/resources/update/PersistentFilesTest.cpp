#include "resources/update/PersistentFiles.h"

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/PlayerFixture.h"

namespace {

namespace fs = std::filesystem;
using orvessa::persistent_files::Confine;

class PersistentFilesTest : public testing_support::PlayerFixture {
 protected:
  PersistentFilesTest() {
    fs::create_directories(Persistent() / "update");
    fs::create_directories(Folder() / "outside");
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
    EXPECT_EQ(confined.value_or(""), c.confined);
    EXPECT_EQ(log_.Errors().size(), c.confined.empty() ? 1u : 0u);
  }
}

}  // namespace
