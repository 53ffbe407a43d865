#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "AssetTestFiles.h"
#include "platform/engine/assets/AssetPaths.h"
#include "support/TempDir.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Names that become one segment of an asset path pass only as letters, digits, '_' and '-'.
TEST(AssetPathGuard, PlainNamesAreLettersDigitsUnderscoresAndDashes) {
  struct Case {
    std::string name;
    bool plain;
  };
  const std::vector<Case> cases = {
      {"en", true},
      {"zh-CN", true},
      {"pt_BR", true},
      {std::string(64, 'a'), true},
      {std::string(65, 'a'), false},
      {"", false},
      {"..", false},
      {"../x", false},
      {"en/../../secret", false},
      {"en.txt", false},
      {"a\\b", false},
      {"C:x", false},
      {"en ", false},
      {std::string("en\0x", 4), false},
      {"fr\n", false},
      {"\xc3\xa9", false},  // a letter outside ASCII
  };
  for (const Case& c : cases) {
    EXPECT_EQ(asset_paths::IsPlainName(c.name), c.plain) << c.name;
  }
}

// The one guard of relative paths, and its stricter form for the names written into
// archives and bundles.
TEST(AssetPathGuard, RelativePathsThatCouldLeaveTheirRootAreRefused) {
  struct Case {
    std::string path;
    bool safe;
    bool canonical;
  };
  const std::vector<Case> cases = {
      {"ui/login.bytes", true, true},
      {"Lua/Init.lua", true, true},
      {"v1..2/a..b.txt", true, true},  // dots inside a name are no way out
      {".hidden/x", true, true},
      {"a//b", true, false},  // the same file as "a/b", but not one spelling
      {"./a", true, false},
      {"a/", true, false},
      {"", false, false},
      {"..", false, false},
      {"../x", false, false},
      {"a/../../x", false, false},
      {"a/..", false, false},
      {"/etc/passwd", false, false},
      {"\\x", false, false},
      {"a\\b", false, false},
      {"a\\..\\..\\x", false, false},
      {"C:/x", false, false},
      {"C:x", false, false},
      {"a/b:c", false, false},
      {std::string("a\0/../x", 7), false, false},
      {std::string("a.txt\0", 6), false, false},
  };
  for (const Case& item : cases) {
    EXPECT_EQ(asset_paths::IsSafeRelativePath(item.path), item.safe) << item.path;
    EXPECT_EQ(asset_paths::IsCanonicalRelativePath(item.path), item.canonical) << item.path;
  }
}

TEST(AssetPathGuard, ARefusedPathWritesOneLineNamingTheOperation) {
  asset_test::LogCapture log;
  EXPECT_TRUE(asset_paths::CheckRelativePath("a/b", "Test.Read"));
  EXPECT_EQ(log.Count(), 0u);
  EXPECT_FALSE(asset_paths::CheckRelativePath(std::string("a\0b", 3), "Test.Read"));
  ASSERT_EQ(log.Errors().size(), 1u);
  EXPECT_NE(log.Errors()[0].find("Test.Read: refused the path 'a\\0b'"), std::string::npos)
      << log.Errors()[0];
}

// Full paths are accepted only when, made absolute and normalised, they lie inside a root;
// the files outside exist, so a guard that let the path through would reach them.
TEST(AssetPathGuard, FullPathsMustLieInsideAnAllowedRoot) {
  testing_support::TempDir temp;
  const fs::path root = temp.Path() / "persistent";
  const fs::path other = temp.Path() / "streaming";
  asset_test::WriteFile(root / "save/a.txt", std::string("in"));
  asset_test::WriteFile(other / "b.txt", std::string("in"));
  asset_test::WriteFile(temp.Path() / "secret.txt", std::string("out"));
  asset_test::WriteFile(temp.Path() / "persistent-evil/x.txt", std::string("out"));
  fs::create_symlink(temp.Path(), root / "escape");
  const std::vector<std::string> roots = {"", (root / "").string(), other.string()};

  struct Case {
    std::string path;
    bool inside;
  };
  const std::vector<Case> cases = {
      {(root / "save/a.txt").string(), true},
      {(root / "save/../save/a.txt").string(), true},
      {(root / "not-yet-written.txt").string(), true},
      {root.string(), true},
      {(other / "b.txt").string(), true},
      {(root / "../secret.txt").string(), false},
      {(root / "save/../../secret.txt").string(), false},
      {(temp.Path() / "persistent-evil/x.txt").string(), false},  // a name that starts alike
      {(root / "escape/secret.txt").string(), false},             // a link out of the root
      {(temp.Path() / "secret.txt").string(), false},
      {"/etc/passwd", false},
      {(root / "save/a.txt").string() + std::string("\0", 1), false},
      {"", false},
  };
  for (const Case& item : cases) {
    EXPECT_EQ(asset_paths::IsInsideRoots(item.path, roots), item.inside) << item.path;
  }
  asset_test::LogCapture log;
  EXPECT_FALSE(asset_paths::CheckInsideRoots("/etc/passwd", roots, "Test.Open"));
  EXPECT_EQ(log.CountContaining("Test.Open: refused the path '/etc/passwd'"), 1);
}

}  // namespace
}  // namespace engine
