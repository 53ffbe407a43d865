/*
 * Tests how PackageReader finds files by relative path in a package root and in expansion
 * archives, with ordinary folders standing in for both. The fixture installs the folders before
 * each test and uninstalls them after, since the reader's state is static and the first test
 * depends on nothing being installed. The tests cover the order of lookup, opening bundles at once
 * or on a pump of the queue, and the refusal of paths that leave the root.
 */
#include "platform/engine/app/PackageReader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/engine/assets/AssetBundle.h"
#include "platform/engine/assets/PackedBundles.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// The packed "game" bundles stand for the package's asset root; an expansion archive's folder
// holds one more file and a second copy of a package file.
class PackageReaderFolders : public PackedBundles {
 protected:
  void SetUp() override {
    // Ends at the folder that contains "Windows", because the tests ask for paths such as
    // "Windows/sound".
    packageRoot_ = BundleFile("").parent_path().parent_path();
    asset_test::WriteFile(expansion_.Path() / "extra/only-here.txt", std::string("expansion"));
    // Same relative path as a packaged bundle but other bytes, so the content read back tells
    // which source answered.
    asset_test::WriteFile(expansion_.Path() / "Windows/sound", std::string("shadowed"));
    // The first half of the pair is the archive name that TryGet reports, the second is the folder
    // its files are read from.
    PackageReader::InstallFoldersForTesting(packageRoot_.string(),
                                            {{"/data/main.obb", expansion_.Path().string()}});
  }
  void TearDown() override { PackageReader::UninstallForTesting(); }

  fs::path packageRoot_;
  testing_support::TempDir expansion_;
};

TEST(PackageReader, HeadlessWithoutTheHookItIsOffAndFindsNothing) {
  EXPECT_FALSE(PackageReader::IsEnabled());
  // A leftover value shows that a failed TryGet clears the out parameter.
  std::string archive = "stale";
  EXPECT_FALSE(PackageReader::Exists("Windows/sound"));
  EXPECT_FALSE(PackageReader::TryGet("Windows/sound", archive));
  EXPECT_EQ(archive, "");
  EXPECT_FALSE(PackageReader::ReadAllBytes("Windows/sound").has_value());
  EXPECT_FALSE(PackageReader::Locate("Windows/sound").has_value());
}

TEST_F(PackageReaderFolders, AnswersFromThePackageFirstThenTheExpansionArchives) {
  ASSERT_TRUE(PackageReader::IsEnabled());
  struct Case {
    const char* path;
    bool held;
    const char* archive;
  };
  // The archive is empty for a file in the package as well as for one not found, so the held flag
  // is needed to tell these apart.
  const std::vector<Case> cases = {
      {"Windows/sound", true, ""},  // in both: the package wins
      {"Windows/ui/login", true, ""}, {"extra/only-here.txt", true, "/data/main.obb"},
      {"Windows/none", false, ""},    {"Windows", false, ""},  // a folder is not a file
  };
  for (const Case& item : cases) {
    std::string archive = "stale";
    EXPECT_EQ(PackageReader::Exists(item.path), item.held) << item.path;
    EXPECT_EQ(PackageReader::TryGet(item.path, archive), item.held) << item.path;
    EXPECT_EQ(archive, item.archive) << item.path;
    EXPECT_EQ(PackageReader::Locate(item.path).has_value(), item.held) << item.path;
  }
  // If the expansion came first, this would read "shadowed".
  EXPECT_EQ(PackageReader::ReadAllBytes("Windows/sound"),
            asset_test::ReadFile(BundleFile("sound")));
  const auto extra = PackageReader::ReadAllBytes("extra/only-here.txt");
  ASSERT_TRUE(extra.has_value());
  EXPECT_EQ(std::string(extra->begin(), extra->end()), "expansion");
}

TEST_F(PackageReaderFolders, OpensBundlesNowAndOnALaterFrame) {
  AssetBundle* login = PackageReader::LoadBundle("Windows/ui/login");
  ASSERT_NE(login, nullptr);
  // The bundle's name is its path without the leading "Windows/".
  EXPECT_EQ(login->GetName(), "ui/login");

  auto request = PackageReader::LoadBundleAsync("Windows/common");
  asset_test::LogCapture log;
  auto missing = PackageReader::LoadBundleAsync("Windows/none");
  // Neither request finishes inside the call, not even the one for a bundle that does not exist. A
  // single Pump then completes both, so a caller sees the same timing for success and failure.
  EXPECT_FALSE(request->IsDone());
  EXPECT_FALSE(missing->IsDone());
  queue_.Pump();
  ASSERT_TRUE(request->IsDone());
  ASSERT_NE(request->Bundle(), nullptr);
  EXPECT_EQ(request->Bundle()->GetName(), "common");
  EXPECT_TRUE(missing->IsDone());
  // A missing bundle ends as a finished request with a null Bundle and one log line, so IsDone
  // alone does not mean success.
  EXPECT_EQ(missing->Bundle(), nullptr);
  EXPECT_EQ(log.CountContaining("the package holds no 'Windows/none'"), 1);
}

// Paths that would climb out of the package's asset root are refused with a line naming the
// operation, even when the file they point at exists.
TEST_F(PackageReaderFolders, PathsLeavingTheRootAreRefusedBeforeAnyFileIsAsked) {
  // The file really exists one level above the root, so a negative answer cannot come from its
  // absence.
  asset_test::WriteFile(packageRoot_.parent_path() / "outside.txt", std::string("secret"));
  // The explicit length 18 keeps the text behind the NUL: 13 characters for "Windows/sound", 1 for
  // the NUL and 4 for ".txt". Without it the string would end at "Windows/sound", a valid path.
  // The other entries cover climbing at the start and in the middle, an absolute path, a
  // backslash, a drive prefix and an empty path.
  const std::vector<std::string> unsafe = {
      "../outside.txt",
      "Windows/../../outside.txt",
      (packageRoot_.parent_path() / "outside.txt").string(),
      "Windows\\sound",
      "C:outside.txt",
      std::string("Windows/sound\0.txt", 18),
      "",
  };
  for (const std::string& path : unsafe) {
    asset_test::LogCapture log;
    std::string archive;
    EXPECT_FALSE(PackageReader::Exists(path)) << path;
    EXPECT_FALSE(PackageReader::TryGet(path, archive)) << path;
    EXPECT_FALSE(PackageReader::ReadAllBytes(path).has_value()) << path;
    EXPECT_FALSE(PackageReader::Locate(path).has_value()) << path;
    // Four operations were asked and each logs its own refusal, so a path refused by just three of
    // them would fail here.
    EXPECT_EQ(log.CountContaining("refused the path"), 4) << path;
    EXPECT_TRUE(log.Contains("PackageReader.ReadAllBytes")) << path;
  }
}

}  // namespace
}  // namespace engine
