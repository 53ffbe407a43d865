/*
 * Loads the game entry, steps frames through its start-up flow and then reads back what happened.
 * The evidence lies in Lua globals (ran for scripts, heard for events, calls for window callbacks)
 * and in the frame-stamped log. Tests that need a special script write it before LoadGame, so that
 * the flow finds it when it gets there. Parameterised suites vary the platform, the expansion-file
 * step and the script that fails.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "FlowFixture.h"
#include "core/settings/AppVersionData.h"
#include "flow/GameFlowSteps.h"
#include "platform/engine/app/Application.h"
#include "platform/engine/app/PackageReader.h"
#include "platform/engine/app/PlatformKind.h"
#include "platform/engine/time/Time.h"
#include "platform/text/TextRendererSettings.h"
#include "resources/obb/ObbPreloadGroup.h"

namespace {

using entry_testing::FlowFixture;
using orvessa::GameMode;

class GameStartupTest : public FlowFixture {};

TEST_F(GameStartupTest, InterfaceDemoRunsTheStepsInOrderAndNeverSendsInitFinished) {
  orvessa::Game* game = LoadGame(GameMode::UIDemo);
  ASSERT_NE(game, nullptr);
  ASSERT_TRUE(StepTill([] { return EngineHost()->IsInited(); }));
  const std::vector<std::string> ran = Ran();
  // A script appends its name to ran when it executes, so comparing the whole vector checks the
  // order and also that no step ran twice.
  const std::vector<std::string> expected = {"Launcher", "AppInit", "SettingRecomm",
                                             "PreloadConfig", "GameInit"};
  EXPECT_EQ(ran, expected);
  EXPECT_EQ(CountHeard("EVT.Game.InitFinished"), 0);
  EXPECT_EQ(CountHeard("EVT.SettingRecomm.Check"), 1);
  const std::vector<std::string> calls = Calls();
  // The OnOpen entries end in a space, and the searches for "OnOpen TestUIDemoMenu " in the tests
  // below need it too.
  const std::vector<std::string> windows = {
      "OnInit TopComHudLabel TopComHudLabel", "OnOpen TopComHudLabel ",
      "OnInit TopCommon TopCommon",           "OnOpen TopCommon ",
      "OnInit TestUIDemoMenu TestUIDemoMenu", "OnOpen TestUIDemoMenu "};
  EXPECT_EQ(calls, windows);
  for (const std::string& line : log_.Errors()) ADD_FAILURE() << line;
}

// Three "Config" scripts and two "PreloadLua" scripts: imported in list order, one a frame,
// each followed by pulse 1, all before "GameInit" starts loading.
TEST_F(GameStartupTest, PreloadListsAreImportedInOrderOneAFrameWithAPulseEach) {
  // The lists reach the flow through the global table this script sets; the script returns
  // nothing.
  WriteScript("PreloadConfig",
              "ran[#ran + 1] = 'PreloadConfig'\n"
              "PRELOADCONFIG = { Config = { 'C1', 'C2', 'C3' }, PreloadLua = { 'P1', 'P2' } }\n");
  for (const char* name : {"C1", "C2", "C3", "P1", "P2", "GameInit"}) {
    // Each script records the frame it ran in. sub(2, -2) drops the first and last character of
    // the tick text, so a text like [57] becomes the number 57.
    WriteScript(name, std::string("ran[#ran + 1] = '") + name + "'\n" + "ranAt['" + name +
                          "'] = tonumber(Helper.Tick1():sub(2, -2))\n");
  }
  Lua("ranAt = {}");
  // This Init creates the recording globals afresh, ranAt included. Its Emit stores
  // frame|name:payload, for example 57|EUI.Down.PulseStepUpdate:1, and leaves the payload off when
  // it is nil.
  WriteScript("Init",
              "heard = {} ran = {} calls = {} ranAt = {}\n"
              "Events = { Emit = function(self, name, p)\n"
              "  heard[#heard + 1] = Helper.Tick1():sub(2, -2) .. '|' .. name ..\n"
              "    (p ~= nil and (':' .. tostring(p)) or '')\n"
              "end }\n");
  LoadGame(GameMode::UIDemo);
  ASSERT_TRUE(StepTill([] { return EngineHost()->IsInited(); }));
  const std::vector<std::string> expected = {
      "Launcher", "AppInit", "SettingRecomm", "PreloadConfig", "C1", "C2", "C3",
      "P1",       "P2",      "GameInit"};
  EXPECT_EQ(Ran(), expected);
  const int first = static_cast<int>(Lua("return ranAt.C1").AsInteger());
  // The frames must be consecutive: with C1 in frame 10, C2 has to run in 11, C3 in 12, P1 in 13
  // and P2 in 14.
  for (int i = 0; i < 5; ++i) {
    const char* names[] = {"C1", "C2", "C3", "P1", "P2"};
    EXPECT_EQ(Lua(std::string("return ranAt.") + names[i]).AsInteger(), first + i) << names[i];
  }
  // One pulse 1 in the frame of each import, none before the first.
  int pulses = 0;
  // Pulses 1 sent after the frame of P2 are not counted. With C1 in frame 10 the window ends at
  // 14; a pulse in frame 9 gets through the filter and then fails the lower bound.
  for (const std::string& line : Heard()) {
    const int frame = std::stoi(line.substr(0, line.find('|')));
    if (line.ends_with("|EUI.Down.PulseStepUpdate:1") && frame <= first + 4) {
      EXPECT_GE(frame, first);
      ++pulses;
    }
  }
  EXPECT_EQ(pulses, 5);
  EXPECT_GT(Lua("return ranAt.GameInit").AsInteger(), first + 4);
}

TEST_F(GameStartupTest, AMissingPreloadTableSkipsBothLists) {
  WriteScript("PreloadConfig", "ran[#ran + 1] = 'PreloadConfig'\n");
  // C1 exists although no list names it, so an import of it would leave a trace in ran.
  WriteScript("C1", "ran[#ran + 1] = 'C1'\n");
  LoadGame(GameMode::UIDemo);
  StepFrames(20);
  const std::vector<std::string> ran = Ran();
  EXPECT_EQ(std::count(ran.begin(), ran.end(), "GameInit"), 1);
  EXPECT_EQ(std::count(ran.begin(), ran.end(), "C1"), 0);
}

struct PlatformCase {
  engine::PlatformKind platform;
  const char* global;  // the one platform global set; nullptr for none
};

class GameConfigStepTest : public GameStartupTest,
                           public ::testing::WithParamInterface<PlatformCase> {};

// The configuration step names the platform in one global and leaves the other two unset.
TEST_P(GameConfigStepTest, SetsTheGlobalsOfThePlatform) {
  orvessa::Game* game = LoadGame(GameMode::UIDemo);
  ASSERT_TRUE(StepTill([] { return EngineHost()->IsInited(); }));
  // The settings object starts out fresh, so the test folders have to be filled in again along
  // with the platform.
  engine::ApplicationSettings settings;
  settings.platform = GetParam().platform;
  settings.dataPath = (Folder() / "data").string();
  settings.streamingAssetsPath = Streaming().string();
  settings.persistentDataPath = Persistent().string();
  settings.temporaryCachePath = (Folder() / "cache").string();
  engine::Application::Configure(settings);
  // The flow has already run this step once for the platform it was loaded with. Without the wipe,
  // a global left from that run would fail the rows that expect it to be nil. One nil is enough,
  // as Lua pads the missing values with nil.
  Lua("PLATISPC, PLATISIOS, PLATISANDROID, START_TIME, APP_BUILDNAME = nil");
  StepFrames(3);
  // No frame is stepped between this reading and the checks, so the routine has to set its globals
  // within StartRoutine, and START_TIME must equal this very time.
  const double before = engine::Time::RealtimeSinceStartupAsDouble();
  game->StartRoutine(game->ConfigPreloadAndAppInit());
  EXPECT_DOUBLE_EQ(Lua("return START_TIME").AsNumber(), before);
  EXPECT_EQ(Lua("return APP_BUILDNAME").AsString(), orvessa::AppVersionData::GetAppVersion());
  for (const char* name : {"PLATISPC", "PLATISIOS", "PLATISANDROID"}) {
    // The null check has to come first, because comparing a std::string with a null character
    // pointer is undefined.
    const bool expected = GetParam().global && std::string(name) == GetParam().global;
    // Comparing with true inside Lua gives a boolean even for an unset global. The nil check below
    // then tells a global that was never set from one set to false.
    EXPECT_EQ(Lua(std::string("return ") + name + " == true").AsBool(), expected) << name;
    if (!expected) {
      EXPECT_TRUE(Lua(std::string("return ") + name).IsNil()) << name;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Game, GameConfigStepTest,
    ::testing::Values(PlatformCase{engine::PlatformKind::WindowsEditor, "PLATISPC"},
                      PlatformCase{engine::PlatformKind::OSXPlayer, "PLATISPC"},
                      PlatformCase{engine::PlatformKind::LinuxPlayer, "PLATISPC"},
                      PlatformCase{engine::PlatformKind::IPhonePlayer, "PLATISIOS"},
                      PlatformCase{engine::PlatformKind::Android, "PLATISANDROID"},
                      PlatformCase{engine::PlatformKind::WebGL, nullptr}));

// The play mode the scene gives is replaced by one a script sets before the launcher ends.
TEST_F(GameStartupTest, AScriptChoosesThePlayModeBeforeTheFlowStarts) {
  WriteScript("Launcher",
              "ran[#ran + 1] = 'Launcher'\nKSGame.Instance.PlayMode = GameMode.UIDemo\n");
  orvessa::Game* game = LoadGame(GameMode::SimplePlay);
  ASSERT_TRUE(StepTill([] { return EngineHost()->IsInited(); }));
  EXPECT_EQ(game->PlayMode(), GameMode::UIDemo);
  const std::vector<std::string> calls = Calls();
  EXPECT_NE(std::find(calls.begin(), calls.end(), "OnOpen TestUIDemoMenu "), calls.end());
  EXPECT_EQ(CountHeard("EVT.Network.ConnectGate"), 0) << "the simple flow did not run";
}

// The entry's expansion-file preload group carries the text renderer's settings among other
// preloads: the before-init phase hands the renderer exactly those.
TEST_F(GameStartupTest, ThePreloadGroupHandsTheTextRendererItsSettings) {
  using engine::text::TextRendererSettings;
  // The current settings are static, so they are cleared first, or those of an earlier test could
  // pass for the result, and cleared again at the end.
  TextRendererSettings::Reset();
  orvessa::Game* game = LoadGame(GameMode::UIDemo);
  ASSERT_NE(game, nullptr);
  auto* group = game->GetSceneObject()->AddComponent<orvessa::ObbPreloadGroup>();
  TextRendererSettings* settings = TextRendererSettings::Create("Text Settings");
  // The settings sit between an object of another type and an empty reference, so the group has to
  // pass over both kinds of entry.
  group->_preloads = {engine::Ref<engine::Object>(game->GetSceneObject()),
                      engine::Ref<engine::Object>(settings), engine::Ref<engine::Object>()};
  ASSERT_TRUE(StepTill([] { return EngineHost()->IsInited(); }));
  EXPECT_EQ(TextRendererSettings::Current(), settings);
  TextRendererSettings::Reset();
}

struct BeforeInitCase {
  // Given to LoadGame, and also the state PackageReader's switch must have in the end.
  bool obbStep;
  int moduleInitsAfter;  // frames from the before-init phase's first step to the module inits
};

class GameBeforeInitTest : public GameStartupTest,
                           public ::testing::WithParamInterface<BeforeInitCase> {};

// Without expansion files the before-init phase ends in its first step; with them already
// present (and no logo to animate) the first poll, one frame later, finds them and the
// remaining steps run then. The two module inits take a frame each.
TEST_P(GameBeforeInitTest, FramesOfThePhases) {
  LoadGame(GameMode::UIDemo, GetParam().obbStep);
  StepFrames(6);
  // Finds the first log line holding the text and returns its frame, or -1 when there is none.
  // Lines start with the frame in brackets, so reading from index 1 stops at the closing bracket:
  // "[12]Game.OnBeforeInit" gives 12. The "]" in the search texts ties them to the place right
  // behind the stamp.
  const auto frameOf = [this](const std::string& text) {
    for (const auto& line : log_.Lines()) {
      if (line.message.find(text) != std::string::npos) return std::stoi(line.message.substr(1));
    }
    return -1;
  };
  const int beforeInit = frameOf("]Game.OnBeforeInit");
  ASSERT_GE(beforeInit, 0);
  const int moduleInits = frameOf("]AppEngine: module inits start");
  // With the expansion-file step on and before-init in frame 3, the module inits start in frame 4
  // and the game start follows in frame 6. With the step off the frames are 3, 3 and 5.
  EXPECT_EQ(moduleInits, beforeInit + GetParam().moduleInitsAfter);
  EXPECT_EQ(frameOf("]Game.OnGameStart"), moduleInits + 2);
  EXPECT_EQ(engine::PackageReader::IsSwitchedOn(), GetParam().obbStep);
}

INSTANTIATE_TEST_SUITE_P(Game, GameBeforeInitTest,
                         ::testing::Values(BeforeInitCase{false, 0}, BeforeInitCase{true, 1}));

struct ScriptErrorCase {
  const char* script;
  const char* line;  // the start of the error line
};

class GameScriptErrorTest : public GameStartupTest,
                            public ::testing::WithParamInterface<ScriptErrorCase> {};

// An error raised by a step's script ends the flow at that step, visibly, and nothing after
// it runs.
TEST_P(GameScriptErrorTest, StopsTheFlowAtItsStep) {
  const ScriptErrorCase& c = GetParam();
  WriteScript(c.script, std::string("error('broken ") + c.script + "')\n");
  LoadGame(GameMode::UIDemo);
  // A stopped flow reaches no end that could be waited for, so a fixed number of frames is
  // stepped, which gives later steps room to run if the stop did not hold.
  StepFrames(40);
  ASSERT_EQ(orvessa::GameFlowStops().size(), 1u);
  const std::string& line = orvessa::GameFlowStops().front();
  // The recorded line starts with flow and step and carries the script's own message behind them.
  // The same start must be in the log exactly once.
  EXPECT_TRUE(line.starts_with(c.line)) << line;
  EXPECT_NE(line.find(std::string("broken ") + c.script), std::string::npos) << line;
  EXPECT_EQ(log_.CountContaining(c.line), 1);
  const std::vector<std::string> calls = Calls();
  EXPECT_EQ(std::find(calls.begin(), calls.end(), "OnOpen TestUIDemoMenu "), calls.end());
}

// A launcher error is filed under "Start-up" because the flow of the play mode has not begun by
// then; the later two name the mode.
INSTANTIATE_TEST_SUITE_P(
    Game, GameScriptErrorTest,
    ::testing::Values(ScriptErrorCase{"Launcher", "Game flow Start-up stopped at Launcher: "},
                      ScriptErrorCase{"AppInit",
                                      "Game flow UIDemo stopped at configuration step: "},
                      ScriptErrorCase{"GameInit", "Game flow UIDemo stopped at preload step: "}));

}  // namespace
