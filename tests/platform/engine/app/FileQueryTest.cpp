/*
 * Builds a small folder with a file, a folder, a working link and a dangling link, then asks
 * IsRegularFile about each of them and about paths that name nothing.
 */
#include "platform/engine/app/FileQuery.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "support/TempDir.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

TEST(FileQuery, OnlyARegularFileOrALinkToOneCounts) {
  testing_support::TempDir temp;
  const fs::path file = temp.Path() / "bundle.bytes";
  std::ofstream(file) << "data";
  fs::create_directories(temp.Path() / "folder");
  fs::create_symlink(file, temp.Path() / "link");
  // "gone" is never created, so this link leads nowhere.
  fs::create_symlink(temp.Path() / "gone", temp.Path() / "dangling");

  struct Case {
    std::string path;
    bool expected;
  };
  // Cut at the NUL, this would name the existing file; the expected false shows that the whole
  // string counts.
  const std::string withNul = file.string() + std::string(1, '\0') + "tail";
  // "bundle.bytes/inner" treats a file as a folder. Like the empty path, it has to answer false.
  for (const Case& item : {Case{file.string(), true}, Case{(temp.Path() / "link").string(), true},
                           Case{(temp.Path() / "folder").string(), false},
                           Case{(temp.Path() / "missing").string(), false},
                           Case{(temp.Path() / "dangling").string(), false},
                           Case{(temp.Path() / "bundle.bytes/inner").string(), false},
                           Case{withNul, false}, Case{"", false}}) {
    EXPECT_EQ(IsRegularFile(item.path), item.expected) << item.path;
  }
}

}  // namespace
}  // namespace engine
