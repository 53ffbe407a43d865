#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "FlowFixture.h"
#include "device/SDK.h"
#include "platform/engine/app/PublisherSdk.h"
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
  // Frames the publisher SDK takes to answer.
  int sdkFrames = 1;
};

class GameFlowsTest : public FlowFixture {
 public:
  ~GameFlowsTest() override { engine::PublisherSdk::SetAnswerFrames(1); }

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

  // One frame of the scripts' part, then the frame.
  void PlayFrame(const ScriptPart& part) {
    if (DownLoadHelper::IsDownloading) {
      // The phase's downloads are done: the scripts set what they updated and clear the flag.
      Harvest();
      DownLoadHelper::IsReloadLuaModule = phases_ < part.reloadPhases;
      DownLoadHelper::IsUpdateBundleDict = phases_ == 0 && part.bundleIndexUpdate;
      DownLoadHelper::IsDownloading = false;
      ++phases_;
    }
    Step();
  }

  std::vector<std::string> heard_;
  int phases_ = 0;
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
};

TEST_P(GameFlowCasesTest, EdgeCase) {
  const FlowCase& c = GetParam();
  engine::PublisherSdk::SetAnswerFrames(c.scripts.sdkFrames);
  log_.Clear();
  ASSERT_NE(LoadGame(c.mode), nullptr);
  for (int i = 0; i < c.frames; ++i) PlayFrame(c.scripts);
  c.check(*this);
  for (const std::string& line : log_.Errors()) ADD_FAILURE() << line;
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
