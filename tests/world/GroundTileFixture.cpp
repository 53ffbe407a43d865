/*
 * Sets up a 40 by 40 tile map for ground tile tests: the constructor resets the world statics,
 * writes and packs map files and templates, builds the camera rig and an inactive streaming
 * manager, then loads the map and zooms to level 0. Tests pick a level with ZoomTo, create tiles
 * with MakeTile, run Settle and inspect what stands under the terrain with ObjectsUnder and Count.
 * Much of the state is static, so the destructor resets it again for the next test.
 */
#include "world/GroundTileFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "camera/CameraManager.h"
#include "camera/CameraMoveXY.h"
#include "camera/SightManager.h"
#include "camera/ToolkitCameraScene.h"
#include "camera/ZoomCurveDefine.h"
#include "core/lua/KEGUITools.h"
#include "core/settings/LayerUtil.h"
#include "marches/TroopsMgr.h"
#include "platform/engine/core/LayerMask.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/core/TypeRegistry.h"
#include "platform/engine/serial/Instantiate.h"
#include "platform/engine/serial/TemplateFormat.h"
#include "support/lua/LuaTestHelpers.h"
#include "world/ProceduralMgr.h"
#include "world/World.h"
#include "world/mapdata/MapDataMgr.h"

namespace ground_tile_test {

// The function-local static gives one TypeInfo for the whole run, so its address stays the same
// however often a fixture registers it.
const engine::TypeInfo& FlowStateProbe::StaticType() {
  static const engine::TypeInfo type("FlowStateProbe", &StateChangeBaseComp::StaticType(),
                                     [] { return std::make_unique<FlowStateProbe>(); });
  return type;
}

namespace {

std::string TileMapText() {
  std::string text;
  for (int z = 0; z < 40; ++z) {
    for (int x = 0; x < 40; ++x) {
      if (z == 5 && x == 5) {
        text += "TP_Forest,90,1\n";
      } else if (z == 5 && x == 6) {
        text += "TP_BlockOcean,0\n";
      } else if (z == 5 && x == 7) {
        text += "TP_BlockEmpty,0\n";
      } else if (z == 5 && x == 9) {
        text += "TP_Grove,0\n";
      } else if (z == 5 && x == 8) {
        // Leaves out the rotation field on purpose, which makes this the line that yields no tile.
        text += "TP_Plain\n";
      } else {
        text += "TP_Plain,0\n";
      }
    }
  }
  return text;
}

// The children text goes as it is between the array brackets, so it must be comma-separated JSON
// objects; empty text gives an empty array.
std::string Terrain(const std::string& name, const std::string& children = "") {
  return R"({"format": 1, "root": {"name": ")" + name + R"(", "children": [)" + children + "]}}";
}

// Runs at both ends of a fixture's life, so a test neither inherits world state nor leaves its own
// behind.
void ResetWorld() {
  orvessa::World::SetTileCountX(40);
  orvessa::World::SetTileCountY(40);
  orvessa::World::SetServerCount(1);
  orvessa::World::SetHotCityID(0);
  orvessa::MapDataMgr::ResetStatics();
  orvessa::ProceduralTile::ResetStatics();
  engine::LayerMask::Reset();
  orvessa::LayerUtil::Init();
}

}  // namespace

GroundTileFixture::GroundTileFixture() {
  ResetWorld();
  // ResetWorld has just cleared the layer names and run LayerUtil::Init, so the name is set now
  // and Init is run again to follow it.
  engine::LayerMask::SetLayerName(kTreesLayer, "Trees");
  orvessa::LayerUtil::Init();
  // The type must be known before TP_Forest_L1 is loaded, because that template names
  // FlowStateProbe as a component.
  engine::TypeRegistry::Add(FlowStateProbe::StaticType());

  // In the extra objects, key 505 is tile (5, 5) and 506 is tile (6, 5). An object in the tile
  // define reads mode, name, x, y, z, yaw, scale: "2,Rock,50,0,0,30,2" is a mode 2 Rock at (50, 0,
  // 0), turned 30 degrees at double size.
  std::map<std::string, std::string> files{
      {"MapData/DemoMap.txt", TileMapText()},
      {"MapData/DemoMap_ext.txt", "505;2,Rock,1,0,1,0;2,Rock,2,0,2,0\n506;2,Rock,5,0,5,0\n"},
      {"MapData/TileDefine.td.txt",
       "TP_Plain|\n"
       "TP_Forest|0,Pine,10,0,10,0,1;1,Grove,30,0,30,0,1;1,Grove,-60,0,-60,0,1;"
       "2,Rock,50,0,0,30,2;0,Pine,0,0,40,0,1\n"
       "TP_BlockOcean|2,Rock,0,0,0,0,1\n"
       "TP_Grove|1,Bare,0,0,0,0,1\n"},
      {"Prefabs/Trees/Pine.prefab", R"({"format": 1, "root": {"name": "Pine", "tag": "Tree"}})"},
      {"Prefabs/Forest/Grove.prefab",
       R"({"format": 1, "root": {"name": "Grove", "layer": 13, "components": [{"type":
         "MeshRenderer", "fields": {"boundsMin": [-4, 0, -2], "boundsMax": [4, 3, 2]}}]}})"},
      {"Prefabs/Forest/Bare.prefab", R"({"format": 1, "root": {"name": "Bare", "layer": 13}})"},
      {"Prefabs/Rock.prefab", R"({"format": 1, "root": {"name": "Rock",
         "components": [{"type": "SpinTreeHelper"}]}})"},
      {"Prefabs/MapTile/Lod1/TP_BlockOcean_L1.prefab", Terrain("Ocean1")},
      {"Prefabs/MapTile/Lod3/TP_BlockOcean_L3.prefab", Terrain("Ocean3")},
  };
  for (int level = 1; level <= 5; ++level) {
    const std::string n = std::to_string(level);
    files["Prefabs/MapTile/Lod" + n + "/TP_Plain_L" + n + ".prefab"] = Terrain("Plain" + n);
    files["Prefabs/MapTile/Lod" + n + "/TP_Grove_L" + n + ".prefab"] = Terrain("Grove" + n);
    // Only level 1 gets the water children, so tests of the flow state need a tile shown with that
    // template.
    files["Prefabs/MapTile/Lod" + n + "/TP_Forest_L" + n + ".prefab"] =
        Terrain("Forest" + n, level == 1 ? R"({"name": "River_water", "components":
            [{"type": "FlowStateProbe"}]}, {"name": "Lake", "components":
            [{"type": "FlowStateProbe"}]})"
                                         : "");
  }
  std::string bundles;
  for (const auto& [path, content] : files) {
    WriteFile(CacheSource() / path, content);
    bundles += R"(, {"name": ")" + path + R"(", "files": [")" + path + R"("]})";
  }
  packed_ = PackCacheBundles(true, bundles);
  // Fatal gtest assertions cannot be used in a constructor, so a failed pack is recorded and the
  // setup goes on.
  EXPECT_TRUE(packed_);

  testing_support::RunChunk(lua_, "function printd() end");

  toolkit_camera_test::MakePivotRig();
  engine::SceneObject* scene = engine::SceneObject::Create("World");
  scene->AddComponent<orvessa::SightManager>();
  scene->AddComponent<orvessa::ZoomCurveDefine>();
  orvessa::SightManager::GetLodDefine(0);
  Step();
  // Both keys hold 0.5, so the curve is flat and the expected tree scale does not depend on the
  // zoom.
  testing_support::RunChunk(lua_, "KEGUITools.SetCurveDefine(8, {{0, 0.5}, {100000, 0.5}})");
  orvessa::World::SetConfig(
      testing_support::RunChunk(lua_,
                                "return {CameraRange = {-100000, 100000, -100000, 100000}}")[0]
          .AsTable());
  orvessa::CameraManager::Instance()->MoveController()->SetIdealPos({990.0f, 0.0f, 990.0f}, false);

  // The world scene's streaming manager with its two empty-tile templates, left inactive so
  // that it streams nothing by itself.
  engine::SceneObject* streaming = engine::TemplateFormat::Load("streaming", R"({"format": 1,
      "root": {"name": "Streaming", "active": false, "components": [{"type": "ProceduralMgr",
        "fields": {"_prefabTileLod12": {"ref": "EmptyNear"},
                   "_prefabTileLod34": {"ref": "EmptyFar"}}}],
      "children": [{"name": "EmptyNear"}, {"name": "EmptyFar"}]}})",
                                                                {});
  EXPECT_NE(streaming, nullptr);
  if (streaming) {
    // The loaded object is only the template; mgr_ points into the instantiated copy. If loading
    // failed, mgr_ stays null.
    streaming = engine::Instantiate(streaming);
    mgr_ = streaming->GetComponent<orvessa::ProceduralMgr>();
  }

  orvessa::MapDataMgr::Instance()->LoadMapData("DemoMap");
  orvessa::MapDataMgr::Instance()->LoadTileDefine("TileDefine");
  ZoomTo(0);
}

