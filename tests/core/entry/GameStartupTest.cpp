/*
 * Starts the game in interface demo mode, steps frames until the engine host reports itself
 * inited, then compares the recorded steps, script events and window calls with the exact
 * sequences expected.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FlowFixture.h"
#include "core/entry/GameFlowSteps.h"
#include "platform/engine/app/Application.h"
#include "platform/engine/time/Time.h"

namespace {

using entry_testing::FlowFixture;
using orvessa::GameMode;

class GameStartupTest : public FlowFixture {};

TEST_F(GameStartupTest, InterfaceDemoRunsTheStepsInOrderAndNeverSendsInitFinished) {
  orvessa::Game* game = LoadGame(GameMode::UIDemo);
  ASSERT_NE(game, nullptr);
  // The records are read only after this wait; read earlier, they could still be short.
  ASSERT_TRUE(StepTill([] { return EngineHost()->IsInited(); }));
  const std::vector<std::string> ran = Ran();
  const std::vector<std::string> expected = {"Launcher", "AppInit", "SettingRecomm",
                                             "PreloadConfig", "GameInit"};
  EXPECT_EQ(ran, expected);
  EXPECT_EQ(CountHeard("EVT.Game.InitFinished"), 0);
  EXPECT_EQ(CountHeard("EVT.SettingRecomm.Check"), 1);
  const std::vector<std::string> calls = Calls();
  // Each window's OnInit comes directly before its OnOpen, and the whole list is compared, so an
  // extra or reordered call fails too.
  const std::vector<std::string> windows = {
      "OnInit TopComHudLabel TopComHudLabel", "OnOpen TopComHudLabel ",
      "OnInit TopCommon TopCommon",           "OnOpen TopCommon ",
      "OnInit TestUIDemoMenu TestUIDemoMenu", "OnOpen TestUIDemoMenu "};
  EXPECT_EQ(calls, windows);
  for (const std::string& line : log_.Errors()) ADD_FAILURE() << line;
}

}  // namespace
