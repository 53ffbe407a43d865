#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "camera/SightManager.h"
#include "camera/SightScene.h"
#include "core/lua/ScriptFixture.h"
#include "overlays/FogFixture.h"
#include "overlays/FogMgr.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "world/World.h"

namespace {

using orvessa::FogMgr;
using orvessa::FogMgrAccess;
using orvessa::World;

class FogMgrMapTest : public fog_testing::FogFixture {
 protected:
  // The grid numbers as the scripts read them.
  std::string Grid() {
    const auto values =
        Run("return FogMgr.CellCount, FogMgr.FogCellSizeXByMeter, FogMgr.FogCellSizeYByMeter, "
            "FogMgr.FogIndexMax");
    std::string text;
    for (const lua::Value& value : values) {
      text += (text.empty() ? "" : " ") + std::to_string(static_cast<int64_t>(value.AsNumber()));
    }
    return text;
  }
};

TEST_F(FogMgrMapTest, TheGridNumbersFollowTheMapWithoutAFogManager) {
  ASSERT_EQ(FogMgr::Instance(), nullptr);
  EXPECT_EQ(Grid(), "400 3000 3000 160000");
  const struct {
    int cellsPerTile;
    int tilesX;
    int tilesY;
    const char* grid;
    const char* complaint;  // "" for none
  } cases[] = {
      // The grid stays square on a map twice as deep as wide; cells along y grow instead.
      {10, 20, 40, "200 3000 6000 40000", ""},
      {5, 40, 40, "200 6000 6000 40000", ""},
      // No cells per tile: an empty grid, and no division fails.
      {0, 40, 40, "0 0 0 0", ""},
      {-10, 40, 40, "0 0 0 0", "FogMgr: a map of -400 cells a side gives no fog grid"},
      // A side whose square no 32-bit count holds.
      {50000, 40, 40, "0 0 0 0", "FogMgr: a map of 2000000 cells a side gives no fog grid"},
  };
  for (const auto& c : cases) {
    World::TileCellCount = c.cellsPerTile;
    World::SetTileCountX(c.tilesX);
    World::SetTileCountY(c.tilesY);
    log_.Clear();
    Run("FogMgr.OnMapSizeChanged()");
    EXPECT_EQ(Grid(), c.grid) << c.cellsPerTile << " " << c.tilesX;
    if (*c.complaint) {
      EXPECT_TRUE(log_.Contains(c.complaint)) << c.cellsPerTile;
    } else {
      EXPECT_TRUE(log_.Errors().empty()) << c.cellsPerTile;
    }
  }
}

TEST_F(FogMgrMapTest, ReadyFromTheFirstStartOfAManagerWhileOneLives) {
  const auto ready = [&] { return Run("return FogMgr.IsReady()")[0].AsBool(); };
  EXPECT_FALSE(ready());
  FogMgr* fog = MakeFog();
  Step();
  EXPECT_FALSE(ready()) << "asleep until a switch turns the fog on";
  Run("FogMgr.FogOn(0)");
  EXPECT_FALSE(ready()) << "before its start";
  Step();
  EXPECT_TRUE(ready());
  engine::DestroyImmediate(fog->GetSceneObject());
  EXPECT_FALSE(ready()) << "no manager";
  // The fog's data outlives the manager: the next one is ready before its own start.
  MakeFog();
  EXPECT_TRUE(ready());
}

TEST_F(FogMgrMapTest, TheViewPointNoticeCentresTheBlockWindowAndDropsThePick) {
  camera_test::MakeSightRig();
  camera_test::MakeSightWorld(false);
  FogMgr* fog = MakeFog();
  Step();
  engine::Transform* camera = engine::SceneObject::Find("Main")->GetTransform();
  // The view centre lies 1.1547 units beyond the camera along z; a cell is 18 units square.
  const struct {
    float x;
    float z;
    int32_t cellX;
    int32_t cellY;
  } cases[] = {
      {100.0f, 50.0f, 5, 2},
      {0.0f, -1.1547f, 0, 0},
      {7199.0f, 7190.0f, 399, 399},
      // Left of and below the plane: held at the grid's edge.
      {-100.0f, -400.0f, 0, 0},
      // In the next block along x: the block-local cell.
      {7300.0f, 50.0f, 5, 2},
  };
  for (const auto& c : cases) {
    camera->SetLocalPosition(engine::Vector3(c.x, 0.0f, c.z));
    FogMgrAccess::PickedGroup(*fog).insert({1, 1});
    Run("FogMgr.Instance:OnViewPointChangedC()");
    EXPECT_EQ(FogMgrAccess::LastFogCenter(*fog).x, c.cellX) << c.x << ", " << c.z;
    EXPECT_EQ(FogMgrAccess::LastFogCenter(*fog).y, c.cellY) << c.x << ", " << c.z;
    EXPECT_TRUE(FogMgrAccess::PickedGroup(*fog).empty());
  }
}

}  // namespace
