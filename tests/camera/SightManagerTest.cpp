/*
 * Checks how a sight distance becomes a zoom level, camera clip planes and a run of notifications,
 * and how C++ and Lua code set the zoom table behind them. A typical test builds a scene, installs
 * a table, puts the pivot mover at a distance, calls UpdateDistance and then reads the manager,
 * the log or the recorded events. The table is class-wide and outlives a scene, so each fixture
 * holds a reset object. Table rows are written as dfc, fov, near plane and far plane; a row's df
 * is dfc times 25, and its dist is df divided by fov.
 */
#include "camera/SightManager.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/Subsystems.h"
#include "camera/CameraManager.h"
#include "camera/CameraZoom.h"
#include "camera/SightScene.h"
#include "core/lua/ScriptFixture.h"
#include "marches/TroopsItemLod2.h"
#include "marches/TroopsMgr.h"
#include "platform/engine/camera/Camera.h"
#include "platform/engine/core/ObjectStore.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "support/PlayerFixture.h"

namespace {

using orvessa::LodZoomItem;
using orvessa::SightManager;

// Class-wide zoom state and march switches back to their start-up values around every test.
struct ZoomStateReset {
  ZoomStateReset() { Reset(); }
  ~ZoomStateReset() { Reset(); }
  static void Reset() {
    SightManager::ResetStatics();
    orvessa::TroopsMgr::ResetStatics();
  }
};

// A world scene with the rig: the manager has taken its camera on its first tick.
class SightManagerTest : public testing_support::PlayerFixture {
 protected:
  SightManagerTest() { orvessa::app::RegisterSubsystems(); }

  // A failed ASSERT in here returns from this helper only: the calling test goes on, possibly with
  // sight_ still null.
  void MakeScene(bool withTroops = true, bool editor = false) {
    rig_ = camera_test::MakeSightRig();
    world_ = camera_test::MakeSightWorld(withTroops, editor);
    ASSERT_NE(rig_, nullptr);
    ASSERT_NE(world_, nullptr);
    // The far-zoom symbols' manager, which the march manager tells each new level.
    if (withTroops) world_->AddComponent<orvessa::TroopsItemLod2>();
    Step();
    sight_ = SightManager::Instance();
    ASSERT_NE(sight_, nullptr);
  }
  // The zoom level the march manager handed to the symbols' manager.
  static int SymbolLevel() { return orvessa::TroopsItemLod2::Instance()->currLod; }
  // Looks the camera up through rig_, so MakeScene() has to run first.
  engine::Camera* MainCamera() const {
    return rig_->GetTransform()->Find("Main")->GetSceneObject()->GetComponent<engine::Camera>();
  }
  // Puts the camera at sight distance `s` (the camera's field of view is 25) and runs one update.
  void UpdateAt(float s) {
    // The distance is written straight into the mover, so no frames have to pass before the update
    // below reads it.
    camera_test::SetMoverDistance(s);
    sight_->UpdateDistance(engine::Vector3());
  }

