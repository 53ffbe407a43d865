/*
 * Sets up a small world from packed templates and lets tests drive it through Lua as the game's
 * scripts would. The constructor packs the templates, builds the scene, defines recording scripts
 * and places the camera, in that order. The helpers then run Lua chunks that reach the building
 * manager, and step frames until the asynchronous loading has delivered its objects. Results come
 * back in two ways: as text in the Lua lists `calls` and `events`, and as the C++ cities and
 * building entities themselves. The scene works on the fixture's Lua state, so it is taken down
 * while that state still exists.
 */
#include "world/CityBuildingsFixture.h"

#include <gtest/gtest.h>

#include "camera/CameraManager.h"
#include "camera/CameraMoveXY.h"
#include "support/lua/LuaTestHelpers.h"
#include "world/BuildsGroup.h"
#include "world/World.h"

namespace city_buildings_test {

namespace {

// Each asset gets a bundle of its own, named after its path. The text starts with a comma because
// the entries are joined and added to a bundle list that already has one.
std::string CityBuildingsBundle(const std::string& asset) {
  return R"(, {"name": ")" + asset + R"(", "files": [")" + asset + R"("]})";
}

// A template with only a root of that name.
std::string PlainTemplate(const std::string& name) {
  return R"({"format": 1, "root": {"name": ")" + name + R"("}})";
}

}  // namespace

CityBuildingsFixture::CityBuildingsFixture() {
  // The paths are lower case although scripts ask for 'House' or 'Build/Scaffold'. The root of
  // House is stored inactive and that of Tower active, so placing a building has to show it in
  // either case.
  const std::vector<std::pair<std::string, std::string>> templates = {
      {"prefabs/template/cityroot.prefab", R"({"format": 1, "root": {
          "name": "CityRoot", "children": [
            {"name": "Center", "components": [{"type": "TileCollideManager"}]},
            {"name": "Builds", "active": false, "components": [{"type": "TileCollideManager"},
              {"type": "LodElement", "fields": {"_currentScale": 0.5}}]}]}})"},
      {"prefabs/citycenter.prefab", PlainTemplate("CityCenter")},
      {"prefabs/house.prefab", R"({"format": 1, "root": {
          "name": "House", "active": false,
          "components": [{"type": "TileCollideItem", "fields": {"m_priority": 2}}],
          "children": [{"name": "Hit", "components": [{"type": "BoxCollider"}]}]}})"},
      {"prefabs/tower.prefab", R"({"format": 1, "root": {"name": "Tower", "children": [
          {"name": "Base", "components": [{"type": "TileCollideItem"}]},
          {"name": "Hit", "components": [{"type": "BoxCollider"}]}]}})"},
      {"prefabs/effects/build/vfx_ui_buildingup_01.prefab", PlainTemplate("Upgrading")},
      {"prefabs/building/lock_1_1.prefab", PlainTemplate("Lock")},
      {"prefabs/effects/vfx_ui_buildinglevelup_01.prefab", PlainTemplate("LevelUp")},
      {"prefabs/build/scaffold.prefab", PlainTemplate("Scaffold")},
  };
  std::string bundles;
  for (const auto& [path, text] : templates) {
    WriteFile(CacheSource() / path, text);
    bundles += CityBuildingsBundle(path);
  }
  // A constructor cannot use ASSERT_TRUE, so the result is only stored here. Each derived SetUp
  // asserts it before it relies on a template.
  packed_ = PackCacheBundles(true, bundles);
  scene_.emplace(lua_);
  // The scripts only record. The x is written with %g, so 4.0 appears as "4". AnswerRequest adds
  // both buildings before it calls the kept action, and clears the pending entry first, so a new
  // request made inside that action would not be lost.
  Run(R"(
    function printd(m) end
    function warning(m) end
    calls = {}
    local function add(text) calls[#calls + 1] = text end
    city = {}
    function BuildingScript(id)
      local script = {}
      function script.Init(self, cityId) add('Init ' .. id .. ' ' .. cityId) end
      function script.OnDataUpdate(self, param, cityId)
        local object = BuildManager.GetBuildObject(id, false)
        local x = object and string.format('%g', object.Transform.LocalPosition.x) or 'none'
        add('OnDataUpdate ' .. id .. ' ' .. cityId .. ' at x ' .. x)
      end
      function script.Destroy(self) add('Destroy ' .. id) end
      return script
    end
    events = {}
    pending = {}
    Events = {Emit = function(self, name, cityId, loaded)
      events[#events + 1] = name .. ' ' .. tostring(cityId)
      if name == 'EVT.Build.AddRequestLoad' then pending[cityId] = loaded end
    end}
    function AnswerRequest(cityId)
      BuildManager.AddBuild(cityId, {id = 21, bid = 210, pos = {x = 1, y = 0, z = 0},
                                     lPrefab = 'House', config = {}}, BuildingScript(21))
      BuildManager.AddBuild(cityId, {id = 22, bid = 220, pos = {x = 0, y = 0, z = 3},
                                     lPrefab = 'Tower', config = {}}, BuildingScript(22))
      local loaded = pending[cityId]
      pending[cityId] = nil
      loaded()
    end
  )");
  engine::SceneObject* scene = scene_->BuildScene();
  streaming_ = scene_->Streaming();
  // The scene owns the component. This pointer and `streaming_` are valid only until the scene is
  // reset.
  manager_ = scene->AddComponent<orvessa::BuildManager>();
  Step();
  orvessa::CameraManager::ChangeCameraDistance(20.0f);
  Run("World.SetConfig({CameraRange = {-100000, 100000, -100000, 100000}})");
  StepFrames(60);
  // This point is on the tile of a city added at (kTileFive, kTileFive), so such a city lies in
  // view.
  orvessa::CameraManager::Instance()->MoveController()->SetIdealPos({990.0f, 0.0f, 990.0f}, false);
  StepFrames(2);
  // Both ids are set before a test adds a city, so city 7 already counts as the player's own when
  // it is generated, and shows its buildings.
  orvessa::World::SetHotCityID(kOwnCity);
  orvessa::BuildManager::SetMyCityId(kOwnCity);
}

CityBuildingsFixture::~CityBuildingsFixture() {
  scene_.reset();
}

std::vector<lua::Value> CityBuildingsFixture::Run(const std::string& chunk) {
  return testing_support::RunChunk(lua_, chunk);
}

// Taking also empties the list, so a second call returns only what was recorded in between. Tests
// use this to drop the records of their setup.
std::vector<std::string> CityBuildingsFixture::TakeCalls() {
  return testing_support::TakeList(lua_, "calls");
}

std::vector<std::string> CityBuildingsFixture::TakeEvents() {
  return testing_support::TakeList(lua_, "events");
}

// Returns null only if the city was not registered. If it is not generated in time, the failure is
// recorded and the city is returned all the same.
std::shared_ptr<orvessa::ProceduralCity> CityBuildingsFixture::AddCity(int64_t id, int x, int y) {
  Run("World.AddCity(" + std::to_string(id) + ", {info = {x = " + std::to_string(x) +
      ", y = " + std::to_string(y) + "}, model = 'CityCenter'}, city)");
  std::shared_ptr<orvessa::ProceduralCity> added = orvessa::World::GetCityByID(id);
  if (!added) {
    ADD_FAILURE() << "city " << id << " was not registered";
    return nullptr;
  }
  // Without map data no ground tile is streamed in: the city is queued as a tile would.
  streaming_->GenerateSimple(added, false);
  // The container is awaited as well as the load, because tests read it as soon as they have the
  // city.
  if (!StepUntil([&added] { return added->IsLoaded() && added->_buildContainer; })) {
    ADD_FAILURE() << "city " << id << " was never generated";
  }
  return added;
}

// The second id is ten times the first, so building 1 has 10. Nothing is awaited here: the entity
// has its scene object only some frames later, see WaitObject.
void CityBuildingsFixture::AddBuilding(int64_t city, int64_t id, const std::string& prefab,
                                       const std::string& pos) {
  Run("BuildManager.AddBuild(" + std::to_string(city) + ", {id = " + std::to_string(id) +
      ", bid = " + std::to_string(id * 10) + ", pos = " + pos + ", lPrefab = '" + prefab +
      "', config = {}}, BuildingScript(" + std::to_string(id) + "))");
}

std::shared_ptr<orvessa::BuildEntity> CityBuildingsFixture::Building(int64_t city,
                                                                     int64_t id) const {
  const auto group = orvessa::BuildManager::GetBuildsInCity(city, false);
  return group ? group->Get(id) : nullptr;
}

// The condition is checked before each step, so one that already holds costs no frame. It is asked
// once more at the end, so that the last frame counts too, and therefore must not have side
// effects.
bool CityBuildingsFixture::StepUntil(const std::function<bool()>& done, int frames) {
  for (int i = 0; i < frames && !done(); ++i) Step();
  return done();
}

// Null means that the building is unknown or that its object did not come in time. An object that
// is about to be replaced also ends the wait, so a test of a rebuild needs its own condition.
engine::SceneObject* CityBuildingsFixture::WaitObject(int64_t city, int64_t id) {
  const auto building = Building(city, id);
  if (!building) return nullptr;
  StepUntil([&building] { return static_cast<bool>(building->buildObject); });
  return building->buildObject.Get();
}

void CityBuildingsFixture::SetDistance(float distance) {
  orvessa::CameraManager::ChangeCameraDistance(distance);
  StepFrames(60);
}

// Compares the containers' own active flags, not whether their parents are active. A city whose
// containers are not both there yet counts as "none".
std::string CityBuildingsFixture::Shown(const orvessa::ProceduralCity& city) {
  const engine::SceneObject* center = city._cityContainer.Get();
  const engine::SceneObject* builds = city._buildContainer.Get();
  if (!center || !builds) return "none";
  if (center->ActiveSelf() != builds->ActiveSelf()) {
    return center->ActiveSelf() ? "Center" : "Builds";
  }
  return center->ActiveSelf() ? "both" : "none";
}

}  // namespace city_buildings_test
