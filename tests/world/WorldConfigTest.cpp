#include <gtest/gtest.h>

#include "app/Subsystems.h"
#include "camera/SceneManager.h"
#include "camera/SightManager.h"
#include "core/lua/ScriptFixture.h"
#include "world/World.h"

namespace {

using orvessa::SceneManager;
using orvessa::SightManager;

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

TEST_F(WorldConfigTest, ANullTableIsAnErrorAndChangesNothing) {
  Run("World.SetConfig(nil)");
  EXPECT_TRUE(log_.Contains("param:LuaTable is null."));
  EXPECT_EQ(RowDfc(1), 56.0f);
}

}  // namespace
