/*
 * Builds a small world in which tests can load procedural monsters through the real asset cache
 * and drive them from Lua. The constructor writes and packs the prefabs, prepares the script that
 * records the monster's calls, then sets up the camera rig, march manager and zoom curves. Tests
 * create a monster with NewMonster, bring its looks in with Generate and change the zoom level
 * with ZoomTo. Lua reaches the monster through one global, "monster", so script chunks act on the
 * one exposed last.
 */
#include "ProceduralMonsterModelFixture.h"

#include <gtest/gtest.h>

#include "MonsterFixtureSupport.h"
#include "camera/SightManager.h"
#include "camera/SightScene.h"
#include "camera/ZoomCurveDefine.h"
#include "core/lua/KEGUITools.h"
#include "marches/WorldMonsters_lua.h"
#include "platform/engine/core/SceneManager.h"
#include "platform/engine/render/Renderer.h"
#include "platform/engine/render/SkinnedMeshRenderer.h"
#include "resources/cache/CacheBundleEntries.h"
#include "support/lua/LuaTestHelpers.h"
#include "world/World.h"

namespace monster_model_test {

namespace {

const char* const kModelCurves = R"({"format": 1, "curves": {
  "AllUIScaleCurve": {"keys": [[0, 1.25, 0, 0]]},
  "MonsterModelEmo": {"keys": [[0, 0.7, 0, 0]]}}})";

}  // namespace

// The order matters: the prefab and material files must exist before they are packed, and the
// sight rig needs its first frames before ZoomTo can set a level.
ProceduralMonsterModelFixture::ProceduralMonsterModelFixture() {
  orvessa::TroopsMgr::ResetStatics();
  orvessa::SightManager::ResetStatics();
  orvessa::ZoomCurveDefine::ResetStatics();
  orvessa::KEGUITools::SetServerTime(kNow);
  WriteFile(CacheSource() / "prefabs/dragon_icon.prefab",
            R"({"format": 1, "root": {"name": "DragonIcon",
              "components": [{"type": "SpriteRenderer"}]}})");
  for (const char* material : {"dragon", "stone"}) {
    WriteFile(CacheSource() / ("prefabs/monster/" + std::string(material) + ".mat.json"),
              R"({"shader": "Hidden/Internal-Colored"})");
  }
  WriteFile(CacheSource() / "prefabs/dragon.prefab", R"({"format": 1, "root": {"name": "Dragon",
    "components": [{"type": "TroopsLodElement"}, {"type": "GameModelShadowHelper"},
      {"type": "Animator", "fields": {"controller": "DragonController"}},
      {"type": "MapModelBiologyNodeHelper", "fields": {"nodeModelHud": {"ref": "Hud"}}},
      {"type": "MapBiologyOperation"}],
    "children": [
      {"name": "Hit", "active": false, "components": [{"type": "BoxCollider"}]},
      {"name": "Body", "components": [{"type": "SkinnedMeshRenderer",
        "fields": {"material": {"asset": "prefabs/monster/dragon.mat.json"}}}]},
      {"name": "Hud", "children": [{"name": "Label",
        "components": [{"type": "SelfBillboardComp"}]}]}]}})");
  // Unlike the dragon, this model has no mover, animator, collider or SkinnedMeshRenderer, so
  // Dissolve cannot be used on it.
  WriteFile(CacheSource() / "prefabs/statue.prefab", R"({"format": 1, "root": {"name": "Statue",
    "components": [{"type": "GameModelShadowHelper"}],
    "children": [{"name": "Stone", "components": [{"type": "MeshRenderer",
      "fields": {"material": {"asset": "prefabs/monster/stone.mat.json"}}}]}]}})");
  // Each model is bundled with its own material. The result is only stored and the constructor
  // carries on, so a test has to check packed_ before it relies on these assets.
  packed_ =
      PackCacheBundles(true, cache_test::BundleEntries()
                                 .Own("prefabs/dragon_icon.prefab")
                                 .With("prefabs/dragon.prefab",
                                       {"prefabs/dragon.prefab", "prefabs/monster/dragon.mat.json"})
                                 .With("prefabs/statue.prefab",
                                       {"prefabs/statue.prefab", "prefabs/monster/stone.mat.json"})
                                 .Text());
  // A script error raised in a call the monster makes fails the test.
  scripts_.emplace(lua_, true);
  // This chunk has to run first: it defines the global that the next line reads and that
  // NewMonster passes by name.
  Run(monster_test_support::MonsterCallRecorderChunk("monsterScript"));
  script_ = lua_.GetGlobal("monsterScript").AsTable();

  camera_test::MakeSightRig();
  engine::SceneObject* world = camera_test::MakeSightWorld(true);
  manager_ = world->GetComponent<orvessa::TroopsMgr>();
  troopsRoot_ = engine::SceneObject::Create("TroopsRoot")->GetTransform();
  manager_->TroopsRoot = engine::Ref<engine::Transform>(troopsRoot_);
  engine::SceneObject::Create("Curves")->AddComponent<orvessa::ZoomCurveDefine>()->LoadCurves(
      kModelCurves);
  StepFrames(2);  // the rig's start steps
  ZoomTo(0);
}

