#include "resources/obb/ObbDownloadHelper.h"

#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/entry/EngineConfigs.h"
#include "platform/android/AndroidDevice.h"
#include "platform/engine/core/ObjectStore.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/time/Time.h"
#include "platform/ui/Slider.h"
#include "resources/obb/GooglePlayObbDownloader.h"
#include "resources/obb/ObbStepFixture.h"

namespace obb_test {
namespace {

using orvessa::GooglePlayObbDownloader;
using orvessa::ObbDownloadHelper;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

class ObbDownloadHelperTest : public ObbStepFixture {
 protected:
  static float SliderValue() {
    return Part("Progress")->GetComponent<engine::ui::Slider>()->GetValue();
  }
  static size_t Started() { return engine::AndroidDevice::StartedActivities().size(); }
};

struct ConfigCase {
  const char* name;
  std::optional<std::string> text;
};

// Without the switch the step is done inside Check, asks the Android side for nothing, and
// gives the in-package reader no expansion files, even on Android with no file present.
TEST_F(ObbDownloadHelperTest, WithoutTheSwitchTheStepIsDoneAtOnce) {
  const std::vector<ConfigCase> cases = {
      {"no configuration text", std::nullopt}, {"empty text", ""},
      {"switch absent", "Other=1\n"},          {"switch 0", "UseObb=0\n"},
      {"switch not a number", "UseObb=yes\n"},
  };
  for (const ConfigCase& c : cases) {
    SCOPED_TRACE(c.name);
    ObbDownloadHelper* step = LoadStep(c.text);
    ASSERT_NE(step, nullptr);
    step->Check();
    EXPECT_TRUE(step->isOK());
    EXPECT_EQ(step->ObbPatchFile(), "");
    EXPECT_EQ(step->ObbMainFile(), "");
    EXPECT_EQ(Started(), 0u);
    EXPECT_TRUE(log_.Warnings().empty());
    engine::DestroyImmediate(engine::SceneObject::Find("Root"));
  }
}

TEST_F(ObbDownloadHelperTest, OffAndroidTheStepWarnsAndIsDone) {
  SetPlatform(engine::PlatformKind::WindowsPlayer);
  ObbDownloadHelper* step = LoadStep();
  step->Check();
  EXPECT_TRUE(step->isOK());
  EXPECT_THAT(log_.Warnings(), ElementsAre("-- OBB Downloader is not availabe!\n"));
  EXPECT_EQ(step->ObbPatchFile(), "");
  EXPECT_EQ(Started(), 0u);
}

// Both files there: no download, done at once, and the reader gets both paths; the main file
// may be an older one, up to nine versions below the version code.
TEST_F(ObbDownloadHelperTest, PresentFilesFinishTheStepWithoutADownload) {
  PlaceObb("main", kVersionCode - 3);
  PlaceObb("patch", kVersionCode);
  ObbDownloadHelper* step = LoadStep("UseObb=1\n");
  step->Show(true);
  step->ShowBackground();
  step->Check();
  EXPECT_TRUE(step->isOK());
  EXPECT_EQ(Started(), 0u);
  EXPECT_EQ(step->ObbMainFile(), ObbFile("main", kVersionCode - 3));
  EXPECT_EQ(step->ObbPatchFile(), ObbFile("patch", kVersionCode));
  EXPECT_TRUE(Shown("Background"));
  EXPECT_FALSE(Shown("Progress"));  // no monitor
  EXPECT_FALSE(Shown("MsgBox"));
}

// A negative switch still turns the step on, but the reader gets no patch file.
TEST_F(ObbDownloadHelperTest, ANegativeSwitchChecksButHandsNoPatchFile) {
  PlaceObb("main", kVersionCode);
  PlaceObb("patch", kVersionCode);
  ObbDownloadHelper* step = LoadStep("UseObb=-1\n");
  step->Check();
  EXPECT_TRUE(step->isOK());
  EXPECT_EQ(step->ObbMainFile(), ObbFile("main", kVersionCode));
  EXPECT_EQ(step->ObbPatchFile(), "");
}

TEST_F(ObbDownloadHelperTest, UnmountedStorageShowsTheMessageBoxAndWaits) {
  engine::AndroidDevice::SetExternalStorage("removed", (Folder() / "sdcard").string());
  ObbDownloadHelper* step = LoadStep();
  EXPECT_FALSE(Shown("MsgBox"));  // hidden at wake
  step->Check();
  EXPECT_FALSE(step->isOK());
  EXPECT_TRUE(Shown("MsgBox"));
  EXPECT_EQ(Label("MsgBox/Msg"), "External storage is not available!");
  EXPECT_TRUE(Shown("MsgBox/Msg"));
  EXPECT_FALSE(Shown("MsgBox/Title"));
  EXPECT_EQ(Started(), 0u);
  StepFrames(200);
  EXPECT_FALSE(step->isOK());
  EXPECT_EQ(step->ObbPatchFile(), "");
}

// Missing files: the waiting tip, the downloader's activity started with the current activity
// to return to, and the monitor showing the service's progress and state.
TEST_F(ObbDownloadHelperTest, MissingFilesStartTheDownloaderAndTheMonitor) {
  Service().SetStaticLong("DOWN_SOFAR_LEN", 30);
  Service().SetStaticLong("DOWN_TOTAL_LEN", 120);
  Service().SetStaticInt("STATE_ID", 2);
  Service().SetStaticString("STATE_TIP", "Downloading");
  ObbDownloadHelper* step = LoadStep();
  step->Check();
  EXPECT_FALSE(step->isOK());
  EXPECT_EQ(Label("Ellipsis"), ".   ");  // frame 3
  EXPECT_TRUE(Shown("Progress"));
  EXPECT_EQ(SliderValue(), 0.0F);
  ASSERT_EQ(Started(), 1u);
  const engine::AndroidIntent& intent = engine::AndroidDevice::StartedActivities()[0];
  EXPECT_EQ(intent.sourceClass, "com.zendrik.orvessa.PlayerActivity");
  EXPECT_EQ(intent.targetClass, GooglePlayObbDownloader::DownloaderActivityClass);
  EXPECT_EQ(intent.flags, 0x10000);
  EXPECT_EQ(intent.extraKey, GooglePlayObbDownloader::ReturnActivityExtra);
  EXPECT_EQ(intent.extraValue, "com.zendrik.orvessa.PlayerActivity");

  StepFrames(26);  // the first poll, 0.5 s in
  EXPECT_FLOAT_EQ(SliderValue(), 0.25F);
  EXPECT_EQ(Label("Tip"), "Downloading");
  EXPECT_EQ(step->tipHead(), "Downloading");
  Service().SetStaticString("STATE_TIP", "Paused");
  StepFrames(25);
  EXPECT_EQ(Label("Tip"), "Paused");
  StepFrames(500);
  EXPECT_FALSE(step->isOK());
  EXPECT_EQ(Started(), 1u);
}

// Once the service reports the download complete with the expected patch version and both
// files are there, the next poll reloads the engine configuration and ends the step.
TEST_F(ObbDownloadHelperTest, ACompletedDownloadReloadsTheConfigurationAtTheNextPoll) {
  ObbDownloadHelper* step = LoadStep();
  step->Check();
  StepFrames(100);
  ASSERT_FALSE(step->isOK());
  std::ofstream(Folder() / "resources" / "AppConfigs.txt") << "[Obb]\nReloaded=yes\n";
  EXPECT_EQ(orvessa::EngineConfigs::PreloadConfigs(false)->GetConfig("Obb", "Reloaded"),
            std::nullopt);
  PlaceObb("main", kVersionCode);
  PlaceObb("patch", kVersionCode);
  CompleteDownload("main.40,patch.40");
  int frames = 0;
  while (!step->isOK() && frames < 100) {
    Step();
    ++frames;
  }
  EXPECT_TRUE(step->isOK());
  EXPECT_LE(frames, 26);  // within one poll
  EXPECT_EQ(orvessa::EngineConfigs::PreloadConfigs(false)->GetConfig("Obb", "Reloaded"), "yes");
  EXPECT_EQ(step->ObbMainFile(), ObbFile("main", kVersionCode));
  EXPECT_EQ(step->ObbPatchFile(), ObbFile("patch", kVersionCode));
  EXPECT_TRUE(log_.Contains("--OBB got downfilelist:patch.40"));
}

// A completed download whose files have not appeared yet waits 3 s before looking again.
TEST_F(ObbDownloadHelperTest, ACompletedDownloadWithoutFilesWaitsThreeSeconds) {
  ObbDownloadHelper* step = LoadStep();
  step->Check();
  CompleteDownload("main.40,patch.40");
  StepFrames(26);  // first poll: nothing there, 3 s wait begins
  PlaceObb("main", kVersionCode);
  PlaceObb("patch", kVersionCode);
  StepFrames(140);  // 2.8 s: still within the wait
  EXPECT_FALSE(step->isOK());
  StepFrames(200);
  EXPECT_TRUE(step->isOK());
}

// A listed patch version other than the expected one shows the state and the version, and the
// monitor keeps polling.
TEST_F(ObbDownloadHelperTest, AChangedPatchVersionShowsTheStateAndKeepsWaiting) {
  PlaceObb("main", kVersionCode);
  ObbDownloadHelper* step = LoadStep();
  step->Check();
  CompleteDownload("main.40,patch.41");
  StepFrames(26);
  EXPECT_EQ(Label("Tip"), "Download complete");
  EXPECT_EQ(Label("Tip2"), "1.4.2.40");
  EXPECT_TRUE(log_.Contains("--OBB patchObb Changed:\n  40\n->41"));
  PlaceObb("patch", kVersionCode + 1);
  StepFrames(600);
  EXPECT_FALSE(step->isOK());
}

// The ellipsis moves one frame every 2 s of real time, round the four frames, also while the
// time scale stands still.
TEST_F(ObbDownloadHelperTest, TheEllipsisStepsEveryTwoSeconds) {
  engine::Time::SetTimeScale(0.0F);
  ObbDownloadHelper* step = LoadStep();
  step->Check();
  std::vector<std::string> frames = {Label("Ellipsis")};
  std::vector<double> times = {engine::Time::RealtimeSinceStartupAsDouble()};
  for (int i = 0; i < 500; ++i) {
    Step();
    if (Label("Ellipsis") != frames.back()) {
      frames.push_back(Label("Ellipsis"));
      times.push_back(engine::Time::RealtimeSinceStartupAsDouble());
    }
  }
  EXPECT_THAT(frames, ElementsAre(".   ", "... ", "....", ".   ", "..  ", "... "));
  EXPECT_NEAR(times[1] - times[0], 0.5, 0.021);  // the first step at the first poll
  for (size_t i = 2; i < times.size(); ++i) EXPECT_NEAR(times[i] - times[i - 1], 2.0, 0.021);
  EXPECT_FALSE(step->isOK());
  engine::Time::SetTimeScale(1.0F);
}

struct ResumeCase {
  const char* name;
  int stateId;
  size_t startsAfterResume;
};

// A resume after a pause starts the downloader's activity again unless the download is done.
TEST_F(ObbDownloadHelperTest, ResumeRestartsAnUnfinishedDownload) {
  const std::vector<ResumeCase> cases = {
      {"downloading", 2, 2},
      {"completed", GooglePlayObbDownloader::CompletedStateId, 1},
  };
  for (const ResumeCase& c : cases) {
    SCOPED_TRACE(c.name);
    engine::AndroidDevice::Reset();
    engine::AndroidJavaClass::Define(GooglePlayObbDownloader::DownloaderActivityClass);
    engine::AndroidJavaClass::Define(GooglePlayObbDownloader::DownloaderServiceClass)
        ->SetStaticInt("STATE_ID", c.stateId);
    ObbDownloadHelper* step = LoadStep();
    step->Check();
    step->Close();  // the next reading looks the service up again
    step->SetNeedResume(true);
    step->Resume();
    EXPECT_FALSE(step->isNeedResume());
    EXPECT_EQ(Started(), c.startsAfterResume);
    engine::DestroyImmediate(engine::SceneObject::Find("Root"));
  }
}

// Trying the waiting screen asks the downloader for nothing; without a bridge the monitor
// shows an empty slider and never ends.
TEST_F(ObbDownloadHelperTest, CheckTestRunsTheMonitorWithoutADownload) {
  ObbDownloadHelper* step = LoadStep();
  step->CheckTest();
  EXPECT_EQ(Label("Ellipsis"), "..  ");
  EXPECT_TRUE(Shown("Progress"));
  StepFrames(300);
  EXPECT_FALSE(step->isOK());
  EXPECT_EQ(Started(), 0u);
  EXPECT_EQ(SliderValue(), 0.0F);
  EXPECT_NE(Label("Ellipsis"), "..  ");
}

TEST_F(ObbDownloadHelperTest, TipsAndTheMessageBoxAreShownOnRequest) {
  ObbDownloadHelper* step = LoadStep();
  step->ShowTip("tip");
  step->ShowTip2("second");
  EXPECT_EQ(Label("Tip"), "tip");
  EXPECT_EQ(Label("Tip2"), "second");
  step->ShowStateTip("state");
  step->ShowWattingTip(-3);  // counted round: frame 1
  EXPECT_EQ(Label("Ellipsis"), "... ");
  EXPECT_EQ(Label("Tip"), "state");
  step->SetDownProgress(true, 0.6F);
  EXPECT_TRUE(Shown("Progress"));
  EXPECT_FLOAT_EQ(SliderValue(), 0.6F);
  step->SetDownProgress(false, 2.0F);
  EXPECT_FALSE(Shown("Progress"));
  EXPECT_FLOAT_EQ(SliderValue(), 1.0F);
  step->MsgBox("hello");
  EXPECT_TRUE(Shown("MsgBox"));
  EXPECT_EQ(Label("MsgBox/Msg"), "hello");
  step->Show(false);
  EXPECT_FALSE(Shown(""));
  EXPECT_EQ(ObbDownloadHelper::FindMain(), nullptr);
}

}  // namespace
}  // namespace obb_test
