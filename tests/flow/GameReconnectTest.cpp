#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "FlowFixture.h"
#include "core/helper/Helper.h"
#include "platform/engine/time/Time.h"
#include "resources/update/DownLoadHelper.h"

namespace {

using entry_testing::FlowFixture;
using orvessa::DownLoadHelper;
using orvessa::GameMode;

// The interface demo ends without sending "EVT.Game.InitFinished" and leaves the entry idle,
// so whatever a reconnect flow sends is its own.
class GameReconnectTest : public FlowFixture {
 protected:
  orvessa::Game* StartIdle() {
    orvessa::Game* game = LoadGame(GameMode::UIDemo);
    EXPECT_TRUE(StepTill([] { return EngineHost() && EngineHost()->IsInited(); }));
    Lua("heard = {}");
    log_.Clear();
    return game;
  }
  // The position of the first log line holding `text`; -1 when none does.
  int IndexOfLine(const std::string& text) {
    const auto lines = log_.Lines();
    for (size_t i = 0; i < lines.size(); ++i) {
      if (lines[i].message.find(text) != std::string::npos) return static_cast<int>(i);
    }
    return -1;
  }
  int LinesWith(const std::string& mark) {
    return log_.CountContaining("> GameStart.OnEnterReconnect (engine side). " + mark + "\n");
  }
};

struct ReconnectCase {
  const char* name;
  bool gate;
  // Flags set before the flow starts, and a script run then ("" for none).
  bool firstSceneReady;
  bool loggedIn;
  const char* setup;
  // Frames stepped, then the flags the scripts would set, then more frames: (frames, change).
  std::vector<std::pair<int, std::function<void()>>> script;
  // The frame (counted from the flow's start, 0) of "EUI.Down.DownloadClosed" and
  // "EVT.Game.InitFinished"; -1: not sent.
  int closedAt;
  int finishedAt;
  // Pulses the flow sent, by value 1..5.
  std::vector<int> pulses;
};

void Ready() {
  DownLoadHelper::IsFirstSceneInitFinished = true;
}

class GameReconnectCasesTest : public GameReconnectTest,
                               public ::testing::WithParamInterface<ReconnectCase> {};

TEST_P(GameReconnectCasesTest, FramesEventsAndPulses) {
  const ReconnectCase& c = GetParam();
  orvessa::Game* game = StartIdle();
  ASSERT_NE(game, nullptr);
  DownLoadHelper::IsFirstSceneInitFinished = c.firstSceneReady;
  DownLoadHelper::IsGameLoggedIn = c.loggedIn;
  if (*c.setup) Lua(c.setup);
  const int start = engine::Time::FrameCount();
  if (c.gate) {
    orvessa::Helper::StartReconnectGate();
  } else {
    orvessa::Helper::StartReconnect();
  }
  EXPECT_EQ(DownLoadHelper::IsReconnectCoroutine, c.gate ? 2 : 1);
  for (const auto& [frames, change] : c.script) {
    StepFrames(frames);
    if (change) change();
  }
  StepFrames(5);
  EXPECT_EQ(DownLoadHelper::IsReconnectCoroutine, 0);
  const int closed = FirstFrameOf("EUI.Down.DownloadClosed");
  const int finished = FirstFrameOf("EVT.Game.InitFinished");
  EXPECT_EQ(closed < 0 ? -1 : closed - start, c.closedAt);
  EXPECT_EQ(finished < 0 ? -1 : finished - start, c.finishedAt);
  EXPECT_EQ(CountHeard("EVT.Game.InitFinished"), 1);
  for (int value = 1; value <= 5; ++value) {
    EXPECT_EQ(CountHeard("EUI.Down.PulseStepUpdate:" + std::to_string(value)),
              c.pulses[static_cast<size_t>(value - 1)])
        << "pulse " << value;
  }
  for (const std::string& line : log_.Errors()) ADD_FAILURE() << line;
}

INSTANTIATE_TEST_SUITE_P(
    Game, GameReconnectCasesTest,
    ::testing::Values(
        // Ready at once: closed in the first frame, finished two frame ends later.
        ReconnectCase{"PlainReady", false, true, false, "", {}, 0, 1, {0, 0, 0, 0, 0}},
        // Three frames without the first scene: pulse 5 in each.
        ReconnectCase{"PlainWaitsForTheFirstScene",
                      false,
                      false,
                      false,
                      "",
                      {{3, Ready}},
                      3,
                      4,
                      {0, 0, 0, 0, 4}},
        // The login was reported before: the gate flow forgets it and waits for it again.
        ReconnectCase{"GateForgetsTheLogin",
                      true,
                      true,
                      true,
                      "",
                      {{0, [] { DownLoadHelper::IsDownloading = false; }},
                       {2, [] { DownLoadHelper::IsGameLoggedIn = true; }}},
                      2,
                      3,
                      {1, 1, 0, 2, 0}},
        // The first scene cleared while the login is awaited is not looked at again.
        ReconnectCase{"GateDoesNotRecheckTheFirstScene",
                      true,
                      true,
                      false,
                      "",
                      {{0, [] { DownLoadHelper::IsDownloading = false; }},
                       {1, [] { DownLoadHelper::IsFirstSceneInitFinished = false; }},
                       {1, [] { DownLoadHelper::IsGameLoggedIn = true; }}},
                      2,
                      3,
                      {1, 1, 0, 2, 0}},
        // Scripts that answer the first pulse at once: the checks cost no frame.
        ReconnectCase{"GateWithEverythingReady",
                      true,
                      true,
                      false,
                      "local emit = Events.Emit\n"
                      "Events.Emit = function(self, name, step, ...)\n"
                      "  if name == 'EUI.Down.PulseStepUpdate' and step == 1 then\n"
                      "    DownLoadHelper.IsDownloading = false\n"
                      "    DownLoadHelper.IsGameLoggedIn = true\n"
                      "  end\n"
                      "  return emit(self, name, step, ...)\n"
                      "end",
                      {},
                      0,
                      1,
                      {1, 0, 0, 0, 0}}),
    [](const ::testing::TestParamInfo<ReconnectCase>& param) { return param.param.name; });

TEST_F(GameReconnectTest, AnI18NUpdateResetsTheEnvironmentBeforeTheFirstLine) {
  StartIdle();
  Lua("GameConfig = { Net_Log = 1 }");
  DownLoadHelper::IsUpdatedI18N = true;
  Ready();
  orvessa::Helper::StartReconnect();
  StepFrames(6);
  EXPECT_EQ(DownLoadHelper::IsReconnectCoroutine, 0);
  EXPECT_FALSE(DownLoadHelper::IsUpdatedI18N);
  const int reset = IndexOfLine("Reset I18N.");
  const int first = IndexOfLine("OnEnterReconnect (engine side). 1#");
  ASSERT_GE(reset, 0);
  EXPECT_LT(reset, first);
  EXPECT_LT(first, IndexOfLine("OnEnterReconnect (engine side). 2#"));
}

TEST_F(GameReconnectTest, NetLogSwitchesTheThreeLines) {
  struct Case {
    const char* config;
    int lines;
  };
  const Case cases[] = {{"GameConfig = nil", 0},
                        {"GameConfig = { Net_Log = 0 }", 0},
                        {"GameConfig = { Net_Log = 1 }", 1}};
  orvessa::Game* game = StartIdle();
  ASSERT_NE(game, nullptr);
  for (const Case& c : cases) {
    Lua(c.config);
    log_.Clear();
    for (bool gate : {false, true}) {
      Ready();
      DownLoadHelper::IsGameLoggedIn = true;
      if (gate) {
        orvessa::Helper::StartReconnectGate();
        DownLoadHelper::IsDownloading = false;
        DownLoadHelper::IsGameLoggedIn = true;
      } else {
        game->StartReconnect();
      }
      StepFrames(5);
    }
    for (const char* mark : {"1#", "2#", "3#"}) {
      EXPECT_EQ(LinesWith(mark), 2 * c.lines) << c.config << " " << mark;
    }
  }
}

// Nothing keeps a second flow from starting: both run to their end, and the flag shows the
// one that set it last.
TEST_F(GameReconnectTest, TwoFlowsAtOnceBothRunAndTheFlagShowsTheLast) {
  StartIdle();
  orvessa::Helper::StartReconnect();
  orvessa::Helper::StartReconnectGate();
  EXPECT_EQ(DownLoadHelper::IsReconnectCoroutine, 2);
  StepFrames(2);
  Ready();
  DownLoadHelper::IsDownloading = false;
  DownLoadHelper::IsGameLoggedIn = true;
  StepFrames(6);
  EXPECT_EQ(CountHeard("EVT.Game.InitFinished"), 2);
  EXPECT_EQ(DownLoadHelper::IsReconnectCoroutine, 0);
}

// The scripts start the flows through the toolbox's entry points.
TEST_F(GameReconnectTest, ScriptsStartBothFlows) {
  StartIdle();
  Ready();
  Lua("Helper.StartReconnect()");
  EXPECT_EQ(DownLoadHelper::IsReconnectCoroutine, 1);
  StepFrames(4);
  EXPECT_EQ(DownLoadHelper::IsReconnectCoroutine, 0);
  Lua("Helper.StartReconnectGate()");
  EXPECT_EQ(DownLoadHelper::IsReconnectCoroutine, 2);
  EXPECT_FALSE(DownLoadHelper::IsGameLoggedIn);
  DownLoadHelper::IsDownloading = false;
  DownLoadHelper::IsGameLoggedIn = true;
  StepFrames(4);
  EXPECT_EQ(DownLoadHelper::IsReconnectCoroutine, 0);
  EXPECT_EQ(CountHeard("EVT.Game.InitFinished"), 2);
}

TEST_F(GameReconnectTest, WithoutAnEntryTheEntryPointsOnlyReport) {
  orvessa::Helper::StartReconnect();
  orvessa::Helper::StartReconnectGate();
  EXPECT_EQ(log_.CountContaining("no entry component to run the flow on"), 2);
  EXPECT_EQ(DownLoadHelper::IsReconnectCoroutine, 0);
}

}  // namespace
