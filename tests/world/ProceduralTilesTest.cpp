#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "camera/CameraManager.h"
#include "camera/CameraMoveXY.h"
#include "camera/SightManager.h"
#include "camera/ToolkitCameraScene.h"
#include "core/lua/ScriptFixture.h"
#include "core/settings/AppDefine.h"
#include "marches/TroopsMgr.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/render/MeshFilter.h"
#include "world/ProceduralMgr.h"
#include "world/ProceduralTile.h"
#include "world/World.h"

namespace {

using orvessa::CameraManager;
using orvessa::ProceduralMgr;
using orvessa::ProceduralTile;
using orvessa::SightManager;

// The world scene's streaming over a rig whose pivot the test moves: the centre of tile 5 in
// both directions keeps the 3 × 3 square of tiles 4 to 6 inside the 40 × 40 map.
class ProceduralTilesTest : public orvessa_testing::ScriptFixture {
 protected:
  static constexpr float kTileFiveCentre = 5 * 180.0f + 90.0f;

  ProceduralTilesTest() {
    toolkit_camera_test::MakePivotRig();
    engine::SceneObject* world = engine::SceneObject::Create("World");
    sight_ = world->AddComponent<SightManager>();
    streaming_ = world->AddComponent<ProceduralMgr>();
    Step();
    // Streaming starts locked; the start-up flow unlocks it.
    streaming_->EnableViewUpdate(true);
    CameraManager::ChangeCameraDistance(20.0f);
    // The pivot may go anywhere over the map.
    Run("World.SetConfig({CameraRange = {-100000, 100000, -100000, 100000}})");
    StepFrames(60);
    CameraManager::Instance()->MoveController()->SetIdealPos({0.0f, 0.0f, 0.0f}, false);
    StepFrames(2);
    viewAhead_ = sight_->GetViewCenter().y;
    MovePivot(kTileFiveCentre, kTileFiveCentre);
  }
  ~ProceduralTilesTest() override {
    SightManager::ResetStatics();
    orvessa::TroopsMgr::ResetStatics();
    orvessa::AppDefine::LogDev = 0;
  }
  // Moves the pivot so that the view centre (the ground point in the middle of the tilted
  // camera's view, ahead of the pivot) lands on (x, z).
  void MovePivot(float x, float z) {
    CameraManager::Instance()->MoveController()->SetIdealPos({x, 0.0f, z - viewAhead_}, false);
    StepFrames(2);
    const engine::Vector2 centre = sight_->GetViewCenter();
    ASSERT_NEAR(centre.x, x, 1.0f);
    ASSERT_NEAR(centre.y, z, 1.0f);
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
  // Gives the tile a terrain instance named after the template.
  engine::SceneObject* Terrain(int x, int z, const std::string& name = "TP_Plain") {
    engine::SceneObject* terrain = engine::SceneObject::Create(name + "(Clone)");
    Tile(x, z)->OnMainObjectLoaded(name, terrain);
    return terrain;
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

TEST_F(ProceduralTilesTest, TilesAreLoadedWhenMoreThanThreeHaveTerrainAndNoneWaits) {
  struct TileState {
    int x, z;
    int requests, loaded;
  };
  struct Case {
    std::vector<TileState> tiles;
    bool loaded;
    const char* why;
  };
  const Case cases[] = {
      {{}, false, "no terrain at all"},
      {{{4, 4, 0, 0}, {4, 5, 0, 0}, {4, 6, 0, 0}}, false, "only 3 complete tiles"},
      {{{4, 4, 0, 0}, {4, 5, 0, 0}, {4, 6, 0, 0}, {5, 4, 0, 0}}, true, "4 complete tiles"},
      {{{4, 4, 0, 0}, {4, 5, 0, 0}, {4, 6, 0, 0}, {5, 4, 7, 6}}, false, "one waits for an object"},
      {{{4, 4, 0, 0}, {4, 5, 0, 0}, {4, 6, 0, 0}, {5, 4, 7, 7}}, true, "all 7 objects arrived"},
      {{{4, 4, 2, 3}, {4, 5, 0, 0}, {4, 6, 0, 0}, {5, 4, 0, 0}}, true, "more arrivals than asked"},
  };
  for (const Case& c : cases) {
    // A fresh square: leave it entirely and come back, so every tile is created again.
    MovePivot(20 * 180.0f + 90.0f, 20 * 180.0f + 90.0f);
    MovePivot(kTileFiveCentre, kTileFiveCentre);
    for (const TileState& state : c.tiles) {
      Terrain(state.x, state.z);
      Tile(state.x, state.z)->SetRequestCount(state.requests);
      for (int i = 0; i < state.loaded; ++i) Tile(state.x, state.z)->OnObjectLoaded();
    }
    EXPECT_EQ(streaming_->IsTileLoaded(), c.loaded) << c.why;
  }
}

TEST_F(ProceduralTilesTest, DestroyedTilesAndTilesWithoutTerrainAreNotCounted) {
  for (int z = 4; z <= 6; ++z) Terrain(4, z);
  Terrain(5, 4);
  ASSERT_TRUE(streaming_->IsTileLoaded());
  // Tile column 4 leaves the square: three tiles lose their terrain.
  MovePivot(kTileFiveCentre + 180.0f, kTileFiveCentre);
  EXPECT_EQ(Tile(4, 5)->PrefabName(), "");
  EXPECT_EQ(Tile(4, 5)->MainObject(), "Null");
  EXPECT_FALSE(streaming_->IsTileLoaded());
  // A terrain that arrives for a tile without root is refused.
  log_.Clear();
  engine::SceneObject* late = engine::SceneObject::Create("Late");
  engine::Ref<engine::SceneObject> lateRef(late);
  Tile(4, 5)->OnMainObjectLoaded("TP_Plain", late);
  Step();
  EXPECT_FALSE(lateRef);
  EXPECT_TRUE(log_.Contains("Destroy object in InstantiateAsync callback. Late"));
  EXPECT_EQ(Tile(4, 5)->GetMainObject(), nullptr);
}

TEST_F(ProceduralTilesTest, DebugSwitchesShowAndHideTerrainAndReportTheSquare) {
  orvessa::AppDefine::LogDev = 32;
  engine::SceneObject* terrain = Terrain(5, 5);
  engine::SceneObject* plane = engine::SceneObject::Create("Ground");
  plane->AddComponent<engine::MeshFilter>()->SetMeshName("Terrain_Plane001_0");
  plane->GetTransform()->SetParent(terrain->GetTransform(), false);
  engine::SceneObject* rock = engine::SceneObject::Create("Rock");
  rock->AddComponent<engine::MeshFilter>()->SetMeshName("Rock_01");
  rock->GetTransform()->SetParent(terrain->GetTransform(), false);
  Terrain(5, 6);

  struct Case {
    const char* chunk;
    bool terrain, plane, rock;
    const char* warning;
  };
  const Case cases[] = {
      {"ProceduralMgr.Instance:ShowTerrain(false)", true, false, true,
       "-- Change ShowTerrain 1 -> False.\n"},
      {"ProceduralMgr.Instance:ShowAll(false)", false, false, true,
       "-- Change ProceduralTile 2 -> False.\n"},
      {"ProceduralMgr.Instance:ShowAll(true)", true, false, true,
       "-- Change ProceduralTile 2 -> True.\n"},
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
  EXPECT_TRUE(log_.Contains(" 5,5 TP_Plain|TP_Plain(Clone) destroy:False"));
  EXPECT_FALSE(log_.Contains("\nNotFound:"));
}

TEST_F(ProceduralTilesTest, TheStartUpWaitOnTheTilesRunsFromTheScripts) {
  const auto results = Run(R"(
    local mgr = ProceduralMgr.Instance
    mgr:EnableForceGenerate(true)
    local before = mgr:IsTileLoaded()
    for x = 4, 5 do
      for z = 4, 5 do
        local tile = mgr:GetTileObjectChanged(x, z)
        tile:OnMainObjectLoaded("TP_Plain", SceneObject.New("Terrain"))
        tile.RequestCount = 1
      end
    end
    local waiting = mgr:IsTileLoaded()
    local tile = mgr:GetTileObjectChanged(5, 5)
    local counts = tile.SubObjectsCount
    for x = 4, 5 do
      for z = 4, 5 do mgr:GetTileObjectChanged(x, z):OnObjectLoaded() end
    end
    return before, waiting, mgr:IsTileLoaded(), mgr.GenQueueCount, not mgr.IsLocked, counts,
           tile.MainObject, tile:ToString(), mgr:GetTileObjectChanged(40, 5) == nil
  )");
  ASSERT_EQ(results.size(), 9u);
  EXPECT_FALSE(results[0].AsBool());
  EXPECT_FALSE(results[1].AsBool());
  EXPECT_TRUE(results[2].AsBool());
  EXPECT_EQ(results[3].AsInteger(), 0);
  EXPECT_TRUE(results[4].AsBool());
  EXPECT_EQ(results[5].AsString(), "0/1");
  EXPECT_EQ(results[6].AsString(), "Terrain");
  EXPECT_EQ(results[7].AsString(), "Tile_5,5 TP_Plain obj:1/1");
  EXPECT_TRUE(results[8].AsBool());
}

}  // namespace
