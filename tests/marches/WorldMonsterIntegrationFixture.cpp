/*
 * Builds one shared world for the monster tests and takes its global parts down again. The
 * constructor writes JSON templates into the cache source, packs them, sets up the marches and the
 * script helpers, then turns view updates on, so streaming starts with the assets and the city in
 * place. Tests add monsters from Lua, step frames until they are ready, and read back what the
 * script table recorded. The error reporter and several statics outlive a fixture, so the
 * destructor resets them.
 */
#include "WorldMonsterIntegrationFixture.h"

#include <gtest/gtest.h>

#include "MonsterFixtureSupport.h"
#include "camera/CameraManager.h"
#include "camera/CameraMoveXY.h"
#include "camera/SightManager.h"
#include "camera/ZoomCurveDefine.h"
#include "marches/MapBiologyMgr.h"
#include "platform/lua/ErrorReporter.h"
#include "resources/cache/CacheBundleEntries.h"
#include "support/lua/LuaTestHelpers.h"
#include "world/World.h"

namespace world_monster_integration_test {

namespace {

// The sprite slots are null, so this template needs no image beside it in its bundle.
constexpr const char* kUnitSheet = R"({"format": 1, "root": {"name": "Unit",
  "components": [{"type": "TexSheetAnimBehaviour"}],
  "children": [{"name": "Body", "components": [{"type": "SpriteRenderer"},
    {"type": "TexSheetUnitDefine", "fields": {"spritesNomal": [null, null, null, null, null, null, null, null, null, null,
        null, null, null, null, null, null, null, null, null, null],
      "animationDefine": [[0, 0], [1, 1], [2, 2], [3, 3]]}}]}]}})";

// Both units use id 102, which must match the key the constructor puts in
// monsterUnitPrefabPathDict. The tests count on exactly two units.
constexpr const char* kUnitModel = R"({"format": 1, "root": {"name": "UnitModel",
  "components": [{"type": "BoxCollider"}, {"type": "MonsterFormation", "fields": {
    "monsterFormationConfig": {"monsterUnitPositionConfigs": [
      {"id": 102, "lod1_row": 1, "lod1_column": 1},
      {"id": 102, "lod1_row": 1, "lod1_column": 2}]}}}],
  "children": [
    {"name": "Effects", "children": [{"name": "Move", "active": false},
      {"name": "Battle1", "active": false}, {"name": "Battle2", "active": false}]}]}})";

// The ref in nodeModelHud names the child "Hud", so the two have to be renamed together.
constexpr const char* kBossModel = R"({"format": 1, "root": {
  "name": "BossModel", "components": [
    {"type": "MapBiologyOperation", "fields": {"isBoxCollider": false}},
    {"type": "MapModelBiologyNodeHelper", "fields": {"nodeModelHud": {"ref": "Hud"}}},
    {"type": "Animator", "fields": {"controller": "BossController", "clips": [
      {"name": "Idle", "events": [{"function": "OnIdleTurn", "time": 0.5}]},
      {"name": "Attack", "events": [{"function": "OnHit", "time": 0.2}]}]}}],
  "children": [
    {"name": "Body", "active": false, "components": [{"type": "BoxCollider"}]},
    {"name": "Hud", "children": [{"name": "Label",
      "components": [{"type": "SelfBillboardComp"}]}]}]}})";

// The material path must match the file written by the constructor and listed in the dragon's
// bundle.
constexpr const char* kDragon = R"({"format": 1, "root": {"name": "Dragon",
  "components": [{"type": "TroopsLodElement"}, {"type": "GameModelShadowHelper"},
    {"type": "Animator", "fields": {"controller": "DragonController"}},
    {"type": "MapModelBiologyNodeHelper", "fields": {"nodeModelHud": {"ref": "Hud"}}},
    {"type": "MapBiologyOperation", "fields": {"isBoxCollider": false}}],
  "children": [
    {"name": "Hit", "active": false, "components": [{"type": "BoxCollider"}]},
    {"name": "Body", "components": [{"type": "SkinnedMeshRenderer",
      "fields": {"material": {"asset": "prefabs/monster/dragon.mat.json"}}}]},
    {"name": "Hud", "children": [{"name": "Label",
      "components": [{"type": "SelfBillboardComp"}]}]}]}})";

// Each curve holds a single key, so the scale does not vary as a test zooms.
constexpr const char* kCurves = R"({"format": 1, "curves": {
  "AllUIScaleCurve": {"keys": [[0, 1.0, 0, 0]]},
  "MonsterModelEmo": {"keys": [[0, 0.7, 0, 0]]}}})";

// The name is pasted into the JSON unescaped, so it must not contain quotes or backslashes.
std::string SpriteTemplate(const std::string& name) {
  return R"({"format": 1, "root": {"name": ")" + name +
         R"(", "components": [{"type": "SpriteRenderer"}]}})";
}

}  // namespace

