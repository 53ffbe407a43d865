#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "camera/SceneManager.h"
#include "camera/SceneObjectDragger.h"
#include "core/lua/LuaModule.h"
#include "marches/TroopsMgr.h"
#include "platform/engine/camera/Camera.h"
#include "platform/engine/math/Vector3.h"
#include "platform/lua/Value.h"
#include "resources/cache/ResourceMgrFixture.h"
#include "support/ScopedSettings.h"
#include "world/ProceduralMgr.h"
#include "world/World.h"
#include "world/WorldTestScene.h"

namespace map_input_test {

// The world scene the way a game plays it with a finger: the shared Lua host (its state is the
// one the world, the toolkit and every script use), the real asset cache over packed templates,
// the world's class-wide state kept by WorldTestScene, and the world scene:
//   the camera rig "SceneManager" (the main camera "Main" looking down at 60 degrees at its
//   pivot, field of view 25) carrying the scene input dispatcher with the gesture library, its
//   recognizers, the
//   screen ray caster on the main camera and the finger detectors, the open map
//   "FullMapCollider" (a ground plane at height 0) as its map collider, and the scene script
//   "Behaviour/SceneLuaMgr" of the game: a tapped object goes to World.OnTapCollider, a tap on
//   the open map picks the element under it with World.GetElementByTouch (radius 6); it notes
//   "down <id>/<kind>" for "OnFingerDown", "nothing" for "OnFingerDownNothing" and "up" for
//   "OnFingerUp", which then runs the global `onFingerUp` when a test set one;
//   the "World" object with the sight and streaming managers; the scene object dragger on
//   "Dragger".
// Templates: the city root (its collider "Collider" 4 x 2 x 4 on the ground, which the city
// tags), the city model "Hero", the element model "ElemModel" (a tall body box standing from
// height 2 to 6, which the element tags), the tip circle "Ring" (drawn at unit size, as the world
// scales a circle by its diameter; at a city's 12 units: its own tag, a flat pick box 4 x 4 on
// the ground, a trigger sphere of radius 1.5 at height 4 as the probe's collider, a rigid body
// and the probe) and the other objects' tip "Dot".
// The march templates: the root "MapMarch" (a box collider 2 x 2 x 2 standing on the ground, the
// mover, the node helper over "Units" and "Name") and the unit "MapUnit"; AddMarchManager puts
// the march manager of player "p1" on "Marches" and gives the scripts `marchAt(id, x, z,
// changes)`, the creation table of a foreign march of one soldier kind at map coordinates (x, z)
// (keys changed by `changes`, NONE removes one), whose script table is `march`.
// Layer 13 is the trees layer, which the tiles' forest pieces are on (kTreesLayer). The map
// files "DemoMap" and "TileDefine", which the streaming manager reads when it starts, and the
// tiles' templates are a derived fixture's (`moreAssets`); without them the tiles stay bare.
// Script helpers: `Tappable(name)` (a script table noting "OnTap <name>" in `tapped` and its
// name in `refreshed` on "Refresh"), `scene` (what the scene script noted, in order). The view
// stands on ground tile (5, 5) (world 990, 990) at zoom level 0, sight distance 40, with
// unlocked streaming; only objects within about 20 units of the view centre come into sight.
class MapInputIntegrationFixture : public cache_test::ResourceMgrFixture {
 protected:
  // Asset paths and texts that a derived fixture packs beside the fixture's own templates.
  using AssetFiles = std::map<std::string, std::string>;
  static constexpr int kTreesLayer = 13;

  explicit MapInputIntegrationFixture(const AssetFiles& moreAssets = {});
  ~MapInputIntegrationFixture() override;

  static orvessa::LuaModule& Host() { return *orvessa::LuaModule::Instance(); }
  // Runs a chunk in the host's state; a Lua error fails the test.
  std::vector<lua::Value> Run(const std::string& chunk);
  // The global list `name` since the last take, emptied.
  std::vector<std::string> Take(const std::string& name);

  // Map coordinates of a world position along one axis.
  static int Coord(float world) { return static_cast<int>(world * 1000.0f / 6.0f); }
  // An element with the element model, or a city with the city model, at world (x, z), whose
  // script table is Tappable(<name>); steps until its scene object stands.
  void AddElementAt(int64_t id, float x, float z, const std::string& name,
                    const std::string& extra = "");
  void AddCityAt(int64_t id, float x, float z, const std::string& name);

  // Where a world point shows on the screen, as input-script arguments "x y".
  std::string At(const engine::Vector3& world) const;
  // A finger down and up at the point (a tap), and a slow drag from one point to another in
  // `moves` steps (slow enough not to end as a swipe).
  void TapAt(const engine::Vector3& world);
  void DragFromTo(const engine::Vector3& from, const engine::Vector3& to, int moves = 20);

  // The march manager described above, enabled after the dispatcher exists, so that it hears
  // the finger actions and gestures.
  orvessa::TroopsMgr* AddMarchManager();
  // Runs `TroopsMgr.CreateTroops(marchAt(id, x, z, changes), march)` with world (x, z) and
  // steps until the march is ready; the march, or none (and a failure).
  std::shared_ptr<orvessa::TroopsItem> AddMarchAt(int64_t id, float x, float z,
                                                  const std::string& changes = "{}");

  static engine::Camera* MainCamera();
  // Steps frames until `done` holds, at most `frames`; whether it held.
  bool StepUntil(const std::function<bool()>& done, int frames = 60);

  orvessa::World* world_ = nullptr;
  orvessa::ProceduralMgr* streaming_ = nullptr;
  orvessa::SceneManager* dispatcher_ = nullptr;
  orvessa::SceneObjectDragger* dragger_ = nullptr;
  orvessa::TroopsMgr* marches_ = nullptr;
  bool packed_ = false;

 private:
  testing_support::ScopedValue<bool> cacheMode_{orvessa::LuaModule::CacheMode, true};
  std::optional<world_test_support::WorldTestScene> scene_;
};

}  // namespace map_input_test
