/*
 * Builds a playable world scene for tests and drives it by Lua chunks and scripted touches. The
 * constructor writes templates and scripts to disk, packs them into bundles, resets the shared Lua
 * state, then sets up the camera rig, the world and its streaming. The add methods run Lua
 * creation calls and step frames until the objects stand, so tests start from loaded models. The
 * touch helpers project world points to screen positions and play them as input lines. Class-wide
 * state such as layers, configs, tiles and the cache outlives a fixture, so the destructor puts it
 * back.
 */
#include "world/MapInputIntegrationFixture.h"

#include <gtest/gtest.h>

#include "camera/CameraManager.h"
#include "camera/CameraMoveXY.h"
#include "camera/CameraRigScene.h"
#include "camera/SightManager.h"
#include "core/entry/EngineConfigs.h"
#include "core/lua/KEGUITools.h"
#include "core/lua/LuaBehaviour.h"
#include "core/settings/LayerUtil.h"
#include "marches/MarchSceneLayout.h"
#include "marches/TroopsItem.h"
#include "platform/engine/assets/Resources.h"
#include "platform/engine/core/LayerMask.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/gestures/ScreenRaycaster.h"
#include "support/lua/LuaTestHelpers.h"
#include "world/ProceduralCity.h"
#include "world/ProceduralTile.h"
#include "world/mapdata/MapDataMgr.h"
#include "world/objects/ProceduralElememt.h"

