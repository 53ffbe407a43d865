#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "EntryFixture.h"
#include "core/entry/AppEngine.h"
#include "core/helper/Debuger.h"
#include "core/helper/Helper.h"
#include "platform/engine/app/Application.h"
#include "platform/engine/core/Player.h"
#include "platform/engine/core/SceneObject.h"
#include "support/ScopedSettings.h"

namespace {

using engine::Yield;
using entry_testing::Journal;
using orvessa::AppEngine;

// An entry whose before-init routine takes two steps with `beforeYield` between them, and
// whose game-start routine waits 0.09 s of game time (five frames of 0.02 s).
class ScriptedEntry : public orvessa::IAppEntry {
 public:
  ScriptedEntry(Journal& journal, std::function<Yield(Journal&)> beforeYield)
      : journal_(journal), beforeYield_(std::move(beforeYield)) {}

  engine::Routine OnBeforeInit() override {
    journal_.Note("before");
    co_yield beforeYield_(journal_);
    journal_.Note("before-end");
  }
  engine::Routine OnGameStart() override {
    journal_.Note("start");
    co_yield Yield::Seconds(0.09f);
    journal_.Note("start-end");
  }

 private:
  Journal& journal_;
  std::function<Yield(Journal&)> beforeYield_;
};

// A module whose Init waits `frames` frames.
class FrameModule : public orvessa::IModuleInitable {
 public:
  FrameModule(Journal& journal, std::string name, int frames)
      : journal_(journal), name_(std::move(name)), frames_(frames) {}

  engine::Routine Init() override {
    journal_.Note(name_ + ":begin");
    for (int i = 0; i < frames_; ++i) co_yield Yield::NextFrame();
    journal_.Note(name_ + ":end");
  }
  double InitProgress() const override { return 0.0; }

 private:
  Journal& journal_;
  std::string name_;
  int frames_;
};

engine::Routine NoteNested(Journal& journal) {
  journal.Note("nested");
  co_return;
}

// The host's phase flags at the end of each frame, by frame.
struct FlagTrace {
  std::vector<bool> beforeInit, onInit, startGame, inited;

  // The first frame from which the flag was set; -1 when it never was. Fails the test when a
  // flag is cleared again.
  static int SetFrom(const std::vector<bool>& trace) {
    int from = -1;
    for (size_t frame = 0; frame < trace.size(); ++frame) {
      if (trace[frame] && from < 0) from = static_cast<int>(frame);
      if (!trace[frame]) {
        EXPECT_LT(from, 0) << "cleared again in frame " << frame;
      }
    }
    return from;
  }
};

class AppEngineStartupTest : public entry_testing::EntryFixture {
 protected:
  // Makes a host for `entry` over a module "A" that waits `moduleFrames` frames and a module
  // "B" that ends at once, traces its flags and steps `frames` frames.
  void RunStartup(orvessa::IAppEntry* entry, int moduleFrames, int frames) {
    orvessa::ModuleList modules{std::make_shared<FrameModule>(journal_, "A", moduleFrames),
                                std::make_shared<FrameModule>(journal_, "B", 0)};
    AppEngine* host = AppEngine::New(engine::SceneObject::Create("Host"), entry, modules);
    engine::Ref<AppEngine> ref(host);
    Player().AddPhaseHook(engine::FramePhase::EndFrame, [this, ref] {
      if (!ref) return;
      trace_.beforeInit.push_back(ref->IsBeforeInit());
      trace_.onInit.push_back(ref->IsOnInit());
      trace_.startGame.push_back(ref->IsStartGame());
      trace_.inited.push_back(ref->IsInited());
    });
    StepFrames(frames);
  }

