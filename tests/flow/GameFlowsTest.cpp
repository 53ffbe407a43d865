#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "FlowFixture.h"
#include "device/sdk/SDK.h"
#include "flow/loading/Loading.h"
#include "marches/TroopsMgr.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/time/Time.h"
#include "resources/update/DownLoadHelper.h"

namespace {

using entry_testing::FlowFixture;
using orvessa::DownLoadHelper;
using orvessa::GameMode;

// What the scripts do in a flow, played from here between frames.
struct ScriptPart {
  // The first this many update phases end with a script reload.
  int reloadPhases = 0;
  // The first update phase also updates the bundle index.
  bool bundleIndexUpdate = false;
  // Frames the publisher SDK's start-up takes. Off Android the SDK answers at the end of the frame
  // that asked (1); for a longer wait the scripts hold the flag false until that many frames
  // have ended since the request (the scripts may write the flag).
  int sdkFrames = 1;
  // The frame (counted from the entry's load) in which the scripts report the login; -1 never.
  int loginAt = -1;
  // The frame in which a loading screen is added; -1 when the entry scene has one from the
  // start.
  int loadingScreenAt = -1;
  // The world scene carries no streaming and no camera: the login step reports the zoom level
  // (1 without a camera) and the world-ready wait the missing streaming manager.
  bool noWorld = false;
};

class GameFlowsTest : public FlowFixture {
 public:
  // The events heard so far, kept here across environment resets (each reset opens a fresh
  // script state, and with it a fresh `heard`).
  void Harvest() {
    for (const std::string& line : Heard()) heard_.push_back(line);
    Lua("heard = {}");
  }
  std::vector<std::string> AllHeard() {
    Harvest();
    return heard_;
  }
  int CountAll(const std::string& what) {
    const std::vector<std::string> all = AllHeard();
    return static_cast<int>(std::count_if(all.begin(), all.end(), [&what](const std::string& line) {
      return line.substr(line.find('|') + 1) == what;
    }));
  }
  int IndexOfAll(const std::string& what) {
    const std::vector<std::string> all = AllHeard();
    for (size_t i = 0; i < all.size(); ++i) {
      if (all[i].substr(all[i].find('|') + 1) == what) return static_cast<int>(i);
    }
    return -1;
  }

  // One frame of the scripts' part, then the frame; notes when the march manager, the scene
  // "Main" and IsMainLoaded are first seen.
  void PlayFrame(const ScriptPart& part, int frame) {
    if (frame == part.loginAt) DownLoadHelper::IsGameLoggedIn = true;
    if (frame == part.loadingScreenAt) {
      engine::SceneObject::Create("Loading")->AddComponent<orvessa::Loading>();
      loadingAddedFrame_ = engine::Time::FrameCount();
    }
    if (DownLoadHelper::IsDownloading) {
      // The phase's downloads are done: the scripts set what they updated and clear the flag.
      Harvest();
      DownLoadHelper::IsReloadLuaModule = phases_ < part.reloadPhases;
      DownLoadHelper::IsUpdateBundleDict = phases_ == 0 && part.bundleIndexUpdate;
      DownLoadHelper::IsDownloading = false;
      ++phases_;
    }
    Step();
    const int last = engine::Time::FrameCount() - 1;
    HoldTheSdk(part, last);
    if (marchesFrame_ < 0 && orvessa::TroopsMgr::IsInit()) marchesFrame_ = last;
    if (sceneFrame_ < 0 && orvessa::Loading::IsSceneLoaded("Main")) sceneFrame_ = last;
    if (mainLoadedFrame_ < 0 && DownLoadHelper::IsMainLoaded) mainLoadedFrame_ = last;
  }
  // The scripts' part of a longer SDK start-up: the flag stays false until `sdkFrames` frames
  // have ended since the frame that asked, then it is set.
  void HoldTheSdk(const ScriptPart& part, int last) {
    if (part.sdkFrames <= 1 || sdkHeld_) return;
    if (sdkAsked_ < 0) sdkAsked_ = FrameOfAll("EVT.Game.InitSDK");
    if (sdkAsked_ < 0) return;
    orvessa::SDK::IsSdkInit = last >= sdkAsked_ + part.sdkFrames - 1;
    sdkHeld_ = orvessa::SDK::IsSdkInit;
  }
  // The frame of the first event `what`; -1 when none was heard.
  int FrameOfAll(const std::string& what) {
    for (const std::string& line : AllHeard()) {
      if (line.substr(line.find('|') + 1) == what) return std::stoi(line);
    }
    return -1;
  }
  bool PulseInFrame(int frame, int value) {
    const std::string wanted =
        std::to_string(frame) + "|EUI.Down.PulseStepUpdate:" + std::to_string(value);
    const std::vector<std::string> all = AllHeard();
    return std::find(all.begin(), all.end(), wanted) != all.end();
  }

