#include <gtest/gtest.h>

#include "app/Subsystems.h"
#include "camera/CameraBounceHelper.h"
#include "camera/CameraManager.h"
#include "camera/CameraMoveXY.h"
#include "camera/SceneManager.h"
#include "camera/SightManager.h"
#include "camera/SightScene.h"
#include "core/lua/ScriptFixture.h"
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
    SightManager::GetLodDefine(0);  // the built-in table
  }
  ~WorldConfigTest() override { Reset(); }
  static void Reset() {
    SightManager::ResetStatics();
    SceneManager::EnableIgnoreDelayTap = true;
    SceneManager::IgnoreDelayTapTime = 0.09f;
  }
  static float RowDfc(int row) { return SightManager::LodDistFovArray()[row]->dfc; }
};

TEST_F(WorldConfigTest, ZoomKeysChangeOneRowOfTheZoomTableWhenTheyHoldTwoNumbers) {
  Run("World.SetConfig({ZoomLod = {1, 60}, DFRange = {2.7, 150}, Unknown = {3, 5}})");
  EXPECT_EQ(RowDfc(1), 60.0f);
  EXPECT_EQ(SightManager::LodDistFovArray()[1]->df, 1500.0f);
  EXPECT_EQ(RowDfc(2), 150.0f);  // the index is truncated
  EXPECT_EQ(RowDfc(3), 300.0f);

  Run("World.SetConfig({ZoomLod = {4}, DFRange = 'x'})");
  EXPECT_EQ(RowDfc(4), 900.0f);
  EXPECT_TRUE(log_.Errors().empty());

  Run("World.SetConfig({ZoomLod = {9, 10}})");
  EXPECT_TRUE(log_.Contains("Not found _lodZoomDefines, or param invaid, idx:9, v:10."));
}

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

TEST_F(WorldConfigTest, TheDelayedTapFilterKeysSetTheDispatchersSwitches) {
  Run("World.SetConfig({EnableIgnoreDelayTap = false, IgnoreDelayTapTime = 0.25})");
  EXPECT_FALSE(SceneManager::EnableIgnoreDelayTap);
  EXPECT_FLOAT_EQ(SceneManager::IgnoreDelayTapTime, 0.25f);
  Run("World.SetConfig({EnableIgnoreDelayTap = true})");
  EXPECT_TRUE(SceneManager::EnableIgnoreDelayTap);
  EXPECT_FLOAT_EQ(SceneManager::IgnoreDelayTapTime, 0.25f);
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
  Run(R"(World.SetConfig({CameraRange = {-100, 200, -50, 300}, FingerSlideScale = 2.5,
    FingerSlideDamp = 0.8, ViewRange = {10, 90, -1, 1, -2, 2}, ViewRaiseDF = 40}))");
  EXPECT_EQ(mover->ConstrainToMoveArea({500, 0, -500}), engine::Vector3(200, 0, -50));
  EXPECT_EQ(mover->SlideScaleRate(), 2.5f);
  EXPECT_EQ(mover->SlideDamp(), 0.8f);
  EXPECT_EQ(bounce->DistFovBounce().XMin(), 250.0f);
  EXPECT_EQ(bounce->DistFovBounce().XMax(), 2250.0f);
  EXPECT_EQ(bounce->PanBounce(), engine::Rect::MinMaxRect(-1, -2, 1, 2));
  EXPECT_EQ(bounce->RaiseDF(), 1000.0f);

  World::Instance()->EnableCameraBounceHeight(true);
  EXPECT_EQ(bounce->GetFixedDF(500), 1000.0f);  // the raised floor
  World::Instance()->EnableCameraBounceHeight(false);
  EXPECT_EQ(bounce->GetFixedDF(500), 500.0f);

  Run("World.SetConfig({CameraRange = {1, 2, 3}, ViewRange = {1, 2, 3, 4, 5}})");
  EXPECT_EQ(mover->ConstrainToMoveArea({-50000, 0, 50000}), engine::Vector3(-40000, 0, 40000));
  EXPECT_EQ(bounce->DistFovBounce().XMin(), 25.0f);
  EXPECT_EQ(bounce->DistFovBounce().XMax(), 0.0f);
  EXPECT_EQ(bounce->PanBounce(), orvessa::CameraBounceHelper::DefalutPanBounce);
}

TEST_F(WorldConfigTest, ANullTableIsAnErrorAndChangesNothing) {
  Run("World.SetConfig(nil)");
  EXPECT_TRUE(log_.Contains("param:LuaTable is null."));
  EXPECT_EQ(RowDfc(1), 56.0f);
}

}  // namespace