  // Built after the PlayerFixture base and before the constructor body, so the statics are at
  // their start-up values before RegisterSubsystems() runs. It is destroyed before the base, so
  // the second reset comes ahead of the base's own teardown.
  ZoomStateReset reset_;
  engine::SceneObject* rig_ = nullptr;
  engine::SceneObject* world_ = nullptr;
  SightManager* sight_ = nullptr;
};

// The level is the index of the last row whose dfc lies below the sight distance, kept within 0 to
// 5 for the seven built-in rows. A boundary belongs to the level under it: 56 is still level 0,
// 56.01 is level 1. A distance equal to the first row's 1.6 gives level 0 and a logged complaint,
// while 1.0, below that row, gives level 0 without one.
TEST_F(SightManagerTest, TheBuiltInTableGivesTheLevelsOfItsRowBoundaries) {
  MakeScene();
  SightManager::GetLodDefine(0);  // the built-in table
  struct Case {
    float sight;
    int level;
    bool badDefine;
  };
  const Case cases[] = {
      {56.0f, 0, false},    {56.01f, 1, false},  {130.0f, 1, false},    {1800.0f, 4, false},
      {1800.01f, 5, false}, {4000.0f, 5, false}, {100000.0f, 5, false}, {1.6f, 0, true},
      {1.0f, 0, false},     {300.0f, 2, false},  {900.01f, 4, false},
  };
  for (const Case& c : cases) {
    // Cleared for each case, or the complaint logged for 1.6 would also be found when 1.0 is
    // checked.
    log_.Clear();
    UpdateAt(c.sight);
    EXPECT_EQ(sight_->CurrentDistance(), c.sight);
    EXPECT_EQ(sight_->GetLevel(), c.level) << "sight " << c.sight;
    EXPECT_EQ(sight_->CurrentLod(), c.level) << "sight " << c.sight;
    EXPECT_EQ(log_.Contains("Bad define 0:1.6"), c.badDefine) << "sight " << c.sight;
  }
}

// The closing row is the one after the level's own index. Sight 200 is level 2, between the rows
// 130 and 300, and takes the planes 25 and 2000 of row 300. Sight 5000 lies past the last row,
// 4000, and still uses that row's planes.
TEST_F(SightManagerTest, EachLevelTakesTheClipPlanesOfTheRowThatClosesIt) {
  MakeScene();
  SightManager::GetLodDefine(0);
  struct Case {
    float sight;
    float nearPlane;
    float farPlane;
  };
  const Case cases[] = {{40.0f, 1, 780},    {100.0f, 1, 1200},   {200.0f, 25, 2000},
                        {600.0f, 50, 3000}, {1000.0f, 10, 4000}, {5000.0f, 10, 5000}};
  for (const Case& c : cases) {
    UpdateAt(c.sight);
    EXPECT_EQ(MainCamera()->NearClipPlane(), c.nearPlane) << "sight " << c.sight;
    EXPECT_EQ(MainCamera()->FarClipPlane(), c.farPlane) << "sight " << c.sight;
  }
}

// Nine rows with dfc 10 to 90 tell the two limits apart. At or past the last row the level is the
// row count less two, here 7. Below it the level is capped at 5: 89 lies between rows 7 and 8 and
// 75 between rows 6 and 7, yet both give 5, while 45 gives its plain 3.
TEST_F(SightManagerTest, ALongerTableIsUnclampedAtItsEndButAtMostFiveBelowIt) {
  MakeScene();
  std::vector<SightManager::ZoomRow> rows;
  rows.reserve(9);
  for (int i = 0; i < 9; ++i)
    rows.push_back({10.0f * static_cast<float>(i + 1), 2.0f, 1.0f, 100.0f});
  SightManager::SetZoomDefines(rows);
  struct Case {
    float sight;
    int level;
  };
  const Case cases[] = {{90.0f, 7}, {1000.0f, 7}, {89.0f, 5}, {75.0f, 5}, {45.0f, 3}};
  for (const Case& c : cases) {
    UpdateAt(c.sight);
    EXPECT_EQ(sight_->GetLevel(), c.level) << "sight " << c.sight;
  }
}

// The rows go in as 900, 1.6, 56 and come back in ascending order. For 56, df is 56 * 25 = 1400
// and dist 1400 / 2 = 700; for 900, df is 22500 and dist 22500 / 8 = 2812.5.
TEST_F(SightManagerTest, TheTableIsGeneratedSortedByDfWithDistancesOfDfOverFov) {
  SightManager::SetZoomDefines({{900, 8, 50, 3000}, {1.6f, 2, 1, 780}, {56, 2, 1, 780}});
  ASSERT_TRUE(SightManager::IsInitDefine());
  const SightManager::Rows& rows = SightManager::LodDistFovArray();
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0]->dfc, 1.6f);
  EXPECT_EQ(rows[1]->df, 1400.0f);
  EXPECT_EQ(rows[1]->dist, 700.0f);
  EXPECT_EQ(rows[2]->df, 22500.0f);
  EXPECT_EQ(rows[2]->dist, 2812.5f);
  EXPECT_EQ(SightManager::LodMinDefine(), rows.front());
  EXPECT_EQ(SightManager::LodMaxDefine(), rows.back());
}

