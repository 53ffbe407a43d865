#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "core/helper/Helper.h"
#include "platform/engine/app/Application.h"
#include "support/LogCapture.h"
#include "support/PlayerFixture.h"
#include "support/ScopedSettings.h"

namespace {

namespace fs = std::filesystem;
using orvessa::Helper;

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteFile(const fs::path& path, const std::string& content) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << content;
}

class HelperFiles : public testing_support::PlayerFixture {
 protected:
  static fs::path Persistent() { return engine::Application::PersistentDataPath(); }

  testing_support::ScopedValue<std::string> appDataPath_{Helper::AppDataPath, ""};
  testing_support::LogCapture log_;
};

TEST_F(HelperFiles, SaveTextWritesTheEncodingAndMakesTheFolder) {
  struct Case {
    const char* name;
    std::string text;
    bool utf8;
    std::string bytes;
  } cases[] = {
      {"UTF-8 with a byte-order mark", "h\xC3\xA9llo \xF0\x9F\x98\x80", true,
       "\xEF\xBB\xBFh\xC3\xA9llo \xF0\x9F\x98\x80"},
      {"ASCII: one '?' per other character", "h\xC3\xA9llo \xF0\x9F\x98\x80", false, "h?llo ?"},
      {"empty UTF-8 text is the mark alone", "", true, "\xEF\xBB\xBF"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path path = Persistent() / "new" / "deeper" / "out.txt";
    fs::remove_all(Persistent() / "new");
    ASSERT_TRUE(Helper::SaveText(path.string(), c.text, c.utf8));
    EXPECT_EQ(ReadFile(path), c.bytes);
  }
  // A relative path is below the persistent folder, and a second write replaces the file.
  ASSERT_TRUE(Helper::SaveText("rel/a.txt", "first, longer text", false));
  ASSERT_TRUE(Helper::SaveText("rel/a.txt", "second", false));
  EXPECT_EQ(ReadFile(Persistent() / "rel" / "a.txt"), "second");
  EXPECT_TRUE(log_.Errors().empty());
}

TEST_F(HelperFiles, LoadTextSkipsTheMarkAndReportsAMissingFile) {
  WriteFile(Persistent() / "marked.txt",
            "\xEF\xBB\xBF"
            "caf\xC3\xA9");
  WriteFile(Persistent() / "broken.txt",
            "a\xFF"
            "b");
  EXPECT_EQ(Helper::LoadText((Persistent() / "marked.txt").string()), "caf\xC3\xA9");
  EXPECT_EQ(Helper::LoadText("marked.txt"), "caf\xC3\xA9");
  EXPECT_EQ(Helper::LoadText("broken.txt"),
            "a\xEF\xBF\xBD"
            "b");
  EXPECT_TRUE(log_.Errors().empty());

  EXPECT_EQ(Helper::LoadText("missing.txt"), "");
  ASSERT_EQ(log_.Errors().size(), 1u);
  EXPECT_NE(log_.Errors()[0].find("Helper.LoadText failed:"), std::string::npos);
}

TEST_F(HelperFiles, SaveTextAndLoadTextRoundTrip) {
  const std::string text = "line 1\nzwei \xC3\xBC\n";
  ASSERT_TRUE(Helper::SaveText("round.txt", text, true));
  EXPECT_EQ(Helper::LoadText("round.txt"), text);
}

TEST_F(HelperFiles, CopyFileCopiesOverwritesOrSkipsAMissingSource) {
  WriteFile(Persistent() / "src.txt", "payload");
  // No source: true, and nothing made.
  EXPECT_TRUE(Helper::CopyFile("absent.txt", "made/absent.txt"));
  EXPECT_FALSE(fs::exists(Persistent() / "made"));
  // A destination in a new folder.
  EXPECT_TRUE(Helper::CopyFile("src.txt", "made/copy.txt"));
  EXPECT_EQ(ReadFile(Persistent() / "made" / "copy.txt"), "payload");
  // An existing destination is overwritten.
  WriteFile(Persistent() / "src.txt", "new");
  EXPECT_TRUE(Helper::CopyFile((Persistent() / "src.txt").string(),
                               (Persistent() / "made" / "copy.txt").string()));
  EXPECT_EQ(ReadFile(Persistent() / "made" / "copy.txt"), "new");
  // A folder as the source cannot be copied.
  fs::create_directories(Persistent() / "folder");
  EXPECT_FALSE(Helper::CopyFile("folder", "made/folder.txt"));
  ASSERT_EQ(log_.Errors().size(), 1u);
  EXPECT_NE(log_.Errors()[0].find("Helper.CopyFile failed:"), std::string::npos);
}

TEST_F(HelperFiles, PathsOutsideTheAllowedFoldersAreRefused) {
  const fs::path outside = Folder() / "elsewhere" / "x.txt";
  WriteFile(outside, "secret");
  WriteFile(Persistent() / "inside.txt", "inside");
  fs::create_symlink(Folder() / "elsewhere", Persistent() / "link");
  const std::string paths[] = {
      "../elsewhere/x.txt", outside.string(), "a\\b.txt", "C:x.txt", "link/x.txt", ""};
  for (const std::string& path : paths) {
    SCOPED_TRACE(path);
    log_.Clear();
    EXPECT_FALSE(Helper::SaveText(path, "overwritten", true));
    EXPECT_EQ(Helper::LoadText(path), "");
    EXPECT_FALSE(Helper::CopyFile("inside.txt", path));
    EXPECT_FALSE(Helper::CopyFile(path, "copied.txt"));
    EXPECT_EQ(log_.Errors().size(), 4u);
  }
  EXPECT_EQ(ReadFile(outside), "secret");
  EXPECT_FALSE(fs::exists(Persistent() / "copied.txt"));
}

TEST_F(HelperFiles, TheApplicationDataFolderFollowsThePlatformAndTakesTheDumps) {
  // Until it is set, dumps go to the persistent folder; once set, the helpers may write there.
  Helper::AppDataPath.clear();
  EXPECT_EQ(Helper::DumpFolder(), engine::Application::PersistentDataPath());
  const fs::path dumps = Folder() / "dumps";
  fs::create_directories(dumps);
  EXPECT_FALSE(Helper::SaveText((dumps / "d.txt").string(), "x", false));
  Helper::AppDataPath = dumps.string();
  EXPECT_TRUE(Helper::SaveText((dumps / "d.txt").string(), "x", false));
  EXPECT_EQ(ReadFile(dumps / "d.txt"), "x");
  struct Case {
    const char* name;
    engine::PlatformKind platform;
    std::string data;
    std::string expected;  // empty: the persistent folder
  } cases[] = {
      {"Windows player: above the data folder", engine::PlatformKind::WindowsPlayer,
       "/game/App_Data", "/game"},
      {"Windows editor, backslashes", engine::PlatformKind::WindowsEditor, "C:\\Work\\Assets\\",
       "C:/Work"},
      {"Linux player: the persistent folder", engine::PlatformKind::LinuxPlayer, "/game/data", ""},
      {"Android: the persistent folder", engine::PlatformKind::Android, "/data/app/base.apk", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::ApplicationSettings settings;
    settings.platform = c.platform;
    settings.dataPath = c.data;
    settings.persistentDataPath = (Folder() / "persistent").string();
    engine::Application::Configure(settings);
    Helper::InitAppDataPath();
    EXPECT_EQ(Helper::AppDataPath, c.expected.empty() ? settings.persistentDataPath : c.expected);
    EXPECT_EQ(Helper::DumpFolder(), Helper::AppDataPath);
  }
}

}  // namespace
