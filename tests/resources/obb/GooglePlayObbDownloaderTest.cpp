#include "resources/obb/GooglePlayObbDownloader.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/android/AndroidDevice.h"
#include "platform/android/AndroidJavaClass.h"
#include "resources/obb/GooglePlayObbDownloadManager.h"
#include "resources/obb/ObbStepFixture.h"

namespace obb_test {
namespace {

using orvessa::GooglePlayObbDownloader;
using orvessa::GooglePlayObbDownloadManager;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

class GooglePlayObbDownloaderTest : public ObbStepFixture {
 protected:
  GooglePlayObbDownloader bridge_;
};

TEST_F(GooglePlayObbDownloaderTest, FilesFollowTheExpansionFileNaming) {
  EXPECT_EQ(bridge_.GetExpansionFilePath(), ObbFolder().string());
  EXPECT_EQ(bridge_.GetMainOBBPath(), ObbFile("main", kVersionCode));
  EXPECT_EQ(bridge_.GetPatchOBBPath(), ObbFile("patch", kVersionCode));
  EXPECT_FALSE(bridge_.CheckIsExistedObb());
  PlaceObb("main", kVersionCode);
  EXPECT_FALSE(bridge_.CheckIsExistedObb());
  PlaceObb("patch", kVersionCode);
  EXPECT_TRUE(bridge_.CheckIsExistedObb());
  EXPECT_EQ(bridge_.GetVersionString(), "1.4.2.40");
}

// The folder is worked out once while the storage stays mounted; losing the storage drops it,
// so a storage that comes back elsewhere gives the new folder.
TEST_F(GooglePlayObbDownloaderTest, UnmountedStorageGivesNoPaths) {
  ASSERT_TRUE(bridge_.GetExpansionFilePath());
  engine::AndroidDevice::SetExternalStorage("mounted", (Folder() / "other").string());
  EXPECT_EQ(bridge_.GetExpansionFilePath(), ObbFolder().string());
  engine::AndroidDevice::SetExternalStorage("unmounted", (Folder() / "other").string());
  EXPECT_EQ(bridge_.GetExpansionFilePath(), std::nullopt);
  EXPECT_EQ(bridge_.GetMainOBBPath(), std::nullopt);
  EXPECT_EQ(bridge_.GetPatchOBBPath(), std::nullopt);
  EXPECT_FALSE(bridge_.CheckIsExistedObb());
  engine::AndroidDevice::SetExternalStorage("mounted", (Folder() / "other").string());
  EXPECT_EQ(bridge_.GetExpansionFilePath(),
            (Folder() / "other" / "Android" / "obb" / kPackage).string());
}

struct OlderMainCase {
  const char* name;
  std::vector<int> present;
  int expected;
};

// Without the current main file, the nearest of the nine versions below it is the main file.
TEST_F(GooglePlayObbDownloaderTest, AnOlderMainFileIsUsedWhenTheCurrentOneIsMissing) {
  const std::vector<OlderMainCase> cases = {
      {"none present", {}, 40},           {"three below", {37}, 37},
      {"the nearest wins", {33, 38}, 38}, {"nine below", {31}, 31},
      {"ten below is too old", {30}, 40}, {"a newer one is no main file", {41}, 40},
  };
  for (const OlderMainCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove_all(ObbFolder());
    for (int version : c.present) PlaceObb("main", version);
    GooglePlayObbDownloader bridge;
    EXPECT_EQ(bridge.GetMainOBBPath(), ObbFile("main", c.expected));
  }
}

TEST_F(GooglePlayObbDownloaderTest, APresentCurrentMainFileIsReported) {
  PlaceObb("main", kVersionCode - 1);
  PlaceObb("main", kVersionCode);
  EXPECT_EQ(bridge_.GetMainOBBPath(), ObbFile("main", kVersionCode));
  EXPECT_THAT(log_.Warnings(), ElementsAre("== OBB Found " + ObbFile("main", kVersionCode) + "\n"));
}

struct ListCase {
  const char* name;
  const char* list;
  bool expected;
  int mainVersion;
};

TEST_F(GooglePlayObbDownloaderTest, TheDownloadListSetsTheVersions) {
  const std::vector<ListCase> cases = {
      {"current versions", "main.40,patch.40", true, 40},
      {"empty list", "", true, 40},
      {"no patch listed", "main.38", true, 38},
      {"patch changed", "main.40,patch.41", false, 40},
      {"items without a version part", "main,patch", true, 40},
      {"other prefixes", "extra.12,patch.40", true, 40},
      {"a version that is no number", "main.x,patch.40", true, 40},
      {"more parts", "main.39.com.zendrik.orvessa.obb", true, 39},
  };
  for (const ListCase& c : cases) {
    SCOPED_TRACE(c.name);
    GooglePlayObbDownloader bridge;
    Service().SetStaticString("DOWN_LIST", c.list);
    EXPECT_EQ(bridge.CheckObbFileInDownloadList(), c.expected);
    EXPECT_EQ(bridge.GetMainOBBPath(), ObbFile("main", c.mainVersion));
  }
  EXPECT_TRUE(log_.Contains("--OBB got downfilelist:main.38"));
  EXPECT_TRUE(log_.Contains("--OBB patchObb Changed:\n  40\n->41"));
  EXPECT_THAT(log_.Warnings(), ElementsAre(HasSubstr("main.x")));
}

struct ProgressCase {
  const char* name;
  std::optional<int64_t> sofar;
  std::optional<int64_t> total;
  float expected;
};

TEST_F(GooglePlayObbDownloaderTest, ProgressIsTheServicesFraction) {
  const std::vector<ProgressCase> cases = {
      {"a quarter", 50, 200, 0.25F},
      {"done", 200, 200, 1.0F},
      {"size not known yet", 10, 0, 0.0F},
      {"fields not published", std::nullopt, std::nullopt, 0.0F},
  };
  for (const ProgressCase& c : cases) {
    SCOPED_TRACE(c.name);
    engine::AndroidJavaClass::ResetAll();
    auto service =
        engine::AndroidJavaClass::Define(GooglePlayObbDownloader::DownloaderServiceClass);
    if (c.sofar) service->SetStaticLong("DOWN_SOFAR_LEN", *c.sofar);
    if (c.total) service->SetStaticLong("DOWN_TOTAL_LEN", *c.total);
    bridge_.Close();
    EXPECT_FLOAT_EQ(bridge_.GetProgress(), c.expected);
  }
}

// The bridge keeps its handle to the service's class until Close; then it looks it up again.
TEST_F(GooglePlayObbDownloaderTest, CloseLetsGoOfTheService) {
  Service().SetStaticInt("STATE_ID", 3);
  Service().SetStaticString("STATE_TIP", "Connecting");
  EXPECT_EQ(bridge_.GetCurrentStateID(), 3);
  EXPECT_EQ(bridge_.GetCurrentState(), "Connecting");
  engine::AndroidJavaClass::ResetAll();
  engine::AndroidJavaClass::Define(GooglePlayObbDownloader::DownloaderServiceClass)
      ->SetStaticInt("STATE_ID", 5);
  EXPECT_EQ(bridge_.GetCurrentStateID(), 3);
  bridge_.Close();
  EXPECT_EQ(bridge_.GetCurrentStateID(), 5);
  EXPECT_EQ(bridge_.GetCurrentState(), "");
}

TEST_F(GooglePlayObbDownloaderTest, AMissingServiceIsReportedOnce) {
  engine::AndroidJavaClass::ResetAll();
  GooglePlayObbDownloader bridge;
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(bridge.GetCurrentStateID(), 0);
    EXPECT_EQ(bridge.GetProgress(), 0.0F);
    EXPECT_TRUE(bridge.CheckObbFileInDownloadList());
  }
  EXPECT_THAT(log_.Errors(),
              ElementsAre(HasSubstr(GooglePlayObbDownloader::DownloaderServiceClass)));
}

TEST_F(GooglePlayObbDownloaderTest, AFailedStartIsAnErrorLine) {
  const std::string message =
      "GooglePlayObbDownloader: Exception occurred while attempting to start DownloaderActivity "
      "- is the AndroidManifest.xml incorrect?\n";
  engine::AndroidDevice::FailActivityStarts("no room");
  bridge_.FetchOBB();
  engine::AndroidDevice::FailActivityStarts("");
  engine::AndroidJavaClass::ResetAll();  // the downloader's activity is gone
  bridge_.FetchOBB();
  EXPECT_THAT(log_.Errors(),
              ElementsAre(message + "no room",
                          HasSubstr(GooglePlayObbDownloader::DownloaderActivityClass)));
  EXPECT_TRUE(engine::AndroidDevice::StartedActivities().empty());
}

struct ResumeCase {
  const char* name;
  const char* currentClass;
  bool starts;
};

// Resuming starts the downloader's activity only from the player's own activity.
TEST_F(GooglePlayObbDownloaderTest, ResumeStartsTheDownloaderFromThePlayerActivityOnly) {
  const std::vector<ResumeCase> cases = {
      {"player activity", "com.zendrik.orvessa.PlayerActivity", true},
      {"downloader in front", GooglePlayObbDownloader::DownloaderActivityClass, false},
  };
  for (const ResumeCase& c : cases) {
    SCOPED_TRACE(c.name);
    const size_t before = engine::AndroidDevice::StartedActivities().size();
    engine::AndroidDevice::SetCurrentActivity(
        {c.currentClass, kPackage, kVersionCode, kVersionName});
    bridge_.ResumeOBB();
    EXPECT_TRUE(log_.Contains(std::string("-- ResumeOBB current. ") + c.currentClass + "\n"));
    ASSERT_EQ(engine::AndroidDevice::StartedActivities().size(), before + (c.starts ? 1 : 0));
    if (c.starts) {
      const engine::AndroidIntent& intent = engine::AndroidDevice::StartedActivities().back();
      EXPECT_EQ(intent.targetClass, GooglePlayObbDownloader::DownloaderActivityClass);
      EXPECT_EQ(intent.flags, GooglePlayObbDownloader::NoAnimationFlag);
      EXPECT_EQ(intent.extraValue, c.currentClass);
    }
  }
}

// The manager hands out one bridge, and none where the platform has no Android side.
TEST_F(GooglePlayObbDownloaderTest, TheManagerHandsOutOneBridgeOnAndroidOnly) {
  SetPlatform(engine::PlatformKind::IPhonePlayer);
  EXPECT_FALSE(GooglePlayObbDownloadManager::IsDownloaderAvailable());
  EXPECT_EQ(GooglePlayObbDownloadManager::GetGooglePlayObbDownloader(), nullptr);
  EXPECT_EQ(bridge_.GetExpansionFilePath(), std::nullopt);
  EXPECT_EQ(bridge_.GetCurrentStateID(), 0);
  SetPlatform(engine::PlatformKind::Android);
  EXPECT_TRUE(GooglePlayObbDownloadManager::IsDownloaderAvailable());
  const auto first = GooglePlayObbDownloadManager::GetGooglePlayObbDownloader();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(GooglePlayObbDownloadManager::GetGooglePlayObbDownloader(), first);
}

}  // namespace
}  // namespace obb_test
