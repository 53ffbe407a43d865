/*
 * Runs World.SetConfig and World.SetWorldTileCount from script chunks and checks what arrives in
 * the C++ settings. Many of these are process-wide statics of World, SightManager, SceneManager
 * and the overlay classes, so the fixture resets them both before and after a test. A test runs a
 * chunk, then reads the value back through the owner's accessor or looks for the log line that a
 * refused value leaves. Keys that belong to the camera rig, the input dispatcher or the streaming
 * need that object in the scene, and those tests build it themselves.
 */
#include <set>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "app/Subsystems.h"
#include "camera/CameraBounceHelper.h"
#include "camera/CameraManager.h"
#include "camera/CameraMoveXY.h"
#include "camera/SceneManager.h"
#include "camera/SightManager.h"
#include "camera/SightScene.h"
#include "core/lua/ScriptFixture.h"
#include "core/settings/AppDefine.h"
#include "overlays/LodBorderLine.h"
#include "overlays/LodHideOverCity.h"
#include "platform/engine/core/ObjectStore.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/gestures/SwipeRecognizer.h"
#include "world/ProceduralMgr.h"
#include "world/ProceduralMgrFixture.h"
#include "world/World.h"

namespace {

using orvessa::SceneManager;
using orvessa::SightManager;
using orvessa::World;

class WorldConfigTest : public orvessa_testing::ScriptFixture {
 protected:
  WorldConfigTest() {
    orvessa::app::RegisterSubsystems();
    Reset();
    // Called for its effect only; it comes after Reset because RowDfc reads the rows of the table
    // directly and the tests compare with its values.
    SightManager::GetLodDefine(0);  // the built-in table
  }
  ~WorldConfigTest() override { Reset(); }
  // Gives the statics written by the tests fixed starting values. A test of a setting that is not
  // listed here has to restore it itself, as the interface log test does with UILog.
  static void Reset() {
    SightManager::ResetStatics();
    World::ResetStatics();
    orvessa::ProceduralMgrAccess::SetHeldTileMode(1);
    orvessa::LodHideOverCity::OverCityDistance = 0.0f;
    orvessa::LodBorderLine::QuadHideDistance = 0.0f;
    orvessa::CameraMoveXY::TweenCameraZoomThreshold = 0.001f;
    orvessa::CameraMoveXY::TweenCameraMoveThreshold = 0.001f;
    SceneManager::EnableIgnoreDelayTap = true;
    SceneManager::IgnoreDelayTapTime = 0.09f;
  }
  // Indexes the table without a range check, so the row must exist.
  static float RowDfc(int row) { return SightManager::LodDistFovArray()[row]->dfc; }
};

// Both keys take {row, value}. The value lands in dfc, and df follows as 25 times that: 60 gives
// 1500. Row 3 keeps its 300 because the key Unknown is passed over, although it holds two numbers
// as well.
TEST_F(WorldConfigTest, ZoomKeysChangeOneRowOfTheZoomTableWhenTheyHoldTwoNumbers) {
  Run("World.SetConfig({ZoomLod = {1, 60}, DFRange = {2.7, 150}, Unknown = {3, 5}})");
  EXPECT_EQ(RowDfc(1), 60.0f);
  EXPECT_EQ(SightManager::LodDistFovArray()[1]->df, 1500.0f);
  EXPECT_EQ(RowDfc(2), 150.0f);  // the index is truncated
  EXPECT_EQ(RowDfc(3), 300.0f);

  // A list with one number and a string are both skipped without an error line, so row 4 keeps
  // 900.
  Run("World.SetConfig({ZoomLod = {4}, DFRange = 'x'})");
  EXPECT_EQ(RowDfc(4), 900.0f);
  EXPECT_TRUE(log_.Errors().empty());

  // Two numbers are enough to attempt the write, so a row that the table lacks is reported instead
  // of skipped.
  Run("World.SetConfig({ZoomLod = {9, 10}})");
  EXPECT_TRUE(log_.Contains("Not found _lodZoomDefines, or param invaid, idx:9, v:10."));
}

// With fewer than two entries the df of both locks becomes -1, the unlocked value. The single 30
// is not taken as a new minimum.
TEST_F(WorldConfigTest, AShortLockListUnlocksBothDFLocks) {
  SightManager::MinDFLock()->df = 100.0f;
  SightManager::MaxDFLock()->df = 900.0f;
  SightManager::MaxDFLock()->dist = 45.0f;
  for (const char* chunk : {"World.SetConfig({LockDF = {}})", "World.SetConfig({LockDF = {30}})"}) {
    SightManager::MinDFLock()->df = 100.0f;
    Run(chunk);
    EXPECT_EQ(SightManager::MinDFLock()->df, -1.0f) << chunk;
    EXPECT_EQ(SightManager::MaxDFLock()->df, -1.0f) << chunk;
    EXPECT_EQ(SightManager::MaxDFLock()->dist, 45.0f) << chunk;  // the rest stays
  }
}

// Each key stands alone: the second call names only the switch, so the 0.25 of the first call
// remains.
TEST_F(WorldConfigTest, TheDelayedTapFilterKeysSetTheDispatchersSwitches) {
  Run("World.SetConfig({EnableIgnoreDelayTap = false, IgnoreDelayTapTime = 0.25})");
  EXPECT_FALSE(SceneManager::EnableIgnoreDelayTap);
  EXPECT_FLOAT_EQ(SceneManager::IgnoreDelayTapTime, 0.25f);
  Run("World.SetConfig({EnableIgnoreDelayTap = true})");
  EXPECT_TRUE(SceneManager::EnableIgnoreDelayTap);
  EXPECT_FLOAT_EQ(SceneManager::IgnoreDelayTapTime, 0.25f);
}

// "FingerSwipeMax" caps the strokes of the swipe recognizer on the input dispatcher's object;
// without a dispatcher or a recognizer it warns and changes nothing.
TEST_F(WorldConfigTest, TheSwipeMaximumGoesToTheDispatchersSwipeRecognizer) {
  Run("World.SetConfig({FingerSwipeMax = 300})");  // no dispatcher yet: a warning only
  engine::SceneObject* host = engine::SceneObject::Create("SceneManager");
  auto* swipe = host->AddComponent<engine::gestures::SwipeRecognizer>();
  host->AddComponent<SceneManager>();
  // The call made before the dispatcher existed is not kept for later: the new recognizer still
  // has 0 until the key is sent again.
  EXPECT_FLOAT_EQ(swipe->GetMaxDistance(), 0.0f);
  Run("World.SetConfig({FingerSwipeMax = 300})");
  EXPECT_FLOAT_EQ(swipe->GetMaxDistance(), 300.0f);
  Run("World.SetConfig({FingerSwipeMax = 'far'})");
  EXPECT_FLOAT_EQ(swipe->GetMaxDistance(), 300.0f) << "not a number";
  engine::Destroy(host);
}

// The camera keys write the rig's mover and the bounce limits on its object; short lists give
// the defaults, the DF range's ends are sight distances stored × 25, and the raise switch works
// only once "ViewRaiseDF" set it. Without a rig they warn and change nothing.
TEST_F(WorldConfigTest, TheCameraKeysWriteTheMoverAndItsBounceLimits) {
  Run("World.SetConfig({CameraRange = {1, 2, 3, 4}, FingerSlideScale = 2})");
  EXPECT_TRUE(log_.Contains("World config \"CameraRange\": no camera mover"));
  EXPECT_FALSE(World::Instance()->EnableCameraBounceHeight) << "not a switch yet";

  ASSERT_NE(camera_test::MakeSightRig(), nullptr);
  Step();
  orvessa::CameraMoveXY* mover = orvessa::CameraManager::Instance()->MoveController();
  auto* bounce = mover->GetSceneObject()->AddComponent<orvessa::CameraBounceHelper>();
  // CameraRange is {min x, max x, min z, max z}, so (500, -500) is held to (200, -50). ViewRange
  // starts with the two sight distances, 10 × 25 = 250 and 90 × 25 = 2250. Its other four numbers
  // are min and max of x, then of y, while MinMaxRect takes both minima first. ViewRaiseDF 40
  // becomes 1000 in the same way.
  Run(R"(World.SetConfig({CameraRange = {-100, 200, -50, 300}, FingerSlideScale = 2.5,
    FingerSlideDamp = 0.8, ViewRange = {10, 90, -1, 1, -2, 2}, ViewRaiseDF = 40}))");
  EXPECT_EQ(mover->ConstrainToMoveArea({500, 0, -500}), engine::Vector3(200, 0, -50));
  EXPECT_EQ(mover->SlideScaleRate(), 2.5f);
  EXPECT_EQ(mover->SlideDamp(), 0.8f);
  EXPECT_EQ(bounce->DistFovBounce().XMin(), 250.0f);
  EXPECT_EQ(bounce->DistFovBounce().XMax(), 2250.0f);
  EXPECT_EQ(bounce->PanBounce(), engine::Rect::MinMaxRect(-1, -2, 1, 2));
  EXPECT_EQ(bounce->RaiseDF(), 1000.0f);

  // 500 lies within the 250 to 2250 set above, so the change to 1000 comes from the raised floor
  // alone.
  World::Instance()->EnableCameraBounceHeight(true);
  EXPECT_EQ(bounce->GetFixedDF(500), 1000.0f);  // the raised floor
  World::Instance()->EnableCameraBounceHeight(false);
  EXPECT_EQ(bounce->GetFixedDF(500), 500.0f);

  // A list that is one number short is dropped as a whole, not applied in part: the first two
  // ViewRange entries would give 25 to 50, but the range reads 25 to 0, and the move area goes
  // back to 40000 each way.
  Run("World.SetConfig({CameraRange = {1, 2, 3}, ViewRange = {1, 2, 3, 4, 5}})");
  EXPECT_EQ(mover->ConstrainToMoveArea({-50000, 0, 50000}), engine::Vector3(-40000, 0, 40000));
  EXPECT_EQ(bounce->DistFovBounce().XMin(), 25.0f);
  EXPECT_EQ(bounce->DistFovBounce().XMax(), 0.0f);
  EXPECT_EQ(bounce->PanBounce(), orvessa::CameraBounceHelper::DefalutPanBounce);
}

