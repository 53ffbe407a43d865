/*
 * Exercises the process-wide Application state: platform names and flags, folders, the main-thread
 * mark, the quit handshake and the last opened address. A test typically fills an
 * ApplicationSettings, hands it to Configure and reads the result back through the static getters.
 * As that state is shared by the whole program, the common fixture resets it on both sides of each
 * test; the suite names further down are aliases of that one fixture.
 */
#include "platform/engine/app/Application.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "platform/engine/app/PlatformKind.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

class AppTest : public testing::Test {
 protected:
  void SetUp() override { Application::Reset(); }
  void TearDown() override { Application::Reset(); }
  // GoogleTest builds a new fixture object for each test, so the exact line counts checked below
  // start from a fresh capture.
  testing_support::LogCapture log_;
};

struct PlatformRow {
  PlatformKind kind;
  const char* name;
  bool editor;
  bool mobile;
};

const PlatformRow PlatformRows[] = {
    {PlatformKind::WindowsPlayer, "WindowsPlayer", false, false},
    {PlatformKind::WindowsEditor, "WindowsEditor", true, false},
    {PlatformKind::OSXPlayer, "OSXPlayer", false, false},
    {PlatformKind::OSXEditor, "OSXEditor", true, false},
    {PlatformKind::LinuxPlayer, "LinuxPlayer", false, false},
    {PlatformKind::LinuxEditor, "LinuxEditor", true, false},
    {PlatformKind::IPhonePlayer, "IPhonePlayer", false, true},
    {PlatformKind::Android, "Android", false, true},
    {PlatformKind::WebGL, "WebGL", false, false},
};

using AppPlatform = AppTest;

TEST_F(AppPlatform, NamesAndPlatformFlagsOfEveryPlatform) {
  for (const PlatformRow& row : PlatformRows) {
    EXPECT_STREQ(PlatformKindName(row.kind), row.name);
    // The start value differs from every row but the last, so a parse that reports success without
    // writing its result is caught.
    PlatformKind parsed = PlatformKind::WebGL;
    ASSERT_TRUE(ParsePlatformKind(row.name, parsed)) << row.name;
    EXPECT_EQ(parsed, row.kind);

    ApplicationSettings settings;
    settings.platform = row.kind;
    Application::Configure(settings);
    EXPECT_EQ(Application::Platform(), row.kind);
    EXPECT_EQ(Application::IsEditor(), row.editor) << row.name;
    EXPECT_EQ(Application::IsMobilePlatform(), row.mobile) << row.name;
  }
}

TEST_F(AppPlatform, UnknownNamesAreRefused) {
  // Matching is exact: wrong case, a bare prefix such as "Windows" and a trailing space are all
  // refused. The preset value has to survive, which shows that a refused name leaves the output
  // untouched.
  for (const char* text : {"", "windowsplayer", "Windows", "Linux", "Android ", "iPhone"}) {
    PlatformKind parsed = PlatformKind::OSXEditor;
    EXPECT_FALSE(ParsePlatformKind(text, parsed)) << text;
    EXPECT_EQ(parsed, PlatformKind::OSXEditor);
  }
}

TEST_F(AppPlatform, DefaultsPresentTheDesktopPlayer) {
  EXPECT_EQ(Application::Platform(), PlatformKind::WindowsPlayer);
  EXPECT_FALSE(Application::IsEditor());
  EXPECT_TRUE(Application::IsPlaying());
  EXPECT_EQ(Application::SystemLanguage(), "English");
  EXPECT_EQ(Application::InternetReachability(), Application::ReachableViaLocalAreaNetwork);
  EXPECT_EQ(Application::TargetFrameRate(), -1);
}

TEST_F(AppPlatform, ReachabilityOutsideItsRangeIsLoggedAndIgnored) {
  Application::SetInternetReachability(1);
  Application::SetInternetReachability(3);
  Application::SetInternetReachability(-1);
  EXPECT_EQ(Application::InternetReachability(), 1);
  ApplicationSettings settings;
  // Configure treats a bad value differently from the setter. After 3 and -1 the earlier 1 stays,
  // but 7 in the settings gives 2 instead of keeping that 1. The three logged lines belong to 3,
  // -1 and 7.
  settings.internetReachability = 7;
  Application::Configure(settings);
  EXPECT_EQ(Application::InternetReachability(), 2);
  EXPECT_EQ(log_.CountContaining("reachability"), 3);
}

using AppFolders = AppTest;

