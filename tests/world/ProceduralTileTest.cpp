#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "overlays/LodScale.h"
#include "overlays/SpinTreeHelper.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Transform.h"
#include "support/lua/LuaTestHelpers.h"
#include "world/GroundTileFixture.h"
#include "world/ProceduralCity.h"
#include "world/World.h"

namespace ground_tile_test {
namespace {

using orvessa::ProceduralTile;

constexpr const char* kForestL1 = "Prefabs/MapTile/Lod1/TP_Forest_L1.prefab";

class ProceduralTileTest : public GroundTileFixture {};

// The forest tile (5 define objects, 2 extra objects) through every zoom level: the terrain
// template, what is shown under it right after the level change and once everything arrived,
// and the counts the start-up wait reads.
TEST_F(ProceduralTileTest, TerrainAndObjectsFollowTheZoomLevel) {
  ASSERT_TRUE(packed_);
  struct Case {
    int level;
    const char* prefab;
    int definesAtOnce;  // define objects still listed right after the change (-1: not checked)
    const char* shown;  // objects under the terrain once settled, by name
    const char* counts;
    const char* why;
  };
  const Case cases[] = {
      {0, kForestL1, -1, "Grove,Grove,Pine,Pine,Rock,Rock,Rock", "7/7", "5 + 2 at level 0"},
      {1, kForestL1, 5, "Grove,Grove,Pine,Pine,Rock,Rock,Rock", "7/7", "0 to 1 reloads nothing"},
      {2, "Prefabs/MapTile/Lod2/TP_Forest_L2.prefab", 0, "Rock,Rock", "2/2",
       "1 to 2 clears the define objects at once"},
      {3, "Prefabs/MapTile/Lod3/TP_Forest_L3.prefab", 0, "Rock,Rock", "2/2",
       "level 3 waits only for the 2 extra objects"},
      {4, "Prefabs/MapTile/Lod4/TP_Forest_L4.prefab", 0, "Rock,Rock", "2/2", "extras to level 4"},
      {5, "Prefabs/MapTile/Lod5/TP_Forest_L5.prefab", 0, "", "0/0", "4 to 5 clears the extras"},
  };
  std::shared_ptr<ProceduralTile> tile;
  engine::Ref<engine::SceneObject> previousTerrain;
  for (const Case& c : cases) {
    if (!tile) {
      ZoomTo(c.level);
      tile = MakeTile(5, 5);
    } else {
      ZoomTo(c.level);
      EXPECT_FALSE(tile->Refresh()) << c.why;
      if (c.definesAtOnce >= 0) {
        EXPECT_TRUE(tile->ToString().find(" obj:" + std::to_string(c.definesAtOnce) + "/") !=
                    std::string::npos)
            << c.why << ": " << tile->ToString();
      }
    }
    Settle();
    EXPECT_EQ(tile->PrefabName(), c.prefab) << c.why;
    EXPECT_EQ(ObjectsUnder(*tile), c.shown) << c.why;
    EXPECT_EQ(tile->SubObjectsCount(), c.counts) << c.why;
    EXPECT_TRUE(tile->IsLoaded()) << c.why;
    if (c.level == 1) {
      EXPECT_EQ(tile->GetMainObject(), previousTerrain.Get()) << "the same terrain instance";
    }
    previousTerrain = engine::Ref<engine::SceneObject>(tile->GetMainObject());
  }
  EXPECT_TRUE(tile->Refresh()) << "the same level changes nothing";
}

// The ocean keeps its terrain from level 0 to 2 and from 3 to 5: its objects and counts stay
// with the terrain, so it stays loaded, and the define object goes only at level 3.
TEST_F(ProceduralTileTest, TheOceanKeepsItsTerrainAndObjectsAcrossLevels) {
  ASSERT_TRUE(packed_);
  struct Case {
    int level;
    const char* prefab;
    const char* shown;
    const char* counts;
  };
  const Case cases[] = {
      {1, "Prefabs/MapTile/Lod1/TP_BlockOcean_L1.prefab", "Rock,Rock", "2/2"},
      {2, "Prefabs/MapTile/Lod1/TP_BlockOcean_L1.prefab", "Rock,Rock", "2/2"},
      {3, "Prefabs/MapTile/Lod3/TP_BlockOcean_L3.prefab", "Rock", "1/1"},
      {5, "Prefabs/MapTile/Lod3/TP_BlockOcean_L3.prefab", "Rock", "1/1"},
  };
  std::shared_ptr<ProceduralTile> tile;
  for (const Case& c : cases) {
    ZoomTo(c.level);
    if (!tile) {
      tile = MakeTile(6, 5);
    } else {
      tile->Refresh();
    }
    Settle();
    EXPECT_EQ(tile->PrefabName(), c.prefab) << "level " << c.level;
    EXPECT_EQ(ObjectsUnder(*tile), c.shown) << "level " << c.level;
    EXPECT_EQ(tile->SubObjectsCount(), c.counts) << "level " << c.level;
    EXPECT_TRUE(tile->IsLoaded()) << "level " << c.level;
  }
}

// Empty tiles clone the streaming manager's two templates, without objects; a position the
// tile map does not name shows nothing and is never loaded.
TEST_F(ProceduralTileTest, EmptyAndUnknownTiles) {
  ASSERT_TRUE(packed_);
  ASSERT_NE(mgr_, nullptr);
  auto empty = MakeTile(7, 5);
  EXPECT_EQ(empty->PrefabName(), "TP_BlockEmpty") << "cloned at once";
  ASSERT_NE(empty->GetMainObject(), nullptr);
  EXPECT_EQ(empty->GetMainObject()->GetTransform()->GetParent(), empty->Root()->GetTransform());
  EXPECT_TRUE(empty->GetMainObject()->GetName().starts_with("EmptyNear"));
  EXPECT_TRUE(empty->GetMainObject()->ActiveSelf());
  EXPECT_TRUE(empty->IsLoaded());
  EXPECT_EQ(empty->SubObjectsCount(), "0/0");
  engine::Ref<engine::SceneObject> nearClone(empty->GetMainObject());
  ZoomTo(2);
  empty->Refresh();
  EXPECT_EQ(empty->PrefabName(), "TP_BlockEmpty2");
  EXPECT_TRUE(empty->GetMainObject()->GetName().starts_with("EmptyFar"));
  Step();
  EXPECT_FALSE(nearClone) << "the near clone is gone";
  EXPECT_EQ(mgr_->PrefabTileLod12()->GetTransform()->GetParent()->GetSceneObject()->GetName(),
            "Streaming(Clone)")
      << "the templates themselves stay";

  log_.Clear();
  auto unknown = MakeTile(8, 5);
  Settle();
  EXPECT_EQ(unknown->GetMainObject(), nullptr);
  EXPECT_EQ(unknown->MainObject(), "Null");
  EXPECT_FALSE(unknown->IsLoaded());
  EXPECT_TRUE(log_.Contains("Tile Reset failed, pos:8,5\n"));
  EXPECT_EQ(unknown->Root()->GetName(), "Tile 8 5");
}

// The terrain turns with the tile, its "_water" states show the flow flag, trees lean toward
// the camera and scale with the tree curve, props take their yaw and scale, and the sway of a
// prop follows the tile rotation.
TEST_F(ProceduralTileTest, TerrainAndObjectsArePlacedAsTheMapSays) {
  ASSERT_TRUE(packed_);
  auto tile = MakeTile(5, 5);
  Settle();
  engine::SceneObject* terrain = tile->GetMainObject();
  ASSERT_NE(terrain, nullptr);
  EXPECT_EQ(tile->Root()->GetTransform()->LocalPosition(), engine::Vector3(990, 0, 990));
  EXPECT_NEAR(terrain->GetTransform()->LocalEulerAngles().y, 90.0f, 1e-3f);
  struct Probe {
    const char* child;
    int state;
  };
  for (const Probe& p : {Probe{"River_water", 1}, Probe{"Lake", -1}}) {
    engine::Transform* child = terrain->GetTransform()->Find(p.child);
    ASSERT_NE(child, nullptr) << p.child;
    EXPECT_EQ(child->GetSceneObject()->GetComponent<FlowStateProbe>()->shown, p.state) << p.child;
  }
  const engine::Transform* under = terrain->GetTransform();
  int trees = 0;
  for (int i = 0; i < under->ChildCount(); ++i) {
    engine::SceneObject* o = under->GetChild(i)->GetSceneObject();
    if (o->GetName().starts_with("Pine")) {
      ++trees;
      const engine::Vector3 euler = o->GetTransform()->EulerAngles();
      EXPECT_NEAR(euler.x, 45.0f, 1e-3f);
      EXPECT_NEAR(euler.y, 0.0f, 1e-3f) << "the world rotation ignores the tile's";
      ASSERT_NE(o->GetComponent<orvessa::LodScale>(), nullptr);
      EXPECT_NEAR(o->GetTransform()->LocalScale().x, 0.5f, 1e-4f) << "scale 1 × the tree curve";
    } else if (o->GetName().starts_with("Rock") && o->GetTransform()->LocalPosition().x == 50.0f) {
      EXPECT_NEAR(o->GetTransform()->LocalEulerAngles().y, 30.0f, 1e-3f);
      EXPECT_EQ(o->GetTransform()->LocalScale(), engine::Vector3(2, 2, 2));
      const auto* spin = o->GetComponent<orvessa::SpinTreeHelper>();
      ASSERT_NE(spin, nullptr);
      EXPECT_NEAR(spin->spinAngle, 240.0f, 1e-3f) << "-(90 + 30) brought into 0 … 360";
    }
  }
  EXPECT_EQ(trees, 2);
  EXPECT_EQ(tile->ToString(), "Tile_5,5 " + std::string(kForestL1) + " obj:5/2");
  EXPECT_TRUE(tile->TileObjectChanged());
}

// The forest pieces' half extents come from their drawn box; a piece that would cover the own
// city (its unrotated place in the tile, widened by the occupying distance 6) is left out.
TEST_F(ProceduralTileTest, AForestPieceOverTheOwnCityIsNotShown) {
  ASSERT_TRUE(packed_);
  struct Case {
    float cityX;
    int groves;
    const char* why;
  };
  // The first grove stands, unrotated, at (1020, 1020). Its half extents were measured on the
  // tile, turned by 90° with it: (2, 4).
  const Case cases[] = {
      {1020.0f + 2.0f + 6.0f, 1, "on the edge of 2 + 6"},
      {1020.0f + 2.0f + 6.05f, 2, "just beyond"},
      {0.0f, 2, "no own city"},
  };
  int64_t id = 7;
  for (const Case& c : cases) {
    if (c.cityX > 0.0f) {
      ++id;
      orvessa::World::SetHotCityID(id);
      testing_support::RunChunk(
          lua_, "World.AddCity(" + std::to_string(id) + ", {info = {170000, 170000}})");
      ASSERT_NE(orvessa::World::HotCity(), nullptr) << c.why;
      orvessa::World::SetHotCityPos({c.cityX, 0.0f, 1020.0f});
    } else {
      orvessa::World::SetHotCityID(0);
    }
    auto tile = MakeTile(5, 5);
    Settle();
    EXPECT_EQ(Count(*tile, "Grove"), c.groves) << c.why;
    EXPECT_TRUE(tile->ToString().ends_with("/" + std::to_string(c.groves))) << tile->ToString();
    EXPECT_EQ(tile->SubObjectsCount(), "7/7") << "a left-out piece still arrived";
    tile->Destroy();
  }
}

// UpdateForest clears the pieces within their half extents plus the distance around a point;
// the pieces go back to the pool of forest items.
TEST_F(ProceduralTileTest, UpdateForestClearsThePiecesNearAPoint) {
  ASSERT_TRUE(packed_);
  auto tile = MakeTile(5, 5);
  Settle();
  ASSERT_EQ(Count(*tile, "Grove"), 2);
  // The tile turns by 90°: the grove at (30, 0, 30) stands at (1020, 0, 960), its drawn box
  // turned with it: half extents (2, 4).
  const engine::Vector3 grove{990.0f + 30.0f, 0.0f, 990.0f - 30.0f};
  struct Case {
    engine::Vector3 point;
    float distance;
    int groves;
    const char* why;
  };
  const Case cases[] = {
      {{grove.x + 2.0f + 1.5f, 0, grove.z}, 1.0f, 2, "beyond 2 + 1 along x"},
      {{grove.x, 0, grove.z + 4.0f + 1.0f}, 1.0f, 1, "on 4 + 1 along z"},
  };
  const std::string before = ProceduralTile::GetObjPoolInfo();
  for (const Case& c : cases) {
    tile->UpdateForest(c.point, c.distance);
    Step();
    EXPECT_EQ(Count(*tile, "Grove"), c.groves) << c.why;
  }
  // A piece without a drawn box: 3 by 3 plus the distance, and a warning when it is recorded.
  log_.Clear();
  auto bare = MakeTile(9, 5);
  Settle();
  EXPECT_TRUE(log_.Contains("the forest piece Bare has no renderer"));
  ASSERT_EQ(Count(*bare, "Bare"), 1);
  const engine::Vector3 centre{9 * 180.0f + 90.0f, 0.0f, 990.0f};
  bare->UpdateForest({centre.x + 3.0f + 1.5f, 0, centre.z}, 1.0f);
  Step();
  EXPECT_EQ(Count(*bare, "Bare"), 1) << "beyond 3 + 1";
  bare->UpdateForest({centre.x + 3.0f + 1.0f, 0, centre.z}, 1.0f);
  Step();
  EXPECT_EQ(Count(*bare, "Bare"), 0) << "on 3 + 1";
  EXPECT_EQ(tile->ToString(), "Tile_5,5 " + std::string(kForestL1) + " obj:4/1");
  EXPECT_NE(ProceduralTile::GetObjPoolInfo(), before) << "the item went back to the pool";
  EXPECT_TRUE(ProceduralTile::GetObjPoolInfo().starts_with("- ForestObjItem U:"));
}

// A zoom while the terrain is on the way: the late terrain goes back and the wanted one comes.
// A destroy while it is on the way throws the late terrain away; a create before it arrives
// takes it.
TEST_F(ProceduralTileTest, LateTerrainsAfterAZoomOrADestroy) {
  ASSERT_TRUE(packed_);
  ZoomTo(1);
  auto zoomed = MakeTile(5, 5);
  ZoomTo(2);
  zoomed->Refresh();
  Settle();
  EXPECT_EQ(zoomed->PrefabName(), "Prefabs/MapTile/Lod2/TP_Forest_L2.prefab");
  EXPECT_EQ(ObjectsUnder(*zoomed), "Rock,Rock");
  EXPECT_EQ(zoomed->SubObjectsCount(), "2/2");
  EXPECT_TRUE(zoomed->IsLoaded());
  EXPECT_TRUE(engine::SceneObject::Find("TP_Forest_L1(Clone)") == nullptr)
      << "the late one went back";

  auto destroyed = MakeTile(4, 4);
  destroyed->Destroy();
  Settle();
  EXPECT_EQ(destroyed->GetMainObject(), nullptr);
  EXPECT_EQ(destroyed->Root(), nullptr);
  EXPECT_TRUE(destroyed->IsDestroyed());

  auto recreated = MakeTile(3, 3);
  recreated->Destroy();
  recreated->Create();
  Settle();
  EXPECT_EQ(recreated->PrefabName(), "Prefabs/MapTile/Lod2/TP_Plain_L2.prefab");
  ASSERT_NE(recreated->GetMainObject(), nullptr);
  EXPECT_EQ(recreated->GetMainObject()->GetTransform()->GetParent(),
            recreated->Root()->GetTransform());
}

// A forest piece without a drawn box counts as 3 by 3; IsNeedHideForst is the test the tiles
// use, from the scripts too.
TEST_F(ProceduralTileTest, TheScriptsReachTheTileAndItsForestItems) {
  const auto results = testing_support::RunChunk(lua_, R"(
    local hide = ProceduralTile.IsNeedHideForst({x = 0, y = 0, z = 0}, {x = 4, y = 2},
                                                {x = 10, y = 0, z = 8}, 6)
    local beyond = ProceduralTile.IsNeedHideForst({x = 0, y = 0, z = 0}, {x = 4, y = 2},
                                                  {x = 10.5, y = 0, z = 0}, 6)
    local item = ForestObjItem.New()
    local obj = SceneObject.New("Grove")
    local same = item:Set(obj) == item
    local name = item.name
    item:Clean()
    local tile = ProceduralTile.New(nil, 5, 5)
    tile.TileObjectChanged = true
    return hide, beyond, same, name, item.name, item.ob == nil, tile.TileObjectChanged,
           tile.IsLoaded, tile.SubObjectsCount, ProceduralTile.GetObjPoolInfo()
  )");
  ASSERT_EQ(results.size(), 10u);
  EXPECT_TRUE(results[0].AsBool());
  EXPECT_FALSE(results[1].AsBool());
  EXPECT_TRUE(results[2].AsBool());
  EXPECT_EQ(results[3].AsString(), "Grove");
  EXPECT_EQ(results[4].AsString(), "");
  EXPECT_TRUE(results[5].AsBool());
  EXPECT_TRUE(results[6].AsBool());
  EXPECT_FALSE(results[7].AsBool());
  EXPECT_EQ(results[8].AsString(), "0/0");
  EXPECT_EQ(results[9].AsString(), "- ForestObjItem U:0 P:111");
}

}  // namespace
}  // namespace ground_tile_test