// The 56 is row 1's value in the built-in table, which shows that the call wrote nothing.
TEST_F(WorldConfigTest, ANullTableIsAnErrorAndChangesNothing) {
  Run("World.SetConfig(nil)");
  EXPECT_TRUE(log_.Contains("param:LuaTable is null."));
  EXPECT_EQ(RowDfc(1), 56.0f);
}

TEST_F(WorldConfigTest, AnEmptyLockListLogsTheUnlockWhenTheInterfaceLogIsOn) {
  for (const int uiLog : {1, 0}) {
    orvessa::AppDefine::UILog = uiLog;
    // Without this the line logged in the first pass would still be found in the second, where
    // none is expected.
    log_.Clear();
    Run("World.SetConfig({LockDF = {}})");
    EXPECT_EQ(log_.Contains("Changed DF Lock -1~-1"), uiLog > 0) << "UILog " << uiLog;
  }
  // The loop ends with 0 and Reset does not touch this static, so it is set back to 1 here.
  orvessa::AppDefine::UILog = 1;
}

// The number keys write their settings; a value of the wrong kind warns and changes nothing,
// and a later key of a call wins over an earlier call.
TEST_F(WorldConfigTest, TheNumberKeysWriteTheirSettingsAndRefuseOtherValues) {
  Run(R"(World.SetConfig({DistBuildSelectable = 14, ViewRaiseElementRadius = 9,
    OverCityDistance = 120, BorderQuadDistance = 80, TweenCameraZoomThreshold = 0.5,
    TweenCameraMoveThreshold = 0.25, ElementFocusCheckRadius = 3, Unknown = 1}))");
  EXPECT_EQ(World::DistBuildSelectable, 14.0f);
  EXPECT_EQ(World::Instance()->RaiseElementRadius(), 9.0f);
  EXPECT_EQ(orvessa::LodHideOverCity::OverCityDistance, 120.0f);
  EXPECT_EQ(orvessa::LodBorderLine::QuadHideDistance, 80.0f);
  EXPECT_EQ(orvessa::CameraMoveXY::TweenCameraZoomThreshold, 0.5f);
  EXPECT_EQ(orvessa::CameraMoveXY::TweenCameraMoveThreshold, 0.25f);
  // The list above also holds an unknown key, which is passed over silently; a warning is given
  // for a known key with a value of the wrong kind.
  EXPECT_TRUE(log_.Warnings().empty());

  // The refused 'far' does not block the key for the second call, which writes 6. CitySize is
  // refused too and keeps its 12; its message differs because it is read as a whole number.
  Run("World.SetConfig({DistBuildSelectable = 'far', CitySize = {}}) "
      "World.SetConfig({DistBuildSelectable = 6})");
  EXPECT_TRUE(log_.Contains("World config \"DistBuildSelectable\": expected a number"));
  EXPECT_TRUE(log_.Contains("World config \"CitySize\": expected a whole number"));
  EXPECT_EQ(World::DistBuildSelectable, 6.0f);
  EXPECT_EQ(World::CitySize, 12.0f);
  // The same settings reach the scripts as fields.
  const auto seen = Run("return World.DistBuildSelectable, World.Instance.RaiseElementRadius");
  EXPECT_EQ(seen.at(0).AsNumber(), 6.0);
  EXPECT_EQ(seen.at(1).AsNumber(), 9.0);
}

