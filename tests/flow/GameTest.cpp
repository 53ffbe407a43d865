/*
 * Tests the entry itself: what loading it prepares, the phases it goes through, the launcher, and
 * how it quits, pauses and reports focus. A test loads the entry, steps frames where needed and
 * judges by the log, by static services or by the Lua state of the shared LuaModule. Screen, quit
 * handler and clock source are static and outlive a test, so the fixture resets them afterwards.
 * Tests that set globals in the shared Lua state set them back to nil at their end.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "core/entry/EntryFixture.h"
#include "core/lua/LuaModule.h"
#include "core/settings/AppDefine.h"
#include "core/settings/QualityManager.h"
#include "device/window/AndroidReturnSupport.h"
#include "flow/Game.h"
#include "platform/engine/app/Application.h"
#include "platform/engine/app/Screen.h"
#include "platform/engine/time/Clock.h"
#include "platform/engine/time/Time.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "resources/obb/ObbDownloadHelper.h"
#include "resources/update/DownLoadHelper.h"
#include "sprites/SpriteAtlasExtModule.h"
#include "support/lua/LuaTestHelpers.h"

namespace {

using orvessa::AppDefine;
using orvessa::Game;

class GameTest : public entry_testing::EntryFixture {
 protected:
  ~GameTest() override {
    engine::Screen::Reset();
    // The quit test installs a handler that holds a reference to a local counter, so it must not
    // stay installed once that test is over.
    engine::Application::SetWantsToQuit(nullptr);
    // The pause test takes its source from the fixture's player. It is dropped here, while the
    // base fixture still exists.
    engine::Clock::SetSource(nullptr);
  }
};

TEST_F(GameTest, WakePreparesServicesAndTheEngineHost) {
  // Configured before the entry loads, because the entry takes its initial resolution from the
  // screen at that point.
  engine::ScreenSettings screen;
  screen.width = 2400;
  screen.height = 1080;
  engine::Screen::Configure(screen);

  Game* game = LoadEntry();
  ASSERT_NE(game, nullptr);
  // The test steps no frame before these checks, so everything below has to be in place when
  // LoadEntry returns.
  EXPECT_EQ(game->PlayMode(), orvessa::GameMode::Official);
  EXPECT_EQ(orvessa::KSGame::Instance(), game);
  EXPECT_EQ(game->GetLuaModule(), orvessa::LuaModule::Instance());
  EXPECT_EQ(orvessa::AndroidReturnSupport::Instance(),
            game->GetComponent<orvessa::AndroidReturnSupport>());
  EXPECT_EQ(orvessa::QualityManager::GetInitScreen(),
            orvessa::QualityManager::Resolution(2400, 1080));
  const auto& tweens = engine::tween::Tweens::Settings();
  EXPECT_TRUE(tweens.recycleAllByDefault);
  EXPECT_TRUE(tweens.useSafeMode);
  EXPECT_EQ(tweens.tweenCapacity, 500);
  EXPECT_EQ(tweens.sequenceCapacity, 200);
  // The cover's image, off in the scene, is drawn from the first frame.
  EXPECT_TRUE(Object("Game/Splash")->GetComponent<engine::ui::Image>()->IsEnabled());

  orvessa::AppEngine* host = Host();
  ASSERT_NE(host, nullptr);
  EXPECT_EQ(host->GetSceneObject(), game->GetSceneObject());
  EXPECT_EQ(host->AppEntry(), game);
  // The Lua host first, then the sprite-atlas module.
  ASSERT_EQ(host->GameModules().size(), 2u);
  EXPECT_EQ(host->GameModules()[0], orvessa::LuaModule::Instance());
  EXPECT_NE(std::dynamic_pointer_cast<orvessa::SpriteAtlasExtModule>(host->GameModules()[1]),
            nullptr);
  EXPECT_TRUE(log_.Errors().empty());
}

TEST_F(GameTest, StartUpRunsTheThreePhasesInOrder) {
  // Set to a different value first, so the -1 seen after one step must come from start-up and not
  // from an earlier test.
  orvessa::DownLoadHelper::IsReconnectCoroutine = 0;
  ASSERT_NE(LoadEntry(), nullptr);
  Step();
  EXPECT_EQ(orvessa::DownLoadHelper::IsReconnectCoroutine, -1);
  StepFrames(3);
  ASSERT_TRUE(Host()->IsInited());
  const char* order[] = {"Game.OnBeforeInit", "AppEngine: module inits start", "Game.OnGameStart",
                         "AppEngine: start-up done"};
  const auto lines = log_.Lines();
  size_t at = 0;
  // The index is never set back, so each text must be found no earlier than the one before it.
  // Running off the end means the text is missing or came too soon, and the count of one rules out
  // a repeat.
  for (const char* expected : order) {
    while (at < lines.size() && lines[at].message.find(expected) == std::string::npos) ++at;
    ASSERT_LT(at, lines.size()) << expected << " missing or out of order";
    EXPECT_EQ(log_.CountContaining(expected), 1) << expected;
  }
  EXPECT_TRUE(OwnErrors().empty());
}

// The shipped launcher is enciphered; a plain hot-update copy is not trusted and goes.
TEST_F(GameTest, GameStartRunsTheShippedLauncherAndDropsAPlainHotUpdateCopy) {
  const auto hotCopy = Folder() / "persistent" / "Lua" / "Launcher.lua.bytes";
  // The copy raises an error when it runs, so executing it before deleting it would still show up
  // in OwnErrors.
  WriteText(hotCopy, "error('the plain hot-update launcher ran')");
  ASSERT_NE(LoadEntry(), nullptr);
  StepFrames(6);
  ASSERT_TRUE(Host()->IsInited());
  EXPECT_FALSE(std::filesystem::exists(hotCopy));
  // The streamed front() is evaluated only when the expectation fails, which is when the list has
  // an entry.
  EXPECT_TRUE(OwnErrors().empty()) << OwnErrors().front();
}

TEST_F(GameTest, MissingLauncherIsReported) {
  std::filesystem::remove(Folder() / "streaming" / "Lua" / "Launcher.lua.bytes");
  ASSERT_NE(LoadEntry(), nullptr);
  StepFrames(6);
  EXPECT_TRUE(log_.Contains("Not exist Lua: Lua/Launcher.lua.bytes"));
}

// The scripts' "GameConfig.Net_Log", 0 wherever the scripts leave it out.
TEST_F(GameTest, NetLogIsReadFromTheScriptsGameConfig) {
  Game* game = LoadEntry();
  ASSERT_NE(game, nullptr);
  lua::LuaState& scripts = LuaStateOf(*orvessa::LuaModule::Instance());
  struct Case {
    const char* scriptSets;
    int netLog;
  };
  // The rows share one live game, so the value must be read anew on each call. A GameConfig that
  // is no table counts as 0 without an error, and the last row needs a lookup that follows
  // __index.
  const Case cases[] = {
      {"GameConfig = nil", 0},
      {"GameConfig = 5", 0},
      {"GameConfig = {}", 0},
      {"GameConfig = { Net_Log = nil, Other = 4 }", 0},
      {"GameConfig = { Net_Log = 3 }", 3},
      {"GameConfig = setmetatable({}, { __index = { Net_Log = 2 } })", 2},
  };
  for (const Case& c : cases) {
    testing_support::RunChunk(scripts, c.scriptSets);
    EXPECT_EQ(game->GetNetLog(), c.netLog) << c.scriptSets;
  }
  testing_support::RunChunk(scripts, "GameConfig = nil");
}

TEST_F(GameTest, PulseStepUpdateSendsTheStepToTheScripts) {
  Game* game = LoadEntry();
  ASSERT_NE(game, nullptr);
  lua::LuaState& scripts = LuaStateOf(*orvessa::LuaModule::Instance());
  // math.type tells the integer 1 from the float 1.0, and select('#', ...) counts arguments behind
  // the step, so "+0" means that none were added.
  testing_support::RunChunk(scripts, R"(
    heard = {}
    Events = { Emit = function(self, name, step, ...)
      heard[#heard + 1] = name .. ':' .. math.type(step) .. ' ' .. step .. '+' .. select('#', ...)
    end }
  )");
  game->PulseStepUpdate(1);
  game->PulseStepUpdate(-7);
  EXPECT_EQ(testing_support::RunChunk(scripts, "return table.concat(heard, ', ')")[0].AsString(),
            "EUI.Down.PulseStepUpdate:integer 1+0, EUI.Down.PulseStepUpdate:integer -7+0");
  testing_support::RunChunk(scripts, "Events = nil heard = nil");
}

TEST_F(GameTest, TwoQuitCallsQuitOnce) {
  Game* game = LoadEntry();
  int quits = 0;
  // Each quit request is seen once here and withdrawn, so a second one would show.
  engine::Application::SetWantsToQuit([&quits] {
    ++quits;
    return false;
  });
  Step();
  game->Quit();
  game->Quit();
  // Quit does not reach the application at once: the request goes out in the next step, which also
  // clears the entry's flag. Two calls before that step therefore end in one request.
  EXPECT_FALSE(engine::Application::QuitRequested());
  Step();
  EXPECT_TRUE(engine::Application::QuitRequested());
  EXPECT_FALSE(game->QuitFlag());
  // Runs the handler above, which counts the request and withdraws it. The three frames after it
  // would bring up a second request if one were still waiting.
  EXPECT_FALSE(engine::Application::ConfirmQuit());
  StepFrames(3);
  EXPECT_FALSE(engine::Application::QuitRequested());
  EXPECT_EQ(quits, 1);
}

struct PauseCase {
  double pausedAtFraction;  // seconds past a whole second when the pause starts
  int expectedInterval;
};

class GamePauseTest : public GameTest, public ::testing::WithParamInterface<PauseCase> {};

// Both ends are cut to whole seconds, so 90.6 s away reads 90 or 91.
TEST_P(GamePauseTest, ResumeLogsTheWholeSecondsAway) {
  const PauseCase& c = GetParam();
  // The pause lines appear at level 3; the next test shows that level 2 leaves them out.
  AppDefine::UILog = 3;
  // The wall clock follows the player's manual clock.
  engine::Clock::SetSource(Player().Clock());
  // The expansion-file step has to be in the scene, or FindMain returns null and there is no
  // helper on which to see the resume.
  Game* game = LoadEntry(entry_testing::EntrySceneOptions::WithObbStep());
  Step();
  Clock().AdvanceUtc(static_cast<int64_t>(c.pausedAtFraction * engine::Clock::TicksPerSecond));
  const int64_t pausedAt = engine::Clock::UnixSeconds();

  Player().SetPaused(true);
  EXPECT_EQ(game->DepartureTime(), pausedAt);
  EXPECT_EQ(log_.CountContaining("]-- Paused\n"), 1);
  // This is 90.6 seconds, worked out in whole ticks without floating point.
  Clock().AdvanceUtc(906 * engine::Clock::TicksPerSecond / 10);
  auto* obb = orvessa::ObbDownloadHelper::FindMain();
  ASSERT_NE(obb, nullptr);
  EXPECT_FALSE(obb->isNeedResume());

  Player().SetPaused(false);
  EXPECT_EQ(log_.CountContaining("]-- Pause interval:" + std::to_string(c.expectedInterval) + "\n"),
            1);
  EXPECT_TRUE(obb->isNeedResume());
}

// The starting fraction adds to the 90.6 seconds: 0.3 makes 90.9, cut to 90, while 0.5 makes 91.1,
// cut to 91.
INSTANTIATE_TEST_SUITE_P(Game, GamePauseTest,
                         ::testing::Values(PauseCase{0.0, 90}, PauseCase{0.3, 90},
                                           PauseCase{0.5, 91}, PauseCase{0.9, 91}));

TEST_F(GameTest, PauseLinesNeedAVerboseFlowLogAndResumeWorksWithoutTheObbStep) {
  AppDefine::UILog = 2;
  LoadEntry();
  Step();
  Player().SetPaused(true);
  Player().SetPaused(false);
  // "-- Pause" begins both the "-- Paused" and the "-- Pause interval:" line, so one count covers
  // the two.
  EXPECT_EQ(log_.CountContaining("-- Pause"), 0);
  EXPECT_EQ(orvessa::ObbDownloadHelper::FindMain(), nullptr);
  EXPECT_TRUE(OwnErrors().empty());
}

struct FocusCase {
  bool focus;
  int uiLog;
  const char* expected;  // nullptr: no line
};

class GameFocusTest : public GameTest, public ::testing::WithParamInterface<FocusCase> {};

TEST_P(GameFocusTest, FocusChangesAreReported) {
  const FocusCase& c = GetParam();
  AppDefine::UILog = c.uiLog;
  LoadEntry();
  Step();
  Player().SetFocused(c.focus);
  // Read without a step in between, so it is the frame stamped on the line just logged.
  const int frame = engine::Time::FrameCount();
  if (c.expected) {
    EXPECT_EQ(log_.CountContaining("[" + std::to_string(frame) + "]-- " + c.expected + "\n"), 1);
  }
  // The ending is shared by "Revert focus" and "Lost focus", so this also shows that the opposite
  // line was not written.
  EXPECT_EQ(log_.CountContaining(" focus\n"), c.expected ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Game, GameFocusTest,
                         ::testing::Values(FocusCase{true, 3, "Revert focus"},
                                           FocusCase{false, 3, "Lost focus"},
                                           FocusCase{false, 2, nullptr}));

}  // namespace