  int marchesFrame_ = -1;
  int sceneFrame_ = -1;
  int mainLoadedFrame_ = -1;
  int loadingAddedFrame_ = -1;

  std::vector<std::string> heard_;
  int phases_ = 0;
  int sdkAsked_ = -1;
  bool sdkHeld_ = false;
};

class GameFlowCasesTest;

struct FlowCase {
  const char* name;
  GameMode mode;
  ScriptPart scripts;
  int frames;
  std::function<void(GameFlowCasesTest&)> check;
};

class GameFlowCasesTest : public GameFlowsTest, public ::testing::WithParamInterface<FlowCase> {
 public:
  testing_support::LogCapture& Log() { return log_; }
  std::vector<std::string> WindowCalls() { return Calls(); }
  std::vector<std::string> ScriptsRan() { return Ran(); }
};

TEST_P(GameFlowCasesTest, EdgeCase) {
  const FlowCase& c = GetParam();
  log_.Clear();
  ASSERT_NE(LoadGame(c.mode, false, c.scripts.loadingScreenAt < 0), nullptr);
  for (int i = 0; i < c.frames; ++i) PlayFrame(c.scripts, i);
  c.check(*this);
  for (const std::string& line : log_.Errors()) {
    if (c.scripts.noWorld &&
        (line.find("no streaming manager") != std::string::npos ||
         line.find("GameStart failed, Current Lod is 1, not 0!") != std::string::npos)) {
      continue;
    }
    ADD_FAILURE() << line;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Game, GameFlowCasesTest,
    ::testing::Values(
        // Reloads in two phases in a row: three phases and three resets before one gate event.
        FlowCase{"ThreeUpdatePhases",
                 GameMode::Official,
                 {2, false, 1},
                 80,
                 [](GameFlowCasesTest& f) {
                   EXPECT_EQ(f.phases_, 3);
                   EXPECT_EQ(f.CountAll("EVT.Game.StartDownloading"), 3);
                   EXPECT_EQ(f.Log().CountContaining("-- Flow 3#\n"), 3);
                   EXPECT_EQ(f.CountAll("EVT.Network.ConnectGate"), 1);
                   EXPECT_EQ(f.Log().CountContaining("!!!! AssetBundleDict Clear"), 0);
                   EXPECT_GT(f.IndexOfAll("EVT.Network.ConnectGate"),
                             f.IndexOfAll("EVT.Game.StartDownloading"));
                 }},
        // A publisher SDK that answers after 10 frames: pulse 1 in each waiting frame.
        FlowCase{"SdkAfterTenFrames",
                 GameMode::Official,
                 {0, false, 10},
                 60,
                 [](GameFlowCasesTest& f) {
                   EXPECT_EQ(f.Log().CountContaining("-- Flow 2#\n"), 1);
                   // Pulse 1 also comes from the preload step while "GameInit" loads; the SDK
                   // wait's come first, before the gate event.
                   const std::vector<std::string> all = f.AllHeard();
                   const int gate = f.IndexOfAll("EVT.Network.ConnectGate");
                   ASSERT_GE(gate, 0);
                   const auto sdkPulses =
                       std::count_if(all.begin(), all.begin() + gate, [](const std::string& l) {
                         return l.ends_with("|EUI.Down.PulseStepUpdate:1");
                       });
                   EXPECT_EQ(sdkPulses, 10);
                 }},
        // The bundle index is read again after the reset and before the gate event.
        FlowCase{"BundleIndexUpdate",
                 GameMode::Official,
                 {0, true, 1},
                 60,
                 [](GameFlowCasesTest& f) {
                   EXPECT_EQ(f.Log().CountContaining("!!!! AssetBundleDict Clear"), 1);
                 }},
        // The march manager ready in the frame in which the loader completes: the flow goes on
        // a frame later.
        FlowCase{"MarchManagerInTheLoadersFrame",
                 GameMode::Official,
                 {},
                 140,
                 [](GameFlowCasesTest& f) {
                   ASSERT_GE(f.marchesFrame_, 0);
                   EXPECT_EQ(f.sceneFrame_, f.marchesFrame_);
                   EXPECT_GT(f.mainLoadedFrame_, f.marchesFrame_);
                   EXPECT_EQ(f.Log().CountContaining("-- Flow 6#\n"), 1);
                   EXPECT_TRUE(f.PulseInFrame(f.mainLoadedFrame_ + 1, 3)) << "the login wait";
                 }},
        // The login reported before "Main" has loaded: the first-scene event still waits for
        // the main-scene wait.
        FlowCase{"LoginBeforeMain",
                 GameMode::Official,
                 {0, false, 1, 0, -1, true},
                 140,
                 [](GameFlowCasesTest& f) {
                   ASSERT_GE(f.mainLoadedFrame_, 0);
                   EXPECT_GE(f.FrameOfAll("EVT.Game.FirstSceneLoaded"), f.mainLoadedFrame_ + 1);
                   EXPECT_EQ(f.CountAll("EUI.Down.PulseStepUpdate:3"), 0);
                   EXPECT_TRUE(f.PulseInFrame(f.mainLoadedFrame_ + 1, 5)) << "the world wait";
                 }},
        // The default flow: one "PulseStepFinish" 21, and "MainUI" opens after the loader.
        FlowCase{"FullPlay",
                 GameMode::FullPlay,
                 {},
                 80,
                 [](GameFlowCasesTest& f) {
                   EXPECT_EQ(f.CountAll("EUI.Down.PulseStepFinish:21"), 1);
                   ASSERT_GE(f.sceneFrame_, 0);
                   EXPECT_GE(f.FrameOfAll("EUI.Down.DownloadClosed"), f.sceneFrame_);
                   EXPECT_EQ(f.CountAll("EVT.Game.InitFinished"), 1);
                   EXPECT_EQ(f.CountAll("EVT.Game.FirstSceneLoaded"), 0);
                   const std::vector<std::string> calls = f.WindowCalls();
                   EXPECT_NE(std::find(calls.begin(), calls.end(), "OnOpen MainUI "), calls.end());
                 }},
        // The battle demo runs its script and reports the first scene before closing.
        FlowCase{"BattleDemo",
                 GameMode::BattleDemo,
                 {},
                 80,
                 [](GameFlowCasesTest& f) {
                   const std::vector<std::string> ran = f.ScriptsRan();
                   EXPECT_NE(std::find(ran.begin(), ran.end(), "GameStartTest"), ran.end());
                   EXPECT_LT(f.IndexOfAll("EVT.Game.FirstSceneLoaded"),
                             f.IndexOfAll("EUI.Down.DownloadClosed"));
                   EXPECT_GE(f.IndexOfAll("EVT.Game.FirstSceneLoaded"), 0);
                   EXPECT_EQ(f.CountAll("EVT.Game.InitFinished"), 1);
                 }},
        // The simple flow loads "Main" only once the loading screen is there, and pulses 2
        // in every frame of that wait.
        FlowCase{"SimpleWaitsForTheLoadingScreen",
                 GameMode::SimplePlay,
                 {0, false, 1, -1, 100},
                 140,
                 [](GameFlowCasesTest& f) {
                   ASSERT_GE(f.loadingAddedFrame_, 0);
                   ASSERT_GE(f.sceneFrame_, 0);
                   EXPECT_GT(f.sceneFrame_, f.loadingAddedFrame_);
                   for (int frame = f.loadingAddedFrame_ - 5; frame <= f.loadingAddedFrame_;
                        ++frame) {
                     EXPECT_TRUE(f.PulseInFrame(frame, 2)) << frame;
                   }
                   EXPECT_EQ(f.CountAll("EVT.Network.ConnectGate"), 1);
                   EXPECT_EQ(f.CountAll("EVT.Game.StartDownloading"), 0);
                 }},
        // The interface demo opens its menu and never sends "EVT.Game.InitFinished".
        FlowCase{"InterfaceDemo",
                 GameMode::UIDemo,
                 {},
                 60,
                 [](GameFlowCasesTest& f) {
                   EXPECT_EQ(f.CountAll("EVT.Game.InitFinished"), 0);
                   EXPECT_EQ(f.CountAll("EUI.Down.DownloadClosed"), 0);
                 }}),
    [](const ::testing::TestParamInfo<FlowCase>& param) { return param.param.name; });

}  // namespace