GroundTileFixture::~GroundTileFixture() {
  orvessa::SightManager::ResetStatics();
  orvessa::ZoomCurveDefine::ResetStatics();
  orvessa::TroopsMgr::ResetStatics();
  ResetWorld();
}

// The level indexes the table directly and must be 0 to 5; level 2 sets distance 200. The
// assertion checks that the distance really lands in that level, but a failure leaves only this
// function, not the calling test.
void GroundTileFixture::ZoomTo(int level) {
  static constexpr float kDistances[] = {40.0f, 100.0f, 200.0f, 600.0f, 1500.0f, 3500.0f};
  orvessa::CameraManager::ChangeCameraDistance(kDistances[level]);
  StepFrames(3);
  ASSERT_EQ(orvessa::SightManager::Instance()->CurrentLod(), level);
}

std::shared_ptr<orvessa::ProceduralTile> GroundTileFixture::MakeTile(int x, int z) {
  auto tile = std::make_shared<orvessa::ProceduralTile>(mgr_, x, z);
  tile->Create();
  return tile;
}

// Runs all 30 frames each time, even when everything has arrived earlier.
void GroundTileFixture::Settle() {
  StepFrames(30);
}

// Looks at direct children only and skips those waiting to be destroyed. Duplicates stay in the
// list: children "Rock(Clone)", "Lake", "Pine(Clone)" and "Rock(Clone)" give "Pine,Rock,Rock". A
// tile without a main object gives the same empty string as a bare terrain.
std::string GroundTileFixture::ObjectsUnder(const orvessa::ProceduralTile& tile) {
  std::vector<std::string> names;
  const engine::SceneObject* main = tile.GetMainObject();
  if (!main) return {};
  const engine::Transform* transform = main->GetTransform();
  for (int i = 0; i < transform->ChildCount(); ++i) {
    const engine::SceneObject* child = transform->GetChild(i)->GetSceneObject();
    if (!child->IsAlive() || child->IsDestroyPending()) continue;
    std::string name = child->GetName();
    if (name == "River_water" || name == "Lake") continue;  // the terrain's own parts
    if (const size_t clone = name.find("(Clone)"); clone != std::string::npos) name.resize(clone);
    names.push_back(name);
  }
  std::sort(names.begin(), names.end());
  std::string joined;
  for (const std::string& name : names) joined += (joined.empty() ? "" : ",") + name;
  return joined;
}

// Matches by prefix, so "Pine" counts "Pine(Clone)" but would also count a longer name that starts
// the same. Unlike ObjectsUnder, it does not leave out the terrain's water children.
int GroundTileFixture::Count(const orvessa::ProceduralTile& tile, const std::string& name) {
  int count = 0;
  const engine::SceneObject* main = tile.GetMainObject();
  if (!main) return 0;
  const engine::Transform* transform = main->GetTransform();
  for (int i = 0; i < transform->ChildCount(); ++i) {
    const engine::SceneObject* child = transform->GetChild(i)->GetSceneObject();
    if (child->IsAlive() && !child->IsDestroyPending() && child->GetName().starts_with(name)) {
      ++count;
    }
  }
  return count;
}

}  // namespace ground_tile_test
