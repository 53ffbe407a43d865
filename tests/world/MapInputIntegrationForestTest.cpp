// Cities moved by the scripts onto forest: the streaming manager reads the real map files, the
// ground tiles place their forest pieces from the real asset cache, and a city that a script
// moves across a tile border clears the pieces of its new site, whether the tile there is shown
// already or comes into view later.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "camera/CameraManager.h"
#include "camera/CameraMoveXY.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "ui/components/Anim_Widget.h"
#include "world/MapInputIntegrationFixture.h"
#include "world/ProceduralCity.h"
#include "world/ProceduralMgr.h"
#include "world/ProceduralTile.h"

namespace {

using engine::Vector3;
using orvessa::World;
// World positions (x, z) of forest pieces.
using Groves = std::vector<std::pair<int, int>>;

constexpr int kMapTiles = 40;
// The wooded tiles; every other tile of the map is plain.
constexpr std::pair<int, int> kWoods[] = {{6, 5}, {5, 6}, {8, 5}, {8, 6}};

std::string ForestMapText() {
  std::string text;
  for (int z = 0; z < kMapTiles; ++z) {
    for (int x = 0; x < kMapTiles; ++x) {
      bool wooded = false;
      for (const auto& [wx, wz] : kWoods) wooded = wooded || (wx == x && wz == z);
      text += wooded ? "TP_Wood,0\n" : "TP_Plain,0\n";
    }
  }
  return text;
}

std::map<std::string, std::string> ForestAssets() {
  return {
      {"MapData/DemoMap.txt", ForestMapText()},
      // A wooded tile holds two forest pieces "Grove": on its centre and 60 units on in x and z.
      {"MapData/TileDefine.td.txt", "TP_Plain|\nTP_Wood|1,Grove,0,0,0,0,1;1,Grove,60,0,60,0,1\n"},
      // Drawn over 4 units either side in x and 2 in z.
      {"Prefabs/Forest/Grove.prefab",
       R"({"format": 1, "root": {"name": "Grove", "layer": 13, "components": [{"type":
         "MeshRenderer", "fields": {"boundsMin": [-4, 0, -2], "boundsMax": [4, 3, 2]}}]}})"},
      {"Prefabs/MapTile/Lod1/TP_Plain_L1.prefab", R"({"format": 1, "root": {"name": "Plain"}})"},
      {"Prefabs/MapTile/Lod1/TP_Wood_L1.prefab", R"({"format": 1, "root": {"name": "Wood"}})"},
  };
}

// The world scene on the wooded map; the view on tile (5, 5) shows the tiles around it, the
// wooded (6, 5) and (5, 6) among them, each loaded with both its pieces. The wooded tiles (8, 5)
// and (8, 6) are out of the view's reach.
class MapInputIntegrationForestTest : public map_input_test::MapInputIntegrationFixture {
 protected:
  MapInputIntegrationForestTest() : MapInputIntegrationFixture(ForestAssets()) {
    EXPECT_TRUE(StepUntil([&] { return Loaded(6, 5) && Loaded(5, 6); }));
  }

  bool Loaded(int x, int z) const {
    const auto tile = streaming_->GetTileObjectChanged(x, z);
    return tile && !tile->IsDestroyed() && tile->IsLoaded();
  }
  // The world positions (x, z) of the pieces shown on the tile, in their order under it.
  Groves ShownGroves(int x, int z) const {
    Groves groves;
    const auto tile = streaming_->GetTileObjectChanged(x, z);
    const engine::SceneObject* terrain = tile ? tile->GetMainObject() : nullptr;
    if (!terrain) return groves;
    const engine::Transform* under = terrain->GetTransform();
    for (int i = 0; i < under->ChildCount(); ++i) {
      const engine::SceneObject* child = under->GetChild(i)->GetSceneObject();
      if (!child->IsAlive() || child->IsDestroyPending() || !child->ActiveSelf()) continue;
      if (!child->GetName().starts_with("Grove")) continue;
      const Vector3 at = child->GetTransform()->Position();
      groves.emplace_back(static_cast<int>(at.x), static_cast<int>(at.z));
    }
    return groves;
  }
  void MoveCity(const std::string& how, int64_t id, float x, float z) {
    Run("World." + how + "(" + std::to_string(id) + ", " + std::to_string(Coord(x)) + ", " +
        std::to_string(Coord(z)) + ")");
  }
};

// A city on tile (5, 5) moved onto the centre piece of a shown wooded tile: that piece goes, the
// other one stays. Behind a fade, the piece goes when the fade-in completes.
TEST_F(MapInputIntegrationForestTest, ACityMovedOntoAShownTileClearsThePieceUnderIt) {
  ASSERT_TRUE(packed_);
  struct Case {
    const char* how;
    int64_t city;
    std::pair<int, int> tile;
    bool fade;
    Groves before;
    Groves after;
  };
  const Case cases[] = {
      {"UpdateCityPos", 7, {6, 5}, false, {{1170, 990}, {1230, 1050}}, {{1230, 1050}}},
      {"UpdateCityPosWithAnim", 8, {5, 6}, true, {{990, 1170}, {1050, 1230}}, {{1050, 1230}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    const auto [tx, tz] = c.tile;
    AddCityAt(c.city, 990, 990, "city");
    ASSERT_EQ(ShownGroves(tx, tz), c.before);
    orvessa::Anim_Widget* fade = nullptr;
    if (c.fade) {
      fade = World::GetCityByID(c.city)->GetMainObject()->AddComponent<orvessa::Anim_Widget>();
    }
    const float x = static_cast<float>(tx) * 180.0f + 91.0f;
    const float z = static_cast<float>(tz) * 180.0f + 91.0f;
    MoveCity(c.how, c.city, x, z);
    if (fade) {
      EXPECT_EQ(ShownGroves(tx, tz), c.before) << "the city moves when the fade-in completes";
      // The completion the fade's animation calls.
      fade->PlayOnAnimComplete();
    }
    EXPECT_EQ(ShownGroves(tx, tz), c.after);
    StepFrames(5);
    EXPECT_EQ(ShownGroves(tx, tz), c.after) << "the piece stays cleared";
  }
}

// Cities moved onto wooded tiles that are not shown yet: when the view comes there and the tiles
// place their pieces, the piece under the own city is left out (by the tile itself) and the one
// under the other city is cleared (by the world's forest check over the cities now filed under
// that tile); the other piece of each tile stays.
TEST_F(MapInputIntegrationForestTest, CitiesMovedOntoTilesNotYetShownFindTheirSitesClear) {
  ASSERT_TRUE(packed_);
  ASSERT_FALSE(Loaded(8, 5));
  ASSERT_FALSE(Loaded(8, 6));
  AddCityAt(9, 990, 990, "own city");
  AddCityAt(10, 996, 996, "other city");
  World::SetHotCityID(9);
  MoveCity("UpdateCityPos", 9, 1531, 991);
  MoveCity("UpdateCityPos", 10, 1531, 1171);
  orvessa::CameraManager::Instance()->MoveController()->SetIdealPos({1560, 0, 1000}, false);
  ASSERT_TRUE(StepUntil([&] { return Loaded(8, 5) && Loaded(8, 6); }, 120));
  StepFrames(10);
  EXPECT_EQ(ShownGroves(8, 5), (Groves{{1590, 1050}}));
  EXPECT_EQ(ShownGroves(8, 6), (Groves{{1590, 1230}}));
}

}  // namespace
