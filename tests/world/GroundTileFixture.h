#pragma once

#include <memory>
#include <string>

#include "platform/engine/core/SceneObject.h"
#include "platform/lua/LuaState.h"
#include "resources/cache/ResourceMgrFixture.h"
#include "support/lua/GameScriptScope.h"
#include "ui/components/StateChangeBaseComp.h"
#include "world/ProceduralMgr.h"
#include "world/ProceduralTile.h"

namespace ground_tile_test {

// A state component that keeps the last state it was switched to (-1 before any), so a
// terrain's water can be read back.
class FlowStateProbe : public orvessa::StateChangeBaseComp {
  ENGINE_COMPONENT(FlowStateProbe)

 public:
  void ChangeState(int32_t state) override { shown = state; }
  int32_t shown = -1;
};

// The ground tiles over the real asset cache, the real map reader and a camera rig with the
// zoom-level manager. The map files ("DemoMap" with the define "TileDefine", the names the world
// reads by default) and every template are packed by the real packer, one bundle per file:
//   tile map, 40 × 40: every tile "TP_Plain" except
//     (5, 5) "TP_Forest", rotated 90°, its water flowing the other way
//     (6, 5) the ocean, (7, 5) an empty tile, (8, 5) a line without rotation (no tile there),
//     (9, 5) "TP_Grove"
//   tile define: TP_Forest lists 5 objects: the trees "Pine" at (10, 0, 10) and (0, 0, 40)
//     (mode 0, tagged "Tree"), the forest pieces "Grove" at (30, 0, 30) and (-60, 0, -60)
//     (mode 1, on the trees layer, drawn box ±4 in x and ±2 in z about its origin), and the
//     prop "Rock" (with tree sway) at (50, 0, 0), yaw 30, scale 2 (mode 2); the ocean lists one
//     "Rock"; TP_Grove lists the forest piece "Bare" (on the trees layer, no renderer) at the
//     tile's origin
//   extra objects: two "Rock"s on (5, 5), one on (6, 5)
//   terrain templates "Prefabs/MapTile/Lod<n>/<kind>_L<n>.prefab": TP_Plain and TP_Forest at
//     template levels 1 to 5, the ocean at 1 and 3. TP_Forest_L1 has the children "River_water"
//     and "Lake", each with a FlowStateProbe.
// The tree scale curve is 0.5 at every distance. The streaming manager lives on an inactive
// object (its own streaming stays off) and holds the two empty-tile templates "EmptyNear" and
// "EmptyFar". Tiles are made by the test.
class GroundTileFixture : public cache_test::ResourceMgrFixture {
 protected:
  static constexpr int kTreesLayer = 13;

  GroundTileFixture();
  ~GroundTileFixture() override;

  // Zooms to `level` (0 to 5) and lets the zoom-level manager take it.
  void ZoomTo(int level);
  // A created tile of the streaming manager at (x, z).
  std::shared_ptr<orvessa::ProceduralTile> MakeTile(int x, int z);
  // Steps frames until nothing more arrives (at most 30).
  void Settle();
  // The names (without "(Clone)") of the objects placed under the tile's terrain, sorted and
  // joined by ','.
  static std::string ObjectsUnder(const orvessa::ProceduralTile& tile);
  static int Count(const orvessa::ProceduralTile& tile, const std::string& name);

  lua::LuaState lua_;
  testing_support::GameScriptScope scripts_{lua_};
  orvessa::ProceduralMgr* mgr_ = nullptr;
  bool packed_ = false;
};

}  // namespace ground_tile_test