TEST_F(SightManagerTest, ATableThatCannotGiveLevelsIsRefusedAndThePreviousOneStays) {
  SightManager::SetZoomDefines({{1, 2, 1, 100}, {10, 2, 1, 200}, {20, 4, 1, 300}});
  const std::shared_ptr<LodZoomItem> before = SightManager::LodMaxDefine();
  // An empty table, a single row (a level needs a row on both sides), a zero fov, which dist would
  // divide by, and a negative fov.
  const std::vector<std::vector<SightManager::ZoomRow>> refused = {
      {},
      {{5, 2, 1, 100}},
      {{5, 2, 1, 100}, {50, 0, 1, 100}},
      {{5, -3, 1, 100}, {50, 2, 1, 100}},
  };
  for (const auto& rows : refused) {
    log_.Clear();
    SightManager::SetZoomDefines(rows);
    EXPECT_EQ(log_.Errors().size(), 1u) << rows.size() << " rows";
    ASSERT_EQ(SightManager::LodDistFovArray().size(), 3u);
    // Compares pointers: the old row object itself is still in place, not a rebuilt row with equal
    // values.
    EXPECT_EQ(SightManager::LodMaxDefine(), before);
  }
}

// Level n is closed by row n + 1, and that index is clamped to the table: level 0 gives 56, level
// 2 gives 300, -3 falls back to the first row and 9 to the last. The first call in the loop also
// builds the table, which is why IsInitDefine() turns from false to true.
TEST_F(SightManagerTest, GetLodDefineGivesTheClosingRowClampedAndMakesTheBuiltInTable) {
  EXPECT_FALSE(SightManager::IsInitDefine());
  struct Case {
    int level;
    float dfc;
  };
  const Case cases[] = {{0, 56.0f}, {5, 4000.0f}, {-3, 1.6f}, {9, 4000.0f}, {2, 300.0f}};
  for (const Case& c : cases) {
    EXPECT_EQ(SightManager::GetLodDefine(c.level)->dfc, c.dfc) << "level " << c.level;
  }
  EXPECT_TRUE(SightManager::IsInitDefine());
  EXPECT_EQ(SightManager::LodDistFovArray().size(), 7u);
}

TEST_F(SightManagerTest, ARowOverrideMovesItsBoundaryWithoutResorting) {
  MakeScene();
  SightManager::GetLodDefine(0);
  // The index counts rows of the sorted table from 0, and the value is a dfc, not a df: 60 becomes
  // df 60 * 25 = 1500 and dist 1500 / 2 = 750. The row's fov and far plane stay as they were.
  SightManager::SetZoomDefineDF(1, 60.0f);
  const std::shared_ptr<LodZoomItem> row = SightManager::LodDistFovArray()[1];
  EXPECT_EQ(row->dfc, 60.0f);
  EXPECT_EQ(row->df, 1500.0f);
  EXPECT_EQ(row->dist, 750.0f);
  EXPECT_EQ(row->fov, 2.0f);
  EXPECT_EQ(row->far, 780.0f);
  // With the old boundary of 56 this distance would be level 1; with the boundary at 60 it is
  // still level 0.
  UpdateAt(58.0f);
  EXPECT_EQ(sight_->CurrentLod(), 0);

  // Past the end of the sorted table or before it: an error and no change.
  for (int index : {-1, 7}) {
    log_.Clear();
    SightManager::SetZoomDefineDF(index, 5.0f);
    EXPECT_TRUE(log_.Contains(
        "Not found _lodZoomDefines, or param invaid, idx:" + std::to_string(index) + ", v:5."));
  }
  EXPECT_EQ(SightManager::LodMinDefine()->dfc, 1.6f);
  EXPECT_EQ(SightManager::LodMaxDefine()->dfc, 4000.0f);
}

