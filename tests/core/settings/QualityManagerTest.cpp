/*
 * Checks how quality levels turn into a screen size, an engine preset, an atlas path and switched
 * scene objects, and how the post-processing flags answer. Most tests set static levels on
 * QualityManager, call Apply or one of its steps, and then read the engine's own state. Setting a
 * level or detail only records it; components react after Apply and a following Step. Levels,
 * preset, screen and frame rate are shared by the whole process, so the fixture puts them back at
 * both ends.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/lua/ScriptFixture.h"
#include "core/settings/AppDefine.h"
#include "core/settings/PPV2Manager.h"
#include "core/settings/QualityDefine.h"
#include "core/settings/QualityDefineData.h"
#include "core/settings/QualityManager.h"
#include "device/window/SelfSafeAreaMgr.h"
#include "platform/engine/app/Application.h"
#include "platform/engine/app/Screen.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/render/QualitySettings.h"
#include "platform/engine/time/ClockSource.h"
#include "platform/engine/time/FramePacer.h"
#include "ui/components/StateChangeBaseComp.h"

namespace {

using orvessa::QualityManager;

class QualityManagerTest : public orvessa_testing::ScriptFixture {
 protected:
  QualityManagerTest() {
    engine::QualitySettings::Reset();
    // The resolution log lines that several tests look for are written only while this is on; one
    // test below sets it to 0 and finds them gone.
    orvessa::AppDefine::UILog = 1;
    QualityManager::SetLevel(0);
    QualityManager::SetSceneDetail(0);
    QualityManager::SetEffectDetail(0);
  }
  ~QualityManagerTest() override {
    engine::Screen::Reset();
    engine::QualitySettings::Reset();
    engine::Application::SetTargetFrameRate(-1);
    orvessa::AppDefine::UILog = 1;
    QualityManager::SetLevel(0);
    QualityManager::SetSceneDetail(0);
    QualityManager::SetEffectDetail(0);
  }

  // A safe-area manager whose next manual check would not recompute by itself: a refresh shows
  // as its last manual offset back at -1 after the end of the frame.
  orvessa::SelfSafeAreaMgr* SettledSafeArea() {
    // Instance() can be null until a component has been made. Later calls reuse the live manager,
    // so the cases of a loop share one.
    orvessa::SelfSafeAreaMgr* manager = orvessa::SelfSafeAreaMgr::Instance();
    if (!manager) manager = Make("SelfSafeAreaMgr")->AddComponent<orvessa::SelfSafeAreaMgr>();
    // 7 is simply a value other than -1, so a later -1 can come only from the refresh.
    manager->lastOriOffset = 7;
    return manager;
  }

  // A screen of that size recorded as the start-up size.
  static void StartScreen(int width, int height) {
    // The order matters: InitScreen records the size in force when it runs, so Configure has to
    // come first. ChangeScreen then works from that record.
    engine::ScreenSettings settings;
    settings.width = width;
    settings.height = height;
    engine::Screen::Configure(settings);
    QualityManager::InitScreen();
  }
};

struct ScreenCase {
  const char* what;
  int width, height;
  int level;
  int expectedWidth, expectedHeight;
  bool changed;
};

TEST_F(QualityManagerTest, ChangeScreenKeepsTheScreensShapeBelowTheLevelsSize) {
  // Level 1 limits the screen to 1920 by 960. 2400x1080 is wider than 2:1, so the width binds:
  // 1080 * 1920 / 2400 = 864. 1920x1080 is narrower, so the height binds: 1920 * 960 / 1080 =
  // 1706.7, rounded to 1707. Level 7 is treated as 2: 1080 * 1280 / 2400 = 576.
  const ScreenCase cases[] = {
      {"wide phone, level 1: the level's width, the screen's shape", 2400, 1080, 1, 1920, 864,
       true},
      {"full HD, level 1: the level's height, the screen's shape", 1920, 1080, 1, 1707, 960, true},
      {"small screen, level 1: no smaller, the screen stays", 1280, 720, 1, 1280, 720, false},
      {"a level above 2 counts as 2", 2400, 1080, 7, 1280, 576, true},
      {"a level below 0 counts as 0", 2400, 1080, -3, 2400, 1080, false},
  };
  for (const ScreenCase& c : cases) {
    // Records a new start-up size per case; otherwise the size left by the previous case would be
    // the one that gets scaled.
    StartScreen(c.width, c.height);
    log_.Clear();
    orvessa::SelfSafeAreaMgr* safeArea = SettledSafeArea();
    QualityManager::ChangeScreen(c.level);
    EXPECT_EQ(engine::Screen::Width(), c.expectedWidth) << c.what;
    EXPECT_EQ(engine::Screen::Height(), c.expectedHeight) << c.what;
    EXPECT_EQ(log_.Contains("-- Resolution changed"), c.changed) << c.what;
    EXPECT_EQ(safeArea->lastOriOffset, 7) << c.what << ": the refresh waits for the frame's end";
    Step();
    // The refresh also comes when the resolution stays as it was, as in the 1280x720 case.
    EXPECT_EQ(safeArea->lastOriOffset, -1) << c.what;
  }
}

TEST_F(QualityManagerTest, ChangeScreenLogsThePlanAndTheChangeWithTheShape) {
  StartScreen(2400, 1080);
  QualityManager::ChangeScreen(1);
  EXPECT_TRUE(log_.Contains("_initResolution:(2400, 1080) lv:1 will 2400x1080=> 1920x864"));
  // 1920/864 is nearer 16:9 than 4:3.
  EXPECT_TRUE(log_.Contains("-- Resolution changed 2400x1080 =>1920x864 is wide=True"));
  EXPECT_TRUE(engine::Screen::FullScreen());

  log_.Clear();
  // Silences the log lines without stopping the resize, which the width check below confirms.
  orvessa::AppDefine::UILog = 0;
  QualityManager::ChangeScreen(2);
  EXPECT_EQ(engine::Screen::Width(), 1280);
  EXPECT_FALSE(log_.Contains("_initResolution"));
  EXPECT_FALSE(log_.Contains("Resolution changed"));
}

// Sizes are worked out from the recorded start-up screen, not from the current one. Scaling from
// the current 1280x576 could not bring back 2400x1080, so InitScreen must not run again after a
// reduction.
TEST_F(QualityManagerTest, LevelZeroAfterLevelTwoRestoresTheRecordedScreen) {
  StartScreen(2400, 1080);
  QualityManager::ChangeScreen(2);
  EXPECT_EQ(engine::Screen::Width(), 1280);
  EXPECT_EQ(engine::Screen::Height(), 576);
  QualityManager::ChangeScreen(0);
  EXPECT_EQ(engine::Screen::Width(), 2400);
  EXPECT_EQ(engine::Screen::Height(), 1080);
  EXPECT_TRUE(log_.Contains("-- Resolution changed 1280x576 =>2400x1080"));
}

struct PresetCase {
  const char* what;
  std::vector<std::string> presets;
  int level;
  int expectedPreset;
};

TEST_F(QualityManagerTest, ChangeQualitySelectsThePresetOfTheLevelWhenTheEngineHasIt) {
  // Levels 0, 1 and 2 map to presets 4, 2 and 0, and level 9 is treated as 2. An empty list
  // configures the engine's default presets. With three presets index 4 does not exist, so nothing
  // is selected and index 2, current after Configure, stays.
  const PresetCase cases[] = {
      {"default list, level 0", {}, 0, 4},
      {"default list, level 1", {}, 1, 2},
      {"default list, level 2", {}, 2, 0},
      {"default list, a level outside 0..2", {}, 9, 0},
      {"three presets, level 0: preset 4 is missing, the current stays", {"A", "B", "C"}, 0, 2},
      {"three presets, level 1", {"A", "B", "C"}, 1, 2},
      {"three presets, level 2", {"A", "B", "C"}, 2, 0},
  };
  for (const PresetCase& c : cases) {
    StartScreen(1280, 720);
    engine::QualitySettings::Configure(c.presets);
    QualityManager::SetLevel(c.level);
    log_.Clear();
    QualityManager::ChangeQuality();
    EXPECT_EQ(engine::QualitySettings::CurrentIndex(), c.expectedPreset) << c.what;
    // The log line names the preset in force after the selection, not the one asked for: level 0
    // with three presets logs 2, not 4.
    EXPECT_TRUE(log_.Contains("-- level:" + std::to_string(c.expectedPreset) +
                              " name:" + engine::QualitySettings::CurrentName()))
        << c.what;
  }
}

TEST_F(QualityManagerTest, ApplyChangesPresetAndScreenAndSwitchesPostProcessingOff) {
  StartScreen(2400, 1080);
  orvessa::PPV2Manager::SetAnti(false);
  // Without this precondition the last check would pass even if Apply left the flag alone.
  ASSERT_TRUE(orvessa::PPV2Manager::needApply);
  QualityManager::SetLevel(1);
  QualityManager::Apply();
  EXPECT_EQ(engine::QualitySettings::CurrentIndex(), 2);
  EXPECT_EQ(engine::Screen::Width(), 1920);
  EXPECT_FALSE(orvessa::PPV2Manager::needApply);
}

// The frame rate is written to and read from the engine's target, so the two cannot drift apart.
// SetDefaultSetting replaces the 30 set here with 60.
TEST_F(QualityManagerTest, FrameRateIsTheEnginesTargetAndTheDefaultSettingIsSixty) {
  QualityManager::SetFrameRate(30);
  EXPECT_EQ(engine::Application::TargetFrameRate(), 30);
  QualityManager::Instance()->SetDefaultSetting();
  EXPECT_EQ(QualityManager::FrameRate(), 60);
  EXPECT_EQ(engine::Application::TargetFrameRate(), 60);
}

TEST_F(QualityManagerTest, TheFrameLoopsPacerSleepsToTheFrameRateTheScriptsSet) {
  auto clock = std::make_shared<engine::ManualClockSource>();
  std::vector<double> sleeps;
  // Stands in for real sleeping: it notes how long the wait would last and moves the manual clock
  // to the due time, so the test takes no real time.
  engine::FramePacer pacer(clock, [&](double due) {
    sleeps.push_back(due - clock->MonotonicSeconds());
    clock->SetMonotonic(due);
  });
  Run("QualityManager.FrameRate = 30");
  // The first wait has no earlier frame to measure from and does not sleep. Three waits therefore
  // give two sleeps of 1/30 s, and the fourth, after the rate change, gives the third.
  for (int frame = 0; frame < 3; ++frame) pacer.WaitForNextFrame();
  QualityManager::Instance()->SetDefaultSetting();
  // The rate is looked up at each wait, so the new 60 shapes this very sleep and not the one after
  // it.
  pacer.WaitForNextFrame();
  ASSERT_EQ(sleeps.size(), 3u);
  EXPECT_NEAR(sleeps[0], 1.0 / 30, 1e-9);
  EXPECT_NEAR(sleeps[1], 1.0 / 30, 1e-9);
  EXPECT_NEAR(sleeps[2], 1.0 / 60, 1e-9);
}

// The path depends on the level at the time of the call. Level 2 gives the suffix "_1_2", and so
// does level 1 in the script test further down, so the suffix does not tell the two apart.
TEST_F(QualityManagerTest, AtlasPathNamesTheReducedAtlasAboveLevelZero) {
  QualityManager::SetLevel(0);
  EXPECT_EQ(QualityManager::GetAtlasPath("main"), "atlas/main.spriteatlas");
  QualityManager::SetLevel(2);
  EXPECT_EQ(QualityManager::GetAtlasPath("main"), "atlas/main_1_2.spriteatlas");
}

// A missing list is logged and then treated as empty. Even with effect detail 1, where listed
// templates could be replaced, the name comes back unchanged.
TEST_F(QualityManagerTest, InstanceLivesOnItsKeptObjectAndLogsAMissingList) {
  QualityManager* manager = QualityManager::Instance();
  ASSERT_NE(manager, nullptr);
  EXPECT_EQ(manager->GetSceneObject()->GetName(), "_LodManager_");
  EXPECT_EQ(QualityManager::Instance(), manager);
  // No list: every template loads as named.
  QualityManager::SetEffectDetail(1);
  EXPECT_EQ(manager->GetEffectPrefab("effects/Fire.prefab"), "effects/Fire.prefab");
  EXPECT_TRUE(log_.Contains("LoadQualityDefine failed, aqualityd.txt"));
}

TEST_F(QualityManagerTest, TheEditorOutsidePlayModeReadsTheListFromItsProjectFolder) {
  engine::ApplicationSettings settings;
  settings.isEditor = true;
  settings.isPlaying = false;
  settings.dataPath = (Folder() / "data").string();
  settings.persistentDataPath = (Folder() / "persistent").string();
  settings.temporaryCachePath = (Folder() / "cache").string();
  // Has to come before Instance(), because making the manager is what loads the list, and the path
  // is chosen from these settings at that moment.
  engine::Application::Configure(settings);
  ASSERT_NE(QualityManager::Instance(), nullptr);
  EXPECT_TRUE(log_.Contains("LoadQualityDefine failed, BundleResources/aqualityd.txt"));
}

struct QualityListCase {
  const char* text;
  std::vector<std::string> lowPrefabs;
  std::vector<std::string> lowAtlas;
};

TEST(QualityDefineData, TheListsAreTheFirstTwoLinesWithoutEmptyNames) {
  // Blank lines are skipped before lines are counted, so in the fourth case "fire" is the first
  // line and "main|ui" the second. A line holding only "|" still counts as a line: it gives an
  // empty first list and leaves "main" to the second.
  const QualityListCase cases[] = {
      {"", {}, {}},
      {"fire|smoke", {"fire", "smoke"}, {}},
      {"fire||smoke|\nmain|\nignored", {"fire", "smoke"}, {"main"}},
      {"\n\nfire\n\nmain|ui\n", {"fire"}, {"main", "ui"}},
      {"|\nmain", {}, {"main"}},
  };
  for (const QualityListCase& c : cases) {
    const orvessa::QualityDefineData data = orvessa::ReadQualityDefineData(c.text);
    EXPECT_EQ(data.lowPrefabs, c.lowPrefabs) << c.text;
    EXPECT_EQ(data.lowAtlas, c.lowAtlas) << c.text;
  }
}

// Assigning a whole table replaces a list, while reading one returns a separate table. A script
// that wants to change one name must therefore assign the list again; writing copy[1] leaves
// "fire" in place.
TEST_F(QualityManagerTest, ScriptsMakeAndFillTheQualityListData) {
  const std::vector<lua::Value> results = Run(R"(
    local data = QualityDefineData.New()
    local empty = #data.lowPrefabs + #data.lowAtlas
    data.lowPrefabs = { "fire", "smoke" }
    data.lowAtlas = { "main" }
    local copy = data.lowPrefabs
    copy[1] = "changed"
    return empty, data.lowPrefabs[1], #data.lowPrefabs, data.lowAtlas[1], QualityDefineData.lowPrefabs
  )");
  ASSERT_EQ(results.size(), 5u);
  EXPECT_EQ(results[0].AsInteger(), 0);
  EXPECT_EQ(results[1].AsString(), "fire") << "a read gives a copy";
  EXPECT_EQ(results[2].AsInteger(), 2);
  EXPECT_EQ(results[3].AsString(), "main");
  EXPECT_TRUE(results[4].IsNil()) << "the lists are on the objects, not on the class table";
}

class QualityDefineTest : public QualityManagerTest {
 protected:
  // A component of threshold 1 with one object in each list, all active, evaluated once.
  orvessa::QualityDefine* MakeDefine() {
    engine::SceneObject* owner = engine::SceneObject::Create("detail");
    hidden_ = engine::SceneObject::Create("hidden");
    shown_ = engine::SceneObject::Create("shown");
    auto* define = owner->AddComponent<orvessa::QualityDefine>();
    define->level = 1;
    define->hides.emplace_back(hidden_);
    define->shows.emplace_back(shown_);
    // The scene detail is still 0, below the threshold of 1, so this first evaluation leaves both
    // objects active. Later changes then come from what the test itself does.
    Step();
    return define;
  }
  // Both pointers are null until MakeDefine runs, so a test must call it before reading them.
  engine::SceneObject* hidden_ = nullptr;
  engine::SceneObject* shown_ = nullptr;
};

struct DetailCase {
  const char* what;
  int sceneDetail;
  bool hiddenActive;
  bool shownActive;
};

// The rule compares the detail with the component's level: greater reduces, equal restores,
// smaller does nothing. With level 1, detail 0 therefore keeps whatever state came before, reduced
// or restored.
TEST_F(QualityDefineTest, SceneDetailAboveTheThresholdReducesAtItRestoresBelowLeavesAlone) {
  StartScreen(1280, 720);
  MakeDefine();
  // In this order: reduce, restore, then detail 0 leaves the restored state as it is.
  const DetailCase cases[] = {
      {"detail 2 hides the hides and shows the shows", 2, false, true},
      {"detail 1 restores", 1, true, false},
      {"detail 0 changes nothing", 0, true, false},
  };
  for (const DetailCase& c : cases) {
    QualityManager::SetSceneDetail(c.sceneDetail);
    QualityManager::Apply();
    Step();
    EXPECT_EQ(hidden_->ActiveSelf(), c.hiddenActive) << c.what;
    EXPECT_EQ(shown_->ActiveSelf(), c.shownActive) << c.what;
  }
  // Detail 0 after a reduction leaves the reduced state.
  QualityManager::SetSceneDetail(2);
  QualityManager::Apply();
  Step();
  QualityManager::SetSceneDetail(0);
  QualityManager::Apply();
  Step();
  EXPECT_FALSE(hidden_->ActiveSelf());
  EXPECT_TRUE(shown_->ActiveSelf());
}

TEST_F(QualityDefineTest, EffectComponentsFollowTheEffectDetailAndChangeOnlyAfterApply) {
  StartScreen(1280, 720);
  orvessa::QualityDefine* define = MakeDefine();
  // Makes the component compare its level with the effect detail instead of the scene detail.
  define->isInScene = false;
  QualityManager::SetSceneDetail(2);
  QualityManager::Apply();
  Step();
  EXPECT_TRUE(hidden_->ActiveSelf()) << "the scene detail is not its detail";
  QualityManager::SetEffectDetail(2);
  Step();
  EXPECT_TRUE(hidden_->ActiveSelf()) << "nothing changes before Apply";
  QualityManager::Apply();
  Step();
  EXPECT_FALSE(hidden_->ActiveSelf());
  EXPECT_TRUE(shown_->ActiveSelf());
}

// Records the states it is given.
class RecordingState : public orvessa::StateChangeBaseComp {
  ENGINE_COMPONENT(RecordingState)

 public:
  void ChangeState(int32_t state) override { states.push_back(state); }
  std::vector<int32_t> states;
};

const engine::TypeInfo& RecordingState::StaticType() {
  // A function-local static gives one descriptor, built on the first call. It carries the name,
  // the parent type and the function that makes an instance.
  static const engine::TypeInfo type("RecordingState", &orvessa::StateChangeBaseComp::StaticType(),
                                     [] { return std::make_unique<RecordingState>(); });
  return type;
}

// The test never sets useStateMode: having an entry in stateItems is enough for the component to
// switch to it. Items then receive the quality level itself, not a comparison with the threshold.
TEST_F(QualityDefineTest, StateModePassesTheQualityLevelToItsItemsInstead) {
  StartScreen(1280, 720);
  engine::SceneObject* owner = engine::SceneObject::Create("stated");
  // Inactive while the fields are filled, so the component's first evaluation, after it is
  // activated below, already sees its items and lists.
  owner->SetActive(false);
  auto* item = owner->AddComponent<RecordingState>();
  auto* define = owner->AddComponent<orvessa::QualityDefine>();
  define->stateItems.emplace_back(item);
  engine::SceneObject* hidden = engine::SceneObject::Create("kept");
  define->hides.emplace_back(hidden);
  // Scene detail 2 against threshold 0 would hide the "kept" object in list mode, so finding it
  // active proves that the lists were not used.
  define->level = 0;
  QualityManager::SetLevel(2);
  QualityManager::SetSceneDetail(2);
  owner->SetActive(true);
  Step();
  EXPECT_TRUE(define->useStateMode);
  EXPECT_EQ(item->states, std::vector<int32_t>{2});
  EXPECT_TRUE(hidden->ActiveSelf()) << "state mode leaves the lists alone";

  QualityManager::SetLevel(1);
  QualityManager::Apply();
  Step();
  // A second frame without another Apply must not add a second 1 to the recorded states.
  Step();
  EXPECT_EQ(item->states, (std::vector<int32_t>{2, 1})) << "once per Apply";
}

// An inactive component misses the Apply, and its objects stay as they were. It catches up with
// the current detail once enabled, so no second Apply is needed.
TEST_F(QualityDefineTest, InactiveComponentsReEvaluateWhenNextEnabled) {
  StartScreen(1280, 720);
  orvessa::QualityDefine* define = MakeDefine();
  define->GetSceneObject()->SetActive(false);
  QualityManager::SetSceneDetail(2);
  QualityManager::Apply();
  Step();
  EXPECT_TRUE(hidden_->ActiveSelf());
  define->GetSceneObject()->SetActive(true);
  Step();
  EXPECT_FALSE(hidden_->ActiveSelf());
}

// The script swaps the lists before applying: the object called "shown" goes into hides, and shows
// becomes empty. Detail 2 is above the threshold of 1, so that object is switched off, while the
// one called "hidden" is in no list any more and stays active.
TEST_F(QualityDefineTest, ScriptsReachTheLevelsTheListsAndTheSwitchboard) {
  StartScreen(2400, 1080);
  orvessa::QualityDefine* define = MakeDefine();
  Run(R"(
    QualityManager.Level = 1
    QualityManager.SceneDetail = 2
    local owner = SceneObject.Find("detail")
    local define = owner:GetComponent("QualityDefine")
    define.hides = { SceneObject.Find("shown") }
    define.shows = {}
    QualityManager.Apply()
  )");
  Step();
  EXPECT_EQ(engine::Screen::Width(), 1920);
  EXPECT_EQ(define->hides.size(), 1u);
  EXPECT_FALSE(shown_->ActiveSelf()) << "the list the script gave is the one reduced";
  EXPECT_TRUE(hidden_->ActiveSelf());
  const std::vector<lua::Value> results = Run(R"(
    local w, h = QualityManager.GetInitScreen()
    return QualityManager.GetAtlasPath("ui"), w, h, #SceneObject.Find("detail"):GetComponent("QualityDefine").hides,
      QualityManager.Instance:GetEffectPrefab("a/b.prefab"), PPV2Manager.IsEnablePP()
  )");
  ASSERT_EQ(results.size(), 6u);
  EXPECT_EQ(results[0].AsString(), "atlas/ui_1_2.spriteatlas");
  EXPECT_EQ(results[1].AsInteger(), 2400);
  EXPECT_EQ(results[2].AsInteger(), 1080);
  EXPECT_EQ(results[3].AsInteger(), 1);
  EXPECT_EQ(results[4].AsString(), "a/b.prefab");
  EXPECT_TRUE(results[5].AsBool());
  // A number is not a scene object, so the assignment raises a script error before the old list is
  // replaced.
  EXPECT_NE(ErrorOf(R"(SceneObject.Find("detail"):GetComponent("QualityDefine").hides = { 5 })"),
            "");
  EXPECT_EQ(define->hides.size(), 1u) << "a refused list changes nothing";
}

TEST(PPV2Manager, RequestsAreRecordedButTheEffectsReadOff) {
  using orvessa::PPV2Manager;
  // These flags are static and this test has no fixture, so it sets its own starting values here
  // and returns noPP to false at the end.
  PPV2Manager::noPP = false;
  PPV2Manager::needApply = false;
  PPV2Manager::EnableBloom(true);
  EXPECT_TRUE(PPV2Manager::enableBloom);
  EXPECT_FALSE(PPV2Manager::needApply) << "turning on needs no apply";
  EXPECT_FALSE(PPV2Manager::IsEnabledBloom());
  // The request is recorded in enableBloom, but both readers report the effect as off.
  // SettingHelper's files contain ENABLEBLOOM=0 for the same reason.
  EXPECT_EQ(QualityManager::EnableBloom(), 0);
  QualityManager::SetEnableBloom(0);
  EXPECT_FALSE(PPV2Manager::enableBloom);
  EXPECT_TRUE(PPV2Manager::needApply);
  PPV2Manager::Apply();
  EXPECT_FALSE(PPV2Manager::needApply);

  // Forbidden: requests clear the flags and wait for nothing.
  PPV2Manager::enableAnti = true;
  PPV2Manager::noPP = true;
  EXPECT_FALSE(PPV2Manager::IsEnablePP());
  // The same kind of request sets needApply while effects are allowed; with noPP set it only
  // clears its flag.
  PPV2Manager::SetAnti(false);
  EXPECT_FALSE(PPV2Manager::enableAnti);
  EXPECT_FALSE(PPV2Manager::needApply);
  PPV2Manager::enableBloom = true;
  // Reading has a side effect here: with noPP set, the query also clears the stored request, which
  // the next line checks.
  EXPECT_FALSE(PPV2Manager::IsEnabledBloom());
  EXPECT_FALSE(PPV2Manager::enableBloom);
  EXPECT_EQ(QualityManager::EnableAnti(), 0);
  PPV2Manager::noPP = false;
}

}  // namespace