// Statics outlive the fixture object, so they are reset here as well as in the constructor, to
// keep one test's managers out of the next.
ProceduralMonsterModelFixture::~ProceduralMonsterModelFixture() {
  orvessa::TroopsMgr::ResetStatics();
  orvessa::SightManager::ResetStatics();
  orvessa::ZoomCurveDefine::ResetStatics();
}

void ProceduralMonsterModelFixture::TearDown() {
  // The monsters' objects hold callbacks into the script state: they go before the state does.
  Run("monster = nil");
  script_ = lua::LuaTable();
  orvessa::World::ResetStatics();
  // Immediate destruction removes the objects within this loop, before the base fixture is torn
  // down, instead of waiting for a frame that no longer comes.
  for (engine::SceneObject* object : engine::SceneManager::GetActiveScene().GetRootObjects()) {
    engine::DestroyImmediate(object);
  }
  ResourceMgrFixture::TearDown();
}

std::vector<lua::Value> ProceduralMonsterModelFixture::Run(const std::string& chunk) {
  return testing_support::RunChunk(lua_, chunk);
}

std::vector<std::string> ProceduralMonsterModelFixture::TakeCalls() {
  return testing_support::TakeList(lua_, "calls");
}

// The param text is pasted into a Lua call, so it must be a valid Lua expression, such as the
// result of DragonTable. The monster is exposed first because the chunk addresses it as "monster";
// a second call points that global at the newer one.
std::shared_ptr<orvessa::ProceduralMonsterModel> ProceduralMonsterModelFixture::NewMonster(
    int64_t id, const std::string& param) {
  auto monster = std::make_shared<orvessa::ProceduralMonsterModel>();
  Expose(monster);
  Run("monster:SetMonsterData(" + std::to_string(id) + ", " + param + ", monsterScript)");
  return monster;
}

void ProceduralMonsterModelFixture::Expose(
    const std::shared_ptr<orvessa::ProceduralMonsterModel>& monster) {
  lua::Stack<std::shared_ptr<orvessa::ProceduralMonsterModel>>::Push(lua_.Raw(), monster);
  lua_setglobal(lua_.Raw(), "monster");
}

// The extra text follows the last field directly, so it must be empty or begin with a comma: ",
// status = 4" ends the table with "model = 'dragon', status = 4}".
std::string ProceduralMonsterModelFixture::DragonTable(const std::string& extra) {
  return "{info = {x = 6000, y = 9000}, icon = 'dragon_icon', model = 'dragon'" + extra + "}";
}

// Finishing the routine does not mean the looks have arrived, so up to 30 more frames are stepped
// while the monster is loading or not ready. One that never gets ready uses them all and yields
// false.
bool ProceduralMonsterModelFixture::Generate(orvessa::ProceduralMonsterModel& monster) {
  engine::Routine generation = monster.Generate();
  EXPECT_TRUE(generation.RunToEnd(5));
  for (int frame = 0; frame < 30 && (monster.IsLoading() || !monster.ReadyState()); ++frame) {
    Step();
  }
  return monster.ReadyState();
}

// The level indexes the distances directly and must be 0 to 3; level 2, for example, puts the
// camera mover at 200. The sight manager is updated by hand so that the new level holds at once,
// without stepping a frame.
void ProceduralMonsterModelFixture::ZoomTo(int level) {
  static constexpr float kDistances[] = {40.0f, 100.0f, 200.0f, 600.0f};
  camera_test::SetMoverDistance(kDistances[level]);
  orvessa::SightManager::Instance()->UpdateDistance(engine::Vector3());
  ASSERT_EQ(orvessa::SightManager::Instance()->CurrentLod(), level);
}

// The model must have a SkinnedMeshRenderer on itself or below it, since the result is used
// without a null check; inactive children are searched too.
float ProceduralMonsterModelFixture::Dissolve(const engine::SceneObject* model) {
  const auto* body = model->GetComponentInChildren<engine::SkinnedMeshRenderer>(true);
  return body->GetSharedMaterial()->GetFloat("_DissolveThreshold");
}

}  // namespace monster_model_test