// Unlike GetLodDefine, the override does not build the built-in table when there is none.
TEST_F(SightManagerTest, AnOverrideWithoutATableIsAnErrorAndMakesNone) {
  SightManager::SetZoomDefineDF(0, 3.0f);
  EXPECT_TRUE(log_.Contains("Not found _lodZoomDefines, or param invaid, idx:0, v:3."));
  EXPECT_FALSE(SightManager::IsInitDefine());
}

// The notifications of updates, recorded in the order they arrive.
class SightNotificationsTest : public SightManagerTest {
 protected:
  // Call it after MakeScene(), since it needs sight_, and after any update whose events should
  // stay out of the list.
  void Record() {
    sight_->OnPositionChanged().Add([this](float x, float y) {
      events_.push_back("position " + std::to_string(x) + " " + std::to_string(y));
    });
    // This hook is a single assignable function, so setting it replaces an earlier one, while the
    // events around it take listeners through Add.
    sight_->DistanceChangedForTroopsActive = [this](float previous, float current) {
      events_.push_back("troops hook " + std::to_string(previous) + " " + std::to_string(current));
    };
    sight_->OnDistanceChanged().Add([this] { events_.push_back("distance"); });
    sight_->OnLodChanged().Add([this](int old, int now) {
      // The symbols' level is read while the event is being sent, which shows whether the marches
      // have already been told of the new level.
      orvessa::TroopsMgr* troops = orvessa::TroopsMgr::Instance();
      events_.push_back("level " + std::to_string(old) + " " + std::to_string(now) +
                        (troops ? " troops at " + std::to_string(SymbolLevel()) : ""));
    });
  }

  std::vector<std::string> events_;
};

TEST_F(SightNotificationsTest, AnUpdateReportsCentreThenDistanceThenLevelAndTheMarchesLast) {
  MakeScene();
  SightManager::GetLodDefine(0);
  Record();
  // Moving the camera moves the view centre, without which no position event would be sent. The
  // event's second number is the centre's z.
  MainCamera()->GetTransform()->SetLocalPosition(engine::Vector3(3.0f, 2.0f, 5.0f));
  UpdateAt(200.0f);
  EXPECT_EQ(events_, (std::vector<std::string>{
                         "position 3.000000 8.154700",
                         "troops hook 0.000000 200.000000",
                         "distance",
                         "level 0 2 troops at 0",
                     }));
  // The listener still saw 0 during the event, so the new level reaches the march manager only
  // after the OnLodChanged listeners.
  EXPECT_EQ(SymbolLevel(), 2);
  // The hook was given the old distance 0, but by the end of the update the previous distance has
  // caught up with the current one.
  EXPECT_EQ(sight_->PreviousDistance(), 200.0f);

  // Nothing moved: nothing is sent.
  events_.clear();
  sight_->UpdateDistance(engine::Vector3());
  EXPECT_TRUE(events_.empty());

  // Another distance inside the same level: no level notification.
  UpdateAt(250.0f);
  EXPECT_EQ(events_, (std::vector<std::string>{"troops hook 200.000000 250.000000", "distance"}));
}

// The force makes one update report centre, distance and level although none of them changed, so
// the hook gets 1000 twice and the level event 4 twice.
TEST_F(SightNotificationsTest, AForcedUpdateOfAStillCameraSendsEverythingWithOldEqualToNew) {
  MakeScene();
  SightManager::GetLodDefine(0);
  UpdateAt(1000.0f);
  Record();
  sight_->SetForceUpdate(true);
  sight_->UpdateDistance(engine::Vector3());
  EXPECT_EQ(events_, (std::vector<std::string>{
                         "position 0.000000 1.154700",
                         "troops hook 1000.000000 1000.000000",
                         "distance",
                         "level 4 4 troops at 4",
                     }));
  // The force is spent.
  events_.clear();
  sight_->UpdateDistance(engine::Vector3());
  EXPECT_TRUE(events_.empty());
}

