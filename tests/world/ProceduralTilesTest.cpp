#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "camera/CameraManager.h"
#include "camera/CameraMoveXY.h"
#include "camera/SightManager.h"
#include "camera/ToolkitCameraScene.h"
#include "core/settings/AppDefine.h"
#include "marches/TroopsMgr.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/render/MeshFilter.h"
#include "support/lua/LuaTestHelpers.h"
#include "world/GroundTileFixture.h"
#include "world/ProceduralMgr.h"
#include "world/ProceduralTile.h"
#include "world/World.h"

namespace {

using orvessa::CameraManager;
using orvessa::ProceduralMgr;
using orvessa::ProceduralTile;
using orvessa::SightManager;

// The world scene's streaming over the map of GroundTileFixture, on a rig whose pivot the test
// moves: the centre of tile 5 in both directions keeps the 3 × 3 square of tiles 4 to 6 inside
// the 40 × 40 map. The terrains come from the map's templates through the asset cache.
class ProceduralTilesTest : public ground_tile_test::GroundTileFixture {
 protected:
  static constexpr float kTileFiveCentre = 5 * 180.0f + 90.0f;

  ProceduralTilesTest() {
    sight_ = SightManager::Instance();
    streaming_ = mgr_;
    if (streaming_) {
      streaming_->GetSceneObject()->SetActive(true);
      Step();
      // Streaming starts locked; the start-up flow unlocks it.
      streaming_->EnableViewUpdate(true);
    }
    CameraManager::Instance()->MoveController()->SetIdealPos({0.0f, 0.0f, 0.0f}, false);
    StepFrames(2);
    viewAhead_ = sight_->GetViewCenter().y;
    MovePivot(20 * 180.0f + 90.0f, 20 * 180.0f + 90.0f);
  }
  ~ProceduralTilesTest() override { orvessa::AppDefine::LogDev = 0; }
  // Moves the pivot so that the view centre (the ground point in the middle of the tilted
  // camera's view, ahead of the pivot) lands on (x, z).
  void MovePivot(float x, float z) {
    // How far ahead the view centre lies depends on the zoom: measured, then corrected.
    for (int i = 0; i < 3; ++i) {
      CameraManager::Instance()->MoveController()->SetIdealPos({x, 0.0f, z - viewAhead_}, false);
      StepFrames(2);
      viewAhead_ += sight_->GetViewCenter().y - z;
    }
    const engine::Vector2 centre = sight_->GetViewCenter();
    ASSERT_NEAR(centre.x, x, 1.0f);
    ASSERT_NEAR(centre.y, z, 1.0f);
  }
  std::vector<lua::Value> Run(const std::string& chunk) {
    return testing_support::RunChunk(lua_, chunk);
  }
  std::shared_ptr<ProceduralTile> Tile(int x, int z) {
    return streaming_->GetTileObjectChanged(x, z);
  }
  int LiveTiles() {
    int count = 0;
    for (int x = -1; x <= 41; ++x) {
      for (int z = -1; z <= 41; ++z) {
        if (auto tile = Tile(x, z); tile && !tile->IsDestroyed()) ++count;
      }
    }
    return count;
  }
  SightManager* sight_ = nullptr;
  ProceduralMgr* streaming_ = nullptr;
  float viewAhead_ = 0.0f;
};

TEST_F(ProceduralTilesTest, TheSquareAroundTheViewTileLivesInsideTheMapBounds) {
  struct Case {
    float x, z;
    int live;
    const char* why;
  };
  const Case cases[] = {
      {kTileFiveCentre, kTileFiveCentre, 9, "3 × 3 inside the map"},
      {90.0f, 90.0f, 4, "tile 0: the row and column -1 are outside"},
      {39 * 180.0f + 90.0f, kTileFiveCentre, 6, "tile 39: column 40 is outside"},
      {kTileFiveCentre + 180.0f, kTileFiveCentre, 9, "one tile on: a row goes, a row comes"},
  };
  for (const Case& c : cases) {
    MovePivot(c.x, c.z);
    EXPECT_EQ(LiveTiles(), c.live) << c.why;
  }
  // Tile 4 left the square of the last case: destroyed, without its root, kept for reuse.
  const std::shared_ptr<ProceduralTile> left = Tile(4, 5);
  ASSERT_NE(left, nullptr);
  EXPECT_TRUE(left->IsDestroyed());
  EXPECT_EQ(left->Root(), nullptr);
  const std::shared_ptr<ProceduralTile> kept = Tile(6, 5);
  ASSERT_NE(kept, nullptr);
  ASSERT_NE(kept->Root(), nullptr);
  EXPECT_EQ(kept->Root()->GetName(), "Tile 6 5");
  EXPECT_EQ(kept->Root()->GetTransform()->LocalPosition().x, 6 * 180.0f + 90.0f);
  // Back again: the same tile object is created again.
  MovePivot(kTileFiveCentre, kTileFiveCentre);
  EXPECT_EQ(Tile(4, 5), left);
  EXPECT_FALSE(left->IsDestroyed());
  EXPECT_NE(left->Root(), nullptr);
}

// The start-up wait on the tiles: false while a terrain or an object asked for at the tile's
// level is on the way; at levels 2 to 4 the define objects are not asked for, so the square
// around the forest tile becomes loaded there too.
TEST_F(ProceduralTilesTest, TilesAreLoadedWhenNoTileWaitsForWhatItsLevelAsksFor) {
  ASSERT_TRUE(packed_);
  struct Case {
    int level;
    float x, z;
    const char* why;
  };
  const Case cases[] = {
      {0, kTileFiveCentre + 180.0f * 15, kTileFiveCentre, "plain tiles without objects"},
      {0, kTileFiveCentre, kTileFiveCentre, "the forest tile's 7 objects at level 0"},
      {2, kTileFiveCentre, kTileFiveCentre, "its 2 extra objects at level 2"},
      {3, kTileFiveCentre + 180.0f, kTileFiveCentre, "ocean, empty and unknown tiles at 3"},
  };
  for (const Case& c : cases) {
    ZoomTo(c.level);
    MovePivot(c.x, c.z);
    Settle();
    EXPECT_TRUE(streaming_->IsTileLoaded()) << c.why;
  }
  EXPECT_EQ(Tile(5, 5)->SubObjectsCount(), "2/2");
}

TEST_F(ProceduralTilesTest, DestroyedTilesAndTilesWithoutTerrainAreNotCounted) {
  ASSERT_TRUE(packed_);
  MovePivot(kTileFiveCentre, kTileFiveCentre);
  Settle();
  ASSERT_TRUE(streaming_->IsTileLoaded());
  engine::Ref<engine::SceneObject> terrain(Tile(4, 5)->GetMainObject());
  ASSERT_TRUE(terrain);
  // Tile column 4 leaves the square: three tiles lose their terrain.
  MovePivot(kTileFiveCentre + 180.0f, kTileFiveCentre);
  EXPECT_EQ(Tile(4, 5)->PrefabName(), "");
  EXPECT_EQ(Tile(4, 5)->MainObject(), "Null");
  Step();
  EXPECT_FALSE(terrain) << "the terrain went back to the cache";
  Settle();
  EXPECT_TRUE(streaming_->IsTileLoaded());
}

// The start-up wait needs more than 3 complete tiles: on a map one tile wide the square holds
// three, all complete, and the wait goes on; a second column makes six.
TEST_F(ProceduralTilesTest, ThreeCompleteTilesAreNotEnoughForTheStartUpWait) {
  ASSERT_TRUE(packed_);
  orvessa::World::SetWorldTileCount(1, 40);
  MovePivot(90.0f, kTileFiveCentre + 180.0f * 15);
  streaming_->RefreshCenterPos();
  Settle();
  EXPECT_EQ(LiveTiles(), 3);
  for (int z = 19; z <= 21; ++z) EXPECT_TRUE(Tile(0, z)->IsLoaded()) << z;
  EXPECT_FALSE(streaming_->IsTileLoaded());
  orvessa::World::SetWorldTileCount(2, 40);
  streaming_->RefreshCenterPos();
  Settle();
  EXPECT_EQ(LiveTiles(), 6);
  EXPECT_TRUE(streaming_->IsTileLoaded());
  orvessa::World::SetWorldTileCount(40, 40);
}

TEST_F(ProceduralTilesTest, DebugSwitchesShowAndHideTerrainAndReportTheSquare) {
  ASSERT_TRUE(packed_);
  MovePivot(kTileFiveCentre + 180.0f * 10, kTileFiveCentre);
  Settle();
  orvessa::AppDefine::LogDev = 32;
  engine::SceneObject* terrain = Tile(15, 5)->GetMainObject();
  ASSERT_NE(terrain, nullptr);
  engine::SceneObject* plane = engine::SceneObject::Create("Ground");
  plane->AddComponent<engine::MeshFilter>()->SetMeshName("Terrain_Plane001_0");
  plane->GetTransform()->SetParent(terrain->GetTransform(), false);
  engine::SceneObject* rock = engine::SceneObject::Create("Rock");
  rock->AddComponent<engine::MeshFilter>()->SetMeshName("Rock_01");
  rock->GetTransform()->SetParent(terrain->GetTransform(), false);

  struct Case {
    const char* chunk;
    bool terrain, plane, rock;
    const char* warning;
  };
  const Case cases[] = {
      {"ProceduralMgr.Instance:ShowTerrain(false)", true, false, true,
       "-- Change ShowTerrain 1 -> False.\n"},
      {"ProceduralMgr.Instance:ShowAll(false)", false, false, true,
       "-- Change ProceduralTile 9 -> False.\n"},
      {"ProceduralMgr.Instance:ShowAll(true)", true, false, true,
       "-- Change ProceduralTile 9 -> True.\n"},
      {"ProceduralMgr.Instance:ShowTerrain(true)", true, true, true,
       "-- Change ShowTerrain 1 -> True.\n"},
  };
  for (const Case& c : cases) {
    log_.Clear();
    Run(c.chunk);
    EXPECT_EQ(terrain->ActiveSelf(), c.terrain) << c.chunk;
    EXPECT_EQ(plane->ActiveSelf(), c.plane) << c.chunk;
    EXPECT_EQ(rock->ActiveSelf(), c.rock) << c.chunk;
    EXPECT_EQ(log_.Warnings(), std::vector<std::string>{c.warning}) << c.chunk;
  }
  orvessa::AppDefine::LogDev = 0;
  log_.Clear();
  Run("ProceduralMgr.Instance:ShowAll(false)");
  EXPECT_TRUE(log_.Warnings().empty()) << "the warning needs the profile-check mask";

  log_.Clear();
  Run("ProceduralMgr.Instance:ShowGroundTileDetail()");
  EXPECT_TRUE(log_.Contains("TileDetail tileReqeust:9 tileNotFound:0"));
  EXPECT_TRUE(log_.Contains(
      " 15,5 Prefabs/MapTile/Lod1/TP_Plain_L1.prefab|TP_Plain_L1(Clone) destroy:False"));
  EXPECT_FALSE(log_.Contains("\nNotFound:"));
}

TEST_F(ProceduralTilesTest, TheStartUpWaitOnTheTilesRunsFromTheScripts) {
  ASSERT_TRUE(packed_);
  Run("ProceduralMgr.Instance:EnableForceGenerate(true)");
  MovePivot(kTileFiveCentre, kTileFiveCentre);
  Settle();
  const auto results = Run(R"(
    local mgr = ProceduralMgr.Instance
    local tile = mgr:GetTileObjectChanged(5, 5)
    return mgr:IsTileLoaded(), mgr.GenQueueCount, not mgr.IsLocked,
           tile.SubObjectsCount, tile.MainObject, tile:ToString(), tile.IsLoaded,
           mgr:GetTileObjectChanged(40, 5) == nil
  )");
  ASSERT_EQ(results.size(), 8u);
  EXPECT_TRUE(results[0].AsBool());
  EXPECT_EQ(results[1].AsInteger(), 0);
  EXPECT_TRUE(results[2].AsBool());
  EXPECT_EQ(results[3].AsString(), "7/7");
  EXPECT_EQ(results[4].AsString(), "TP_Forest_L1(Clone)");
  EXPECT_EQ(results[5].AsString(), "Tile_5,5 Prefabs/MapTile/Lod1/TP_Forest_L1.prefab obj:5/2");
  EXPECT_TRUE(results[6].AsBool());
  EXPECT_TRUE(results[7].AsBool());
}

}  // namespace