// The occupying distances are not worked out again from a new size: with CitySize 20 and
// ElementSize 16 both still read 6. The fraction of 16.7 is cut off, not rounded up to 17.
TEST_F(WorldConfigTest, NewFootprintsKeepTheForestClearingRadiiTakenFromTheDefaults) {
  Run("World.SetConfig({CitySize = 20, ElementSize = 16.7, MonsterSize = 8})");
  EXPECT_EQ(World::CitySize, 20.0f);
  EXPECT_EQ(World::ElementSize, 16.0f) << "read as a whole number";
  EXPECT_EQ(World::MonsterSize, 8.0f);
  EXPECT_EQ(World::CityOccupyingDistance, 6.0f);
  EXPECT_EQ(World::ElemOccupyingDistance, 6.0f);
}

TEST_F(WorldConfigTest, OnlyServerTilesOfTenSelectTheSecondHeldTileMode) {
  const struct {
    int size;
    int mode;
  } cases[] = {{10, 2}, {20, 1}, {1, 1}, {0, 1}};
  for (const auto& c : cases) {
    // Starts from the mode that is not expected, so a size such as 20 has to write mode 1 and
    // cannot pass by leaving the old value.
    orvessa::ProceduralMgrAccess::SetHeldTileMode(c.mode == 2 ? 1 : 2);
    Run("World.SetConfig({ServerTileSize = " + std::to_string(c.size) + "})");
    EXPECT_EQ(orvessa::ProceduralMgrAccess::HeldTileMode(), c.mode) << c.size;
  }
}