TEST_F(SightNotificationsTest, ALockedManagerSendsNothingAndKeepsAForceForTheFirstUnlockedUpdate) {
  MakeScene();
  SightManager::GetLodDefine(0);
  UpdateAt(1000.0f);
  Record();
  sight_->LockUpdate(true);
  sight_->SetForceUpdate(true);
  // Under the lock neither the new distance nor the pending force is used up: the current distance
  // stays 1000.
  UpdateAt(3000.0f);
  EXPECT_TRUE(events_.empty());
  EXPECT_EQ(sight_->CurrentDistance(), 1000.0f);

  sight_->SetIsLockUpdate(false);
  // Back at the distance the manager already holds, so only the kept force can account for the
  // four events below.
  camera_test::SetMoverDistance(1000.0f);
  sight_->UpdateDistance(engine::Vector3());
  EXPECT_EQ(events_.size(), 4u);
  EXPECT_EQ(events_.back(), "level 4 4 troops at 4");
}

// Sight 2000 is past row 1800, so listeners hear the change from 0 to 5, but the symbols' level is
// still 0 once the update is over.
TEST_F(SightNotificationsTest, InEditorModeEveryListenerButTheMarchesHearsOfLevels) {
  MakeScene(true, true);
  EXPECT_TRUE(SightManager::IsInitDefine());  // the built-in table, applied on wake
  Record();
  UpdateAt(2000.0f);
  ASSERT_FALSE(events_.empty());
  EXPECT_EQ(events_.back(), "level 0 5 troops at 0");
  EXPECT_EQ(SymbolLevel(), 0);
}

TEST_F(SightManagerTest, WithoutAPivotMoverTheDistanceIs100AndTheLevel1) {
  // MakeScene() would build the rig and its mover, so the world is made alone. sight_ and rig_
  // stay null here, which rules out UpdateAt() and MainCamera().
  ASSERT_NE(camera_test::MakeSightWorld(), nullptr);
  Step();
  SightManager* sight = SightManager::Instance();
  ASSERT_NE(sight, nullptr);
  engine::SceneObject* cameraObject = engine::SceneObject::Create("Lone");
  cameraObject->AddComponent<engine::Camera>()->SetFieldOfView(30.0f);
  log_.Clear();
  EXPECT_EQ(sight->GetDistance(), 100.0f);
  EXPECT_TRUE(log_.Contains("Camrea: fov=30 y=0"));
  sight->UpdateDistance(engine::Vector3());
  EXPECT_EQ(sight->CurrentDistance(), 100.0f);
  EXPECT_EQ(sight->GetLevel(), 1);
  EXPECT_EQ(sight->CurrentLod(), 1);
  log_.Clear();
  sight->ShowSightDistance();
  EXPECT_TRUE(log_.Contains("[*]Current sight distnace=100 lv=1"));
  // Without a camera the view centre is taken at the origin.
  EXPECT_EQ(sight->GetViewCenter3(), engine::Vector3(0.0f, 0.0f, 1.1547f));
}

TEST_F(SightManagerTest, TheInstanceIsNoneOnceItsSceneIsGoneAndTheTableOutlivesIt) {
  MakeScene();
  SightManager::SetZoomDefines({{1, 2, 1, 100}, {10, 2, 1, 200}});
  // Only the world goes; the first rig stays, and the MakeScene() below adds a second one beside
  // it.
  engine::DestroyImmediate(world_);
  EXPECT_EQ(SightManager::Instance(), nullptr);
  MakeScene();
  // Two rows, not seven: starting a new manager does not put the built-in table over one already
  // set.
  EXPECT_EQ(SightManager::LodDistFovArray().size(), 2u);
  EXPECT_EQ(SightManager::LodMaxDefine()->far, 200.0f);
}