  Journal journal_;
  FlagTrace trace_;
};

struct ModuleCase {
  int moduleFrames;
};

class AppEngineModuleTimingTest : public AppEngineStartupTest,
                                  public ::testing::WithParamInterface<ModuleCase> {};

// Made before the first frame: the first frame runs the before-init routine's first step, the
// second its last, followed at once by the module inits; game start follows the modules.
TEST_P(AppEngineModuleTimingTest, PhasesFollowEachOtherAtTheRightFrames) {
  const int n = GetParam().moduleFrames;
  ScriptedEntry entry(journal_, [](Journal&) { return Yield::Seconds(1.0f); });
  RunStartup(&entry, n, 20);

  EXPECT_EQ(journal_.FrameOf("before"), 0);
  EXPECT_EQ(journal_.FrameOf("before-end"), 1);
  EXPECT_EQ(journal_.FrameOf("A:begin"), 1);
  EXPECT_EQ(journal_.FrameOf("A:end"), 1 + n);
  // One after the other: B starts only once A has ended, in that same frame.
  EXPECT_GT(journal_.IndexOf("B:begin"), journal_.IndexOf("A:end"));
  EXPECT_EQ(journal_.FrameOf("B:begin"), 1 + n);
  EXPECT_EQ(journal_.FrameOf("start"), 1 + n);
  EXPECT_GT(journal_.IndexOf("start"), journal_.IndexOf("B:end"));
  // The game-start routine's own wait is honoured.
  EXPECT_EQ(journal_.FrameOf("start-end"), 1 + n + 5);

  EXPECT_EQ(FlagTrace::SetFrom(trace_.beforeInit), 0);
  EXPECT_EQ(FlagTrace::SetFrom(trace_.onInit), 1);
  EXPECT_EQ(FlagTrace::SetFrom(trace_.startGame), 1 + n);
  EXPECT_EQ(FlagTrace::SetFrom(trace_.inited), 1 + n + 5);
}

INSTANTIATE_TEST_SUITE_P(AppEngine, AppEngineModuleTimingTest,
                         ::testing::Values(ModuleCase{0}, ModuleCase{1}, ModuleCase{2}),
                         [](const auto& param) {
                           return "ModuleWaits" + std::to_string(param.param.moduleFrames) +
                                  "Frames";
                         });

struct BeforeYieldCase {
  const char* name;
  std::function<Yield(Journal&)> yield;
};

class AppEngineBeforeInitTest : public AppEngineStartupTest,
                                public ::testing::WithParamInterface<BeforeYieldCase> {};

// Whatever the before-init routine yields, its next step comes one frame later and nothing it
// yields is run.
TEST_P(AppEngineBeforeInitTest, EveryStepTakesOneFrameWhateverItYields) {
  ScriptedEntry entry(journal_, GetParam().yield);
  RunStartup(&entry, 0, 4);
  EXPECT_EQ(journal_.FrameOf("before-end"), 1);
  EXPECT_EQ(journal_.FrameOf("A:begin"), 1);
  EXPECT_EQ(journal_.FrameOf("nested"), -1);
}

INSTANTIATE_TEST_SUITE_P(
    AppEngine, AppEngineBeforeInitTest,
    ::testing::Values(
        BeforeYieldCase{"Seconds", [](Journal&) { return Yield::Seconds(1.0f); }},
        BeforeYieldCase{"RealSeconds", [](Journal&) { return Yield::RealSeconds(3.0f); }},
        BeforeYieldCase{"EndOfFrame", [](Journal&) { return Yield::EndOfFrame(); }},
        BeforeYieldCase{"NestedRoutine",
                        [](Journal& journal) { return Yield::Routine(NoteNested(journal)); }},
        BeforeYieldCase{"PredicateNeverTrue",
                        [](Journal&) { return Yield::Until([] { return false; }); }}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(AppEngineStartupTest, WithoutAnEntryTheModulesStartInTheFirstFrame) {
  RunStartup(nullptr, 2, 5);
  EXPECT_EQ(journal_.FrameOf("A:begin"), 0);
  EXPECT_EQ(FlagTrace::SetFrom(trace_.startGame), 2);
  EXPECT_EQ(FlagTrace::SetFrom(trace_.inited), 2);
}

TEST_F(AppEngineStartupTest, TheHostSetsTheApplicationDataFolderAsItStarts) {
  testing_support::ScopedValue<std::string> appData(orvessa::Helper::AppDataPath, "");
  RunStartup(nullptr, 0, 1);
  // The test player is a Windows player: the folder above its data folder.
  ASSERT_EQ(engine::Application::Platform(), engine::PlatformKind::WindowsPlayer);
  EXPECT_EQ(orvessa::Helper::AppDataPath,
            std::filesystem::path(engine::Application::DataPath()).parent_path().string());
}

TEST_F(AppEngineStartupTest, NewGivesTheHostItsEntryAndModules) {
  Journal journal;
  ScriptedEntry entry(journal, [](Journal&) { return Yield::NextFrame(); });
  auto module = std::make_shared<FrameModule>(journal, "A", 0);
  engine::SceneObject* object = engine::SceneObject::Create("Host");
  AppEngine* host = AppEngine::New(object, &entry, {module});
  ASSERT_NE(host, nullptr);
  EXPECT_EQ(object->GetComponent<AppEngine>(), host);
  EXPECT_EQ(AppEngine::EngineInstance(), host);
  EXPECT_EQ(host->AppEntry(), &entry);
  ASSERT_EQ(host->GameModules().size(), 1u);
  EXPECT_EQ(host->GameModules().front(), module);
  EXPECT_FALSE(host->ShowFps);
  EXPECT_TRUE(log_.Errors().empty());
}

TEST_F(AppEngineStartupTest, ASecondHostIsReportedAndReplacesTheFirst) {
  AppEngine* first = AppEngine::New(engine::SceneObject::Create("First"), {});
  EXPECT_TRUE(log_.Errors().empty());
  AppEngine* second = AppEngine::New(engine::SceneObject::Create("Second"), {});
  EXPECT_EQ(log_.CountContaining("Duplicated Instance Engine!!!"), 1);
  EXPECT_EQ(AppEngine::EngineInstance(), second);
  EXPECT_NE(first, second);
}

TEST_F(AppEngineStartupTest, AHostNotMadeThroughNewAssertsAtItsFirstTick) {
  engine::SceneObject::Create("Host")->AddComponent<AppEngine>();
  EXPECT_TRUE(log_.Errors().empty());
  Step();  // the assertion ends the tick; the engine logs it and goes on with the frame
  EXPECT_EQ(log_.CountContaining("Assert Failed!"), 2);  // the error line and the exception line
}

TEST_F(AppEngineStartupTest, NewRefusesAMissingObjectOrModule) {
  EXPECT_THROW(AppEngine::New(nullptr, {}), orvessa::AssertFailedException);
  EXPECT_THROW(AppEngine::New(engine::SceneObject::Create("Host"), {nullptr}),
               orvessa::AssertFailedException);
  EXPECT_EQ(AppEngine::EngineInstance(), nullptr);
}

}  // namespace