namespace map_input_test {

namespace {

// The text starts with a comma, so it can only follow an earlier entry of a JSON list.
// "prefabs/dot.prefab" gives a bundle of that name holding that single file. The path goes in
// unescaped and must hold no quotes or backslashes.
std::string MapInputBundle(const std::string& asset) {
  return R"(, {"name": ")" + asset + R"(", "files": [")" + asset + R"("]})";
}

// The game's scene script: taps on objects go to the world, taps on the open map pick the
// element under the finger.
constexpr const char* kMarchRoot = "prefabs/troop/maproot.prefab";
// Both march paths serve twice, for packing the templates and as the manager's prefab paths in
// AddMarchManager, which keeps the two sides in step.
constexpr const char* kMarchUnit = "prefabs/troop/mapunit.prefab";
// The server clock the marches walk by; start times are given relative to it.
constexpr int64_t kServerNow = 1'700'000'000'000;

// The handlers look up the globals scene and onFingerUp when they are called, so the constructor
// can create the list later and a test can set the hook at any time. A tap without an object is
// noted as "tap nil" and still passed on to the world.
constexpr const char* kSceneScript = R"(
  local SceneLuaMgr = {}
  function SceneLuaMgr.OnTap(self, obj)
    scene[#scene + 1] = "tap " .. (obj and obj.Name or "nil")
    World.OnTapCollider(obj)
  end
  function SceneLuaMgr.OnTapMapCollider(self, p)
    local picked = World.GetElementByTouch(p, 6)
    scene[#scene + 1] = "map " .. (picked and picked.name or "nothing")
  end
  function SceneLuaMgr.OnFingerDown(self, id, kind, p)
    scene[#scene + 1] = "down " .. id .. "/" .. kind
  end
  function SceneLuaMgr.OnFingerDownNothing(self) scene[#scene + 1] = "nothing" end
  function SceneLuaMgr.OnFingerUp(self)
    scene[#scene + 1] = "up"
    if onFingerUp then onFingerUp() end
  end
  return SceneLuaMgr
)";

}  // namespace

// The order matters: files are written before they are packed, and the Lua state is reset before
// the globals and the scene that depend on it are made. Derived fixtures must hand over their
// assets here, because packing happens once, before their own constructor body runs.
MapInputIntegrationFixture::MapInputIntegrationFixture(const AssetFiles& moreAssets) {
  // Scripts are files of the script folder "Lua" of the streaming copy.
  engine::Resources::SetFolder((Folder() / "data" / "Resources").string());
  WriteFile(Folder() / "data" / "Resources" / "AppConfigs.txt", "[Larkspan.Lua]\nLuaPath=Lua\n");
  orvessa::EngineConfigs::PreloadConfigs(true);
  WriteFile(Streaming() / "Lua" / ("Behaviour/SceneLuaMgr.lua" + BundleExt()), kSceneScript);

  WriteFile(CacheSource() / "prefabs/template/cityroot.prefab",
            R"({"format": 1, "root": {"name": "CityRoot", "children": [
                {"name": "Center"}, {"name": "Builds"},
                {"name": "Collider", "components": [{"type": "BoxCollider",
                  "fields": {"center": [0, 1, 0], "size": [4, 2, 4]}}]}]}})");
  WriteFile(CacheSource() / "prefabs/hero.prefab",
            R"({"format": 1, "root": {"name": "Hero", "children": [{"name": "Body"}]}})");
  WriteFile(CacheSource() / "prefabs/elemmodel.prefab",
            R"({"format": 1, "root": {"name": "ElemModel", "children": [
                {"name": "Body", "components": [{"type": "BoxCollider",
                  "fields": {"center": [0, 4, 0], "size": [2, 4, 2]}}]}]}})");
  // Drawn at unit size: the world scales a tip circle by its diameter (12 for a city).
  WriteFile(CacheSource() / "prefabs/ring.prefab",
            R"({"format": 1, "root": {"name": "Ring", "components": [
                {"type": "ElementTag"},
                {"type": "BoxCollider", "fields": {"center": [0, 0.02, 0],
                  "size": [0.3333, 0.04, 0.3333]}},
                {"type": "SphereCollider", "fields": {"isTrigger": true,
                  "center": [0, 0.3333, 0], "radius": 0.125}},
                {"type": "Rigidbody", "fields": {"isKinematic": true}},
                {"type": "ColliderPlusTest",
                  "fields": {"_collider": {"ref": "", "component": "SphereCollider"}}}]}})");
  WriteFile(CacheSource() / "prefabs/dot.prefab", R"({"format": 1, "root": {"name": "Dot"}})");
  // The root is stored inactive, as is its "Name" child. The helper's references find "Units" and
  // "Name" by child name, so a rename has to change both places.
  WriteFile(CacheSource() / kMarchRoot, R"({"format": 1, "root": {"name": "MapMarch",
      "active": false, "components": [
        {"type": "BoxCollider", "fields": {"center": [0, 1, 0], "size": [2, 2, 2]}},
        {"type": "MapBiologyOperation"},
        {"type": "MapBiologyNodeHelper", "fields": {"nodeChild": {"ref": "Units"},
          "nodeText": {"ref": "Name"}}}],
      "children": [{"name": "Units"}, {"name": "Name", "active": false}, {"name": "Tail"}]}})");
  WriteFile(CacheSource() / kMarchUnit, R"({"format": 1, "root": {"name": "MapUnit",
      "children": [{"name": "Sprite", "components": [{"type": "ColorReplaceHelper"}]}]}})");
  std::string bundles;
  for (const char* asset :
       {"prefabs/template/cityroot.prefab", "prefabs/hero.prefab", "prefabs/elemmodel.prefab",
        "prefabs/ring.prefab", "prefabs/dot.prefab", kMarchRoot, kMarchUnit}) {
    bundles += MapInputBundle(asset);
  }
  // Each extra asset gets a bundle of its own, named by its path. A path equal to one of the
  // templates above would be listed twice.
  for (const auto& [path, text] : moreAssets) {
    WriteFile(CacheSource() / path, text);
    bundles += MapInputBundle(path);
  }
  // The result is kept instead of asserted, since a gtest ASSERT cannot be used in a constructor;
  // tests begin by checking packed_.
  packed_ = PackCacheBundles(true, bundles);

  // Forest pieces are the tile objects on the trees layer.
  engine::LayerMask::SetLayerName(kTreesLayer, "Trees");
  orvessa::LayerUtil::Init();
  Host().ClearAllCache();
  lua::LuaState& state = LuaStateOf(Host());
  state.Reset();
  // Held in an optional so that it is built here, on the state just reset, and not during member
  // initialisation.
  scene_.emplace(state);
  Run(R"(
    function printd(m) end
    scene = {}
    tapped = {}
    refreshed = {}
    function Tappable(name)
      return {name = name,
              OnTap = function(self) tapped[#tapped + 1] = "OnTap " .. self.name end,
              Refresh = function(self) refreshed[#refreshed + 1] = self.name end}
    end
  )");
  // The world scene of WorldTestScene, with the dispatcher on the camera rig: its main camera
  // and map collider are fields of the rig's template.
  Player().Inputs().SetTouchSupported(true);
  // The references name children of this same template, such as "Main" and "FullMapCollider". The
  // zoom limits of 0 to 100000 leave room for the distance of 40 set below.
  engine::SceneObject* host = camera_test::InstantiateText("SceneManager", R"({"format": 1,
    "root": {"name": "SceneManager", "components": [
      {"type": "CameraManager", "fields": {"_mainCamera": {"ref": "Main", "component": "Camera"}}},
      {"type": "GestureLibrary"}, {"type": "TapRecognizer"}, {"type": "DragRecognizer"},
      {"type": "PinchRecognizer"}, {"type": "SwipeRecognizer"},
      {"type": "ScreenRaycaster"},
      {"type": "FingerDownDetector"}, {"type": "FingerUpDetector"},
      {"type": "SceneManager", "fields": {"mapCollider": {"ref": "FullMapCollider"},
        "cameraMain": {"ref": "Main", "component": "Camera"},
        "cameraMove": {"ref": "Main", "component": "CameraMoveXY"}, "noTapAfterSwipe": false}}],
    "children": [
      {"name": "Pivot"},
      {"name": "Main", "tag": "MainCamera", "transform": {"rotation": {"euler": [60, 0, 0]}},
       "components": [
        {"type": "Camera", "fields": {"fieldOfView": 25}},
        {"type": "CameraMoveXY", "fields": {"_lookAt": {"ref": "Pivot"}}},
        {"type": "CameraZoom", "fields": {"_enableSmooth": false, "_minZoomAmount": 0,
          "_maxZoomAmount": 100000, "_minImmZoomAmount": 0, "_maxImmZoomAmount": 100000}}]},
      {"name": "FullMapCollider",
       "components": [{"type": "PlaneCollider", "fields": {"size": [100000, 100000]}}]}]}})");
  host->SetName("SceneManager");
  // MainCamera() answers through the CameraManager, so the rig has to be instantiated first.
  host->GetComponent<engine::gestures::ScreenRaycaster>()->SetCamera(MainCamera());
  dispatcher_ = host->GetComponent<orvessa::SceneManager>();
  engine::SceneObject* worldObject = engine::SceneObject::Create("World");
  worldObject->AddComponent<orvessa::SightManager>();
  streaming_ = worldObject->AddComponent<orvessa::ProceduralMgr>();
  world_ = orvessa::World::Instance();
  orvessa::LuaBehaviour::Create(host, "Behaviour/SceneLuaMgr");
  // The dispatcher came with the template, before the script behaviour was put on its object, so
  // it is told to update afterwards.
  dispatcher_->UpdateLuaBehaviour();
  dragger_ = engine::SceneObject::Create("Dragger")->AddComponent<orvessa::SceneObjectDragger>();

  Step();
  orvessa::CameraManager::ChangeCameraDistance(40.0f);
  orvessa::World::SetConfig(
      Run("return {CameraRange = {-100000, 100000, -100000, 100000}}").at(0).AsTable());
  StepFrames(60);
  // Ground tiles are 180 units wide, so tile 5 spans 900 to 1080 and its centre is 5 * 180 + 90 =
  // 990.
  orvessa::CameraManager::Instance()->MoveController()->SetIdealPos({990.0f, 0.0f, 990.0f}, false);
  StepFrames(2);
  // Switched on last, when the camera already stands at its place, so that view updates start from
  // the final view.
  streaming_->EnableViewUpdate(true);
  Step();
}

// Members are destroyed after this body, so the scene is reset by hand first; otherwise it would
// outlive the static state cleared below.
MapInputIntegrationFixture::~MapInputIntegrationFixture() {
  scene_.reset();
  orvessa::MapDataMgr::ResetStatics();
  orvessa::ProceduralTile::ResetStatics();
  engine::LayerMask::Reset();
  orvessa::LayerUtil::Init();
  Host().ClearAllCache();
  engine::Resources::SetFolder("");
  orvessa::EngineConfigs::PreloadConfigs(true);
}

std::vector<lua::Value> MapInputIntegrationFixture::Run(const std::string& chunk) {
  return testing_support::RunChunk(LuaStateOf(Host()), chunk);
}

std::vector<std::string> MapInputIntegrationFixture::Take(const std::string& name) {
  return testing_support::TakeList(LuaStateOf(Host()), name);
}

// Map y is world z. Coord cuts off fractions: 990 becomes 165000, while 1531 becomes 255166, which
// stands for 1530.996. The extra text is pasted in as further Lua table fields without a leading
// comma, and the name must hold no single quote.
void MapInputIntegrationFixture::AddElementAt(int64_t id, float x, float z, const std::string& name,
                                              const std::string& extra) {
  Run("World.AddElement(" + std::to_string(id) + ", {info = {x = " + std::to_string(Coord(x)) +
      ", y = " + std::to_string(Coord(z)) + "}, model = 'ElemModel'" +
      (extra.empty() ? "" : ", " + extra) + "}, Tappable('" + name + "'))");
  // Looked up once, before any stepping, so the id must be registered by the time AddElement
  // returns. A missing element lets the frames run out and fails with the name.
  const auto element = orvessa::World::GetMonster(id);
  EXPECT_TRUE(StepUntil([&] { return element && element->GetMainObject(); })) << name;
}

void MapInputIntegrationFixture::AddCityAt(int64_t id, float x, float z, const std::string& name) {
  Run("World.AddCity(" + std::to_string(id) + ", {info = {x = " + std::to_string(Coord(x)) +
      ", y = " + std::to_string(Coord(z)) + "}, model = 'Hero'}, Tappable('" + name + "'))");
  const auto city = orvessa::World::GetCityByID(id);
  EXPECT_TRUE(StepUntil([&] { return city && city->GetMainObject(); })) << name;
}

// Must run before AddMarchAt, which needs both the manager and the Lua function marchAt. The clock
// is set first, and the manager's fields are filled in before the Step at the end.
orvessa::TroopsMgr* MapInputIntegrationFixture::AddMarchManager() {
  orvessa::KEGUITools::SetServerTime(kServerNow);
  engine::SceneObject* root = march_scene_test::MakeMarchSceneLayout().root;
  marches_ = root->AddComponent<orvessa::TroopsMgr>();
  marches_->PID = "p1";
  marches_->troopsRootPrefabPath = kMarchRoot;
  marches_->troopsUnitCommon = kMarchUnit;
  // Changes replace whole top-level keys, so a changed info table must bring all its fields. NONE
  // is a marker table compared by identity: a Lua table cannot store nil, so the pairs loop would
  // never see a key given as nil.
  Run("now = " + std::to_string(kServerNow) + R"(
    TroopsMgr.SetSoldierType({{soldierId = 11, soldierType = 1}})
    NONE = {}
    march = {}
    function marchAt(id, x, y, changes)
      local t = {info = {id = id, status = 4, pid = "p2", name = "m" .. id, lvl = 1, x = x, y = y},
                 unitType = 0, totalSoldierNum = 100, renderState = true, speed = 100,
                 heroId = 1001, arms = {{key = 11, value = 100, profession = 1, grade = 1}}}
      for key, value in pairs(changes or {}) do
        if value == NONE then t[key] = nil else t[key] = value end
      end
      return t
    end
  )");
  Step();
  return marches_;
}

std::shared_ptr<orvessa::TroopsItem> MapInputIntegrationFixture::AddMarchAt(
    int64_t id, float x, float z, const std::string& changes) {
  Run("TroopsMgr.CreateTroops(marchAt(" + std::to_string(id) + ", " + std::to_string(Coord(x)) +
      ", " + std::to_string(Coord(z)) + ", " + changes + "), march)");
  // Without a manager this is null too, which ends in a recorded failure and a null return. A
  // march that exists but never gets ready is still returned, with the failure noted.
  std::shared_ptr<orvessa::TroopsItem> created = marches_ ? marches_->GetTroops(id) : nullptr;
  EXPECT_NE(created, nullptr) << id;
  if (!created) return nullptr;
  EXPECT_TRUE(StepUntil([&] { return created->ReadyState(); })) << id;
  return created;
}

engine::Camera* MapInputIntegrationFixture::MainCamera() {
  return orvessa::CameraManager::GetMainCamera();
}

std::string MapInputIntegrationFixture::At(const engine::Vector3& world) const {
  const engine::Vector3 screen = MainCamera()->WorldToScreenPoint(world);
  return std::to_string(screen.x) + " " + std::to_string(screen.y);
}

void MapInputIntegrationFixture::TapAt(const engine::Vector3& world) {
  PlayInput({{0, "touch-began 0 " + At(world)}, {1, "touch-ended 0 " + At(world)}});
}

// All points are projected before the input plays, so the track stays fixed on the screen even if
// the camera moves meanwhile. With 4 moves the finger lands at frame 0, moves at t = 0.25, 0.5,
// 0.75 and 1 in frames 1 to 4, and lifts at the target in frame 5. With 0 moves it lifts at the
// target in frame 1.
void MapInputIntegrationFixture::DragFromTo(const engine::Vector3& from, const engine::Vector3& to,
                                            int moves) {
  std::vector<std::pair<int, std::string>> lines = {{0, "touch-began 0 " + At(from)}};
  for (int i = 1; i <= moves; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(moves);
    lines.emplace_back(i, "touch-moved 0 " + At(from + (to - from) * t));
  }
  lines.emplace_back(moves + 1, "touch-ended 0 " + At(to));
  PlayInput(lines);
}

// The condition is checked before each step, so one that already holds costs no frame. It is
// evaluated once more for the result, so it must give the same answer when asked twice: 10 failing
// frames mean 11 checks.
bool MapInputIntegrationFixture::StepUntil(const std::function<bool()>& done, int frames) {
  for (int i = 0; i < frames && !done(); ++i) Step();
  return done();
}

}  // namespace map_input_test