class SightManagerScripts : public orvessa_testing::ScriptFixture {
 protected:
  SightManagerScripts() { orvessa::app::RegisterSubsystems(); }
  ZoomStateReset reset_;
};

TEST_F(SightManagerScripts, ScriptsSetTheTableAndReadTheRowsAndTheLevels) {
  ASSERT_NE(camera_test::MakeSightRig(), nullptr);
  ASSERT_NE(camera_test::MakeSightWorld(), nullptr);
  Step();
  // The rows are out of order on purpose and sort to 10, 30, 60. The listener's id is kept in a
  // global because the next script, a separate chunk, removes it.
  Run(R"(
    SightManager.SetZoomDefines({{30, 3, 1, 900}, {10, 2, 1, 800}, {60, 4, 2, 1000}})
    seen = {}
    listener = SightManager.Instance.OnLodChanged.Add(function(old, new)
      seen[#seen + 1] = old .. ">" .. new
    end)
  )");
  // 45 lies between the rows 30 and 60, which is level 1, so the listener records "0>1".
  camera_test::SetMoverDistance(45);
  Run(R"(
    SightManager.Instance:UpdateDistance({x = 0, y = 0, z = 0})
    SightManager.Instance.OnLodChanged.Remove(listener)
  )");
  // This brings the level back to 0 after the listener was removed, so the recorded list must not
  // grow.
  camera_test::SetMoverDistance(5);
  // Lua counts the rows from 1, so rows[3] is the 60 row with dist 60 * 25 / 4 = 375. GetLodDefine
  // still takes a level from 0, and level 0 is closed by the 30 row with far plane 900.
  const auto results = Run(R"(
    local rows = SightManager.LodDistFovArray
    local sight = SightManager.Instance
    sight:UpdateDistance({x = 0, y = 0, z = 0})
    local x, y = sight:GetViewCenter()
    return #rows, rows[1].dfc, rows[3].dist, SightManager.GetLodDefine(0).far,
      sight.CurrentDistance, sight.CurrentLod, table.concat(seen, ","), y,
      SightManager.MinDFLock.df
  )");
  ASSERT_EQ(results.size(), 9u);
  EXPECT_EQ(results[0].AsInteger(), 3);
  EXPECT_EQ(results[1].AsNumber(), 10.0);
  EXPECT_EQ(results[2].AsNumber(), 375.0);
  EXPECT_EQ(results[3].AsNumber(), 900.0);
  EXPECT_EQ(results[4].AsNumber(), 5.0);
  EXPECT_EQ(results[5].AsInteger(), 0);
  EXPECT_EQ(results[6].AsString(), "0>1");
  EXPECT_FLOAT_EQ(static_cast<float>(results[7].AsNumber()), 1.1547f);
  EXPECT_EQ(results[8].AsNumber(), -1.0);
}

// The four events read as values that scripts subscribe through; a removed listener hears
// nothing more, and the event of a destroyed manager takes no listener.
TEST_F(SightManagerScripts, ScriptsSubscribeThroughTheEventValues) {
  ASSERT_NE(camera_test::MakeSightRig(), nullptr);
  engine::SceneObject* world = camera_test::MakeSightWorld();
  ASSERT_NE(world, nullptr);
  Step();
  // The ids are stored in the order position, distance, tile, level, and the removals further down
  // index them in that order.
  Run(R"(
    SightManager.SetZoomDefines({{30, 3, 1, 900}, {10, 2, 1, 800}, {60, 4, 2, 1000}})
    heard = {}
    local sight = SightManager.Instance
    ids = {
      sight.OnPositionChanged.Add(function(x, y) heard[#heard + 1] = "position " .. x .. "," .. y end),
      sight.OnDistanceChanged.Add(function() heard[#heard + 1] = "distance" end),
      sight.OnPositionChangedC.Add(function() heard[#heard + 1] = "tile" end),
      sight.OnLodChanged.Add(function(old, new) heard[#heard + 1] = "level " .. old .. ">" .. new end),
    }
    kinds = type(sight.OnLodChanged) .. " " .. type(sight.OnLodChanged.Add)
  )");
  EXPECT_EQ(Run("return kinds")[0].AsString(), "table function");
  camera_test::SetMoverDistance(45);
  Run("SightManager.Instance:UpdateDistance({x = 0, y = 0, z = 0})");
  // The camera stands still, so the view centre does not move: its event is raised directly.
  SightManager::Instance()->OnPositionChanged().Fire(3.0f, 4.0f);
  SightManager::Instance()->OnPositionChangedC().Fire();
  EXPECT_EQ(Run("return table.concat(heard, ';')")[0].AsString(),
            "distance;level 0>1;position 3.0,4.0;tile");

  // The level event is also kept in a global, so that it can be used after its manager is
  // destroyed.
  Run(R"(
    heard = {}
    local sight = SightManager.Instance
    sight.OnPositionChanged.Remove(ids[1])
    sight.OnDistanceChanged.Remove(ids[2])
    sight.OnPositionChangedC.Remove(ids[3])
    sight.OnLodChanged.Remove(ids[4])
    staleEvent = sight.OnLodChanged
  )");
  // Going from 45 to 5 changes both distance and level, so the silence checked below comes from
  // the removals and not from an idle update.
  camera_test::SetMoverDistance(5);
  Run("SightManager.Instance:UpdateDistance({x = 0, y = 0, z = 0})");
  SightManager::Instance()->OnPositionChanged().Fire(3.0f, 4.0f);
  SightManager::Instance()->OnPositionChangedC().Fire();
  EXPECT_EQ(Run("return #heard")[0].AsInteger(), 0);

  engine::DestroyImmediate(world);
  // Add answers 0 in place of a listener id when the manager behind the event is gone.
  EXPECT_EQ(Run("return staleEvent.Add(function() end)")[0].AsInteger(), 0);
  Run("staleEvent.Remove(1)");
}

TEST_F(SightManagerScripts, AScriptRowThatIsNotFourNumbersRefusesTheTable) {
  Run("SightManager.SetZoomDefines({{1, 2, 1, 100}, {10, 2, 1, 200}})");
  // The second row has two entries and one of them is a string. The message counts rows from 1,
  // and the table set just before stays in force.
  Run("SightManager.SetZoomDefines({{1, 2, 1, 100}, {10, 'x'}})");
  EXPECT_TRUE(log_.Contains("row 2 is not four numbers"));
  EXPECT_EQ(SightManager::LodDistFovArray().size(), 2u);
  EXPECT_EQ(SightManager::LodMaxDefine()->dfc, 10.0f);
}

// The class-wide state that the tests reset is the scripts' to read, not to wipe: a script that
// could reset it would leave the zoom table, the DF locks and the curve cache of a live scene gone.
TEST_F(SightManagerScripts, TheTestResetsAreNotOnTheClassTables) {
  Run("SightManager.SetZoomDefines({{1, 2, 1, 100}, {10, 2, 1, 200}})");
  const auto hooks = Run(R"(
    return SightManager.ResetStatics, ZoomCurveDefine.ResetStatics, TroopsMgr.ResetStatics
  )");
  // Lua counts nil among returned values, so three missing functions still arrive as three
  // results.
  ASSERT_EQ(hooks.size(), 3u);
  for (const auto& hook : hooks) EXPECT_TRUE(hook.IsNil());
  // Calling nil is an error, which pcall turns into a false first result instead of stopping the
  // script.
  EXPECT_FALSE(Run("return pcall(SightManager.ResetStatics)")[0].AsBool());
  EXPECT_EQ(SightManager::LodDistFovArray().size(), 2u);
}

}  // namespace