TEST_F(WorldConfigTest, DynamicParameterKeysJoinTheSetAndOtherEntriesAreSkipped) {
  Run("World.SetConfig({DynmaicParamHandlerKey = {'level', 3, 'owner'}})");
  // The listed names are added to the iconEffect already in the set and do not replace it. Entries
  // are numbered from 1, so the 3 is entry 2, and 'owner' behind it is still taken.
  EXPECT_EQ(World::ParamsDictKeys, (std::set<std::string>{"iconEffect", "level", "owner"}));
  EXPECT_TRUE(log_.Contains("World config \"DynmaicParamHandlerKey\": entry 2 is not a string"));
}

TEST_F(WorldConfigTest, TheMapSizeSetsTheCountsAndTheStreamingBoundsAndRefusesEmptyMaps) {
  engine::SceneObject* scene = engine::SceneObject::Create("World");
  auto* streaming = scene->AddComponent<orvessa::ProceduralMgr>();
  Step();
  Run("World.SetWorldTileCount(20, 30)");
  EXPECT_EQ(World::TileCountX(), 20);
  EXPECT_EQ(World::TileCountY(), 30);
  // If tiles are counted from 0, a map 20 wide ends at 19, so -1 and 20 are the first positions
  // off the map on either side.
  EXPECT_EQ(orvessa::ProceduralMgrAccess::MinTile(*streaming), std::make_pair(-1, -1));
  EXPECT_EQ(orvessa::ProceduralMgrAccess::MaxTile(*streaming), std::make_pair(20, 30));
  // One bad count refuses the whole call, with exactly one error line, and neither the counts nor
  // the streaming bounds move. The log is cleared in each pass so that the line counted belongs to
  // that chunk.
  for (const char* chunk : {"World.SetWorldTileCount(0, 30)", "World.SetWorldTileCount(20, -1)"}) {
    log_.Clear();
    Run(chunk);
    EXPECT_EQ(log_.Errors().size(), 1u) << chunk;
    EXPECT_EQ(World::TileCountX(), 20) << chunk;
    EXPECT_EQ(World::TileCountY(), 30) << chunk;
    EXPECT_EQ(orvessa::ProceduralMgrAccess::MaxTile(*streaming), std::make_pair(20, 30)) << chunk;
  }
  // Puts the counts to 40 by 40, so the 20 by 30 map does not stay behind.
  World::SetTileCountX(40);
  World::SetTileCountY(40);
}

}  // namespace