TEST_F(AppFolders, PersistentAndCacheFoldersAreCreatedOnFirstUse) {
  testing_support::TempDir temp;
  ApplicationSettings settings;
  settings.dataPath = (temp.Path() / "data").generic_string();
  settings.persistentDataPath = (temp.Path() / "user" / "save").generic_string();
  settings.temporaryCachePath = (temp.Path() / "tmp" / "cache").generic_string();
  Application::Configure(settings);
  // Configure only stores the paths; the getters below make the folders, missing parents included,
  // so this check has to come before them.
  EXPECT_FALSE(fs::exists(settings.persistentDataPath));

  EXPECT_EQ(Application::PersistentDataPath(), settings.persistentDataPath);
  EXPECT_EQ(Application::TemporaryCachePath(), settings.temporaryCachePath);
  EXPECT_TRUE(fs::is_directory(settings.persistentDataPath));
  EXPECT_TRUE(fs::is_directory(settings.temporaryCachePath));
  // The data folder is the game's: read, never made.
  EXPECT_EQ(Application::DataPath(), settings.dataPath);
  EXPECT_FALSE(fs::exists(settings.dataPath));
  EXPECT_EQ(log_.Count(), 0u);
}

TEST_F(AppFolders, EmptyFoldersAreDerivedFromTheDataFolder) {
  testing_support::TempDir temp;
  ApplicationSettings settings;
  settings.dataPath = temp.Path().generic_string();
  Application::Configure(settings);
  EXPECT_EQ(Application::StreamingAssetsPath(), (temp.Path() / "StreamingAssets").generic_string());
  EXPECT_EQ(Application::PersistentDataPath(), (temp.Path() / "Persistent").generic_string());
  EXPECT_EQ(Application::TemporaryCachePath(), (temp.Path() / "Cache").generic_string());
}

TEST_F(AppFolders, AFolderThatCannotBeMadeIsLoggedOnce) {
  testing_support::TempDir temp;
  // A plain file takes the place of the parent folder, so "file/save" cannot be created. The
  // temporary stream closes at the end of this statement, before the path is used. The getter
  // still returns the configured path, and asking twice logs one line.
  std::ofstream(temp.Path() / "file") << "in the way";
  ApplicationSettings settings;
  settings.persistentDataPath = (temp.Path() / "file" / "save").generic_string();
  Application::Configure(settings);
  EXPECT_EQ(Application::PersistentDataPath(), settings.persistentDataPath);
  EXPECT_EQ(Application::PersistentDataPath(), settings.persistentDataPath);
  EXPECT_EQ(log_.CountContaining(settings.persistentDataPath), 1);
}

using AppThreads = AppTest;

TEST_F(AppThreads, TheConfiguringThreadIsMain) {
  EXPECT_TRUE(Application::IsMainThread());
  std::thread::id worker;
  bool mainThere = false;
  // Configure marks its calling thread as main, so the test's own thread loses that role until
  // Reset, called from here, takes it back. The join comes before worker and mainThere are read,
  // which keeps the two threads from racing on them.
  std::thread configure([&] {
    Application::Configure(ApplicationSettings{});
    worker = std::this_thread::get_id();
    mainThere = Application::IsMainThread();
  });
  configure.join();
  EXPECT_TRUE(mainThere);
  EXPECT_EQ(Application::MainThreadId(), worker);
  EXPECT_FALSE(Application::IsMainThread());
  Application::Reset();
  EXPECT_TRUE(Application::IsMainThread());
}

using AppQuit = AppTest;

TEST_F(AppQuit, TheVetoHookCanWithdrawAQuit) {
  EXPECT_TRUE(Application::ConfirmQuit());  // no hook: nothing to object
  int asked = 0;
  bool allow = false;
  // The hook holds references to asked and allow, so the later change of allow reaches it without
  // setting it again. It must be gone before these locals are.
  Application::SetWantsToQuit([&] {
    ++asked;
    return allow;
  });
  Application::Quit();
  EXPECT_TRUE(Application::QuitRequested());
  // A refusal also withdraws the request, so a new Quit is needed before the next confirmation; an
  // accepted request stays set.
  EXPECT_FALSE(Application::ConfirmQuit());
  EXPECT_FALSE(Application::QuitRequested());

  allow = true;
  Application::Quit();
  EXPECT_TRUE(Application::ConfirmQuit());
  EXPECT_TRUE(Application::QuitRequested());
  EXPECT_EQ(asked, 2);

  Application::SetQuitting(true);
  EXPECT_TRUE(Application::IsQuitting());
  // Reset drops the hook along with both flags: the confirmation below succeeds while asked stays
  // at 2.
  Application::Reset();
  EXPECT_FALSE(Application::IsQuitting());
  EXPECT_FALSE(Application::QuitRequested());
  EXPECT_TRUE(Application::ConfirmQuit());
  EXPECT_EQ(asked, 2);
}

TEST_F(AppQuit, OpenUrlIsLoggedAndRemembered) {
  Application::OpenURL("https://example.org/help?a=1");
  EXPECT_EQ(Application::LastOpenedUrl(), "https://example.org/help?a=1");
  // A fatal check, as the next line indexes the first entry and needs it to exist.
  ASSERT_EQ(log_.Count(), 1u);
  EXPECT_EQ(log_.Lines()[0].message, "OpenURL: https://example.org/help?a=1");
}

}  // namespace
}  // namespace engine