// Files come before the pack that reads them, and the error reporter before the first script, so
// that a failing setup chunk is reported too.
WorldMonsterIntegrationFixture::WorldMonsterIntegrationFixture() {
  const auto write = [this](const std::string& path, const std::string& text) {
    WriteFile(CacheSource() / path, text);
  };
  write("prefabs/uniticon.prefab", SpriteTemplate("UnitIcon"));
  write("prefabs/unitmodel.prefab", kUnitModel);
  write("prefabs/troop/monster_sheet.prefab", kUnitSheet);
  write("prefabs/bossicon.prefab", SpriteTemplate("BossIcon"));
  write("prefabs/bossmodel.prefab", kBossModel);
  write("prefabs/dragonicon.prefab", SpriteTemplate("DragonIcon"));
  write("prefabs/dragon.prefab", kDragon);
  write("prefabs/monster/dragon.mat.json", R"({"shader": "Hidden/Internal-Colored"})");
  // The registry's own bundles are joined to the list, so its templates are packed in the same
  // run. The result is kept for the tests, which assert packed_ before using any monster.
  packed_ = PackCacheBundles(
      true,
      RegistryBundles() + cache_test::BundleEntries()
                              .Own("prefabs/uniticon.prefab")
                              .Own("prefabs/unitmodel.prefab")
                              .Own("prefabs/troop/monster_sheet.prefab")
                              .Own("prefabs/bossicon.prefab")
                              .Own("prefabs/bossmodel.prefab")
                              .Own("prefabs/dragonicon.prefab")
                              .With("prefabs/dragon.prefab",
                                    {"prefabs/dragon.prefab", "prefabs/monster/dragon.mat.json"})
                              .Text());
  // A script error raised in a call a monster makes fails the test.
  lua::SetErrorReporter([](const std::string& message, const std::string& traceback) {
    // ADD_FAILURE does not end the test, so the frames and checks after a script error still run.
    ADD_FAILURE() << "script error: " << message << "\n" << traceback;
  });

  const monster_test_support::MonsterMarches marches = monster_test_support::MakeMonsterMarches();
  manager_ = marches.manager;
  troopsRoot_ = marches.troopsRoot;
  // Soldier 102 of UnitModel resolves through this name to prefabs/troop/monster_sheet.prefab.
  manager_->monsterUnitPrefabPathDict[102] = "monster_sheet";
  engine::SceneObject::Create("Curves")->AddComponent<orvessa::ZoomCurveDefine>()->LoadCurves(
      kCurves);

  Run(monster_test_support::MonsterCallRecorderChunk("monster", "{data = {cfg = {}}}"));
  // The fields of extra are copied last, so they override the defaults: add(21, 5, {status = 4})
  // keeps the UnitIcon and UnitModel looks and adds the status. A monsterType other than 3, 4 or 5
  // has no entry in looks and raises a script error.
  Run(R"(
    local looks = {[5] = {'UnitIcon', 'UnitModel'}, [3] = {'BossIcon', 'BossModel'},
                   [4] = {'DragonIcon', 'Dragon'}}
    function monsterTable(monsterType, extra)
      local t = {info = {x = 165000, y = 165000}, monsterType = monsterType,
                 icon = looks[monsterType][1], model = looks[monsterType][2]}
      for k, v in pairs(extra or {}) do t[k] = v end
      return t
    end
    function add(id, monsterType, extra)
      World.AddBiology(id, monsterTable(monsterType, extra), monster, UnitType.Monster)
    end
  )");
  orvessa::World::SetHotCityID(kOwnCity);
  orvessa::World::AddCity(kOwnCity, Params(kTileFive, kTileFive, "model = 'Hero'"),
                          Table("return {}"));
  // Ten frames let the city load, so a test starts with World.IsVisiableLoaded() true and can see
  // it turn false when monsters are added.
  streaming_->EnableViewUpdate(true);
  StepFrames(10);
}

// The globals are dropped and collected while the reporter is still set, so an error in that chunk
// also fails the test.
WorldMonsterIntegrationFixture::~WorldMonsterIntegrationFixture() {
  Run("monster = nil calls = nil collectgarbage()");
  lua::SetErrorReporter(nullptr);
  orvessa::ZoomCurveDefine::ResetStatics();
  orvessa::MapBiologyMgr::bSimpleShadow = false;
}

std::vector<std::string> WorldMonsterIntegrationFixture::TakeCalls() {
  return testing_support::TakeList(lua_, "calls");
}

// The level indexes the distance table directly, so it must be 0 to 3; level 2 gives a distance of
// 200.
void WorldMonsterIntegrationFixture::ZoomTo(int level) {
  static constexpr float kDistances[] = {20.0f, 100.0f, 200.0f, 600.0f};
  monster_test_support::ZoomByCameraDistance(kDistances[level], level, [this] { Step(); });
}

void WorldMonsterIntegrationFixture::MoveViewToTile(int tile) {
  // The registry's scene puts the rig's pivot at 990 for tile 5; tiles are 180 units wide.
  const float pivot = 990.0f + static_cast<float>(tile - 5) * 180.0f;
  // Both ground axes get the same value, which keeps the view on the diagonal: tile 25 gives 990 +
  // 20 * 180 = 4590, and tile 5 gives 990 again.
  orvessa::CameraManager::Instance()->MoveController()->SetIdealPos({pivot, 0.0f, pivot}, false);
  StepFrames(2);
}

// An object that is not a MapBiology gives null as well. The returned pointer shares ownership, so
// a test can go on inspecting a monster after the registry has let it go.
std::shared_ptr<orvessa::MapBiology> WorldMonsterIntegrationFixture::Monster(int64_t id) {
  return std::dynamic_pointer_cast<orvessa::MapBiology>(orvessa::World::GetMonster(id));
}

// Readiness is checked before each step, so monsters that are already ready, or an empty list,
// cost no frame.
bool WorldMonsterIntegrationFixture::StepUntilReady(const std::vector<int64_t>& ids) {
  const auto allReady = [&ids] {
    // Monsters are looked up afresh on each check. An id the registry does not hold counts as not
    // ready, so it uses up all 60 frames and returns false.
    for (int64_t id : ids) {
      const auto monster = Monster(id);
      if (!monster || !monster->ReadyState()) return false;
    }
    return true;
  };
  for (int frame = 0; frame < 60 && !allReady(); ++frame) Step();
  // The last check counts monsters that became ready in the 60th frame.
  return allReady();
}

}  // namespace world_monster_integration_test
