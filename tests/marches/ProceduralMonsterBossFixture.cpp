/*
 * Builds a small world for boss tests and drives one boss through it. The constructor writes three
 * prefabs into the cache source, packs them, opens the script scope, then makes the sight rig and
 * the world. A test makes a boss with NewBoss, lets Generate wait for its look, and reads the
 * outcome from the animator or from the Lua list `calls`. Lua and the test share each boss, so
 * TearDown releases the script side before it destroys the scene.
 */
#include "ProceduralMonsterBossFixture.h"

#include <cmath>

#include <gtest/gtest.h>

#include "MonsterFixtureSupport.h"
#include "camera/CameraManager.h"
#include "camera/SightManager.h"
#include "camera/SightScene.h"
#include "marches/WorldMonsters_lua.h"
#include "platform/engine/core/SceneManager.h"
#include "resources/cache/CacheBundleEntries.h"
#include "support/lua/LuaTestHelpers.h"
#include "world/World.h"

namespace boss_test {

// The order matters: the prefab files must exist before PackCacheBundles reads them, and
// `bossScript` must be defined before its table is fetched into `script_`.
ProceduralMonsterBossFixture::ProceduralMonsterBossFixture() {
  orvessa::TroopsMgr::ResetStatics();
  WriteFile(CacheSource() / "prefabs/bossicon.prefab", R"({"format": 1, "root": {
      "name": "BossIcon", "components": [{"type": "SpriteRenderer"}]}})");
  WriteFile(CacheSource() / "prefabs/bossmodel.prefab", R"({"format": 1, "root": {
      "name": "BossModel", "components": [
        {"type": "MapBiologyOperation", "fields": {"isBoxCollider": false}},
        {"type": "MapModelBiologyNodeHelper", "fields": {"nodeModelHud": {"ref": "Hud"}}},
        {"type": "Animator", "fields": {"controller": "BossController", "clips": [
          {"name": "Idle", "events": [{"function": "OnIdleTurn", "time": 0.5}]},
          {"name": "Attack", "events": [{"function": "OnHit", "time": 0.2},
                                        {"function": "OnHitEnd", "time": 0.8}]}]}}],
      "children": [
        {"name": "Body", "active": false, "components": [{"type": "BoxCollider"}]},
        {"name": "Hud", "children": [{"name": "Label",
          "components": [{"type": "SelfBillboardComp"}]}]}]}})");
  WriteFile(CacheSource() / "prefabs/bossplain.prefab", R"({"format": 1, "root": {
      "name": "BossPlain", "children": [{"name": "Body", "components": [{"type": "BoxCollider"}]}]}})");
  packed_ = PackCacheBundles(true, cache_test::BundleEntries()
                                       .Own("prefabs/bossicon.prefab")
                                       .Own("prefabs/bossmodel.prefab")
                                       .Own("prefabs/bossplain.prefab")
                                       .Text());
  // A script error raised in a call the boss makes fails the test.
  scripts_.emplace(lua_, true);
  Run(monster_test_support::MonsterCallRecorderChunk("bossScript"));
  script_ = lua_.GetGlobal("bossScript").AsTable();

  camera_test::MakeSightRig();
  engine::SceneObject* world = camera_test::MakeSightWorld(true);
  StepFrames(2);
  manager_ = world->GetComponent<orvessa::TroopsMgr>();
  troopsRoot_ = engine::SceneObject::Create("TroopsRoot");
  manager_->TroopsRoot = engine::Ref<engine::Transform>(troopsRoot_->GetTransform());
  // Every test therefore starts at level 0, where Generate waits for the model and not for the
  // icon.
  ZoomTo(0);
}

ProceduralMonsterBossFixture::~ProceduralMonsterBossFixture() {
  orvessa::SightManager::ResetStatics();
  orvessa::TroopsMgr::ResetStatics();
}

// Clearing the globals and forcing a collection drops Lua's share of the last boss while the scene
// objects it refers to still exist. The base class's TearDown comes last.
void ProceduralMonsterBossFixture::TearDown() {
  script_ = lua::LuaTable();
  Run("boss = nil calls = nil bossScript = nil collectgarbage()");
  orvessa::World::ResetStatics();
  for (engine::SceneObject* object : engine::SceneManager::GetActiveScene().GetRootObjects()) {
    engine::DestroyImmediate(object);
  }
  ResourceMgrFixture::TearDown();
}

std::vector<lua::Value> ProceduralMonsterBossFixture::Run(const std::string& chunk) {
  return testing_support::RunChunk(lua_, chunk);
}

std::vector<std::string> ProceduralMonsterBossFixture::TakeCalls() {
  return testing_support::TakeList(lua_, "calls");
}

// `level` indexes the table unchecked, so it must be 0 to 3; level 2, for example, puts the camera
// at 200. A failed ASSERT_EQ marks the test as failed but returns only from this function, and the
// caller carries on.
void ProceduralMonsterBossFixture::ZoomTo(int level) {
  static constexpr float kDistances[] = {40.0f, 100.0f, 200.0f, 600.0f};
  camera_test::SetMoverDistance(kDistances[level]);
  orvessa::SightManager::Instance()->UpdateDistance(engine::Vector3());
  ASSERT_EQ(orvessa::SightManager::Instance()->CurrentLod(), level);
}

// The global `boss` holds a second shared owner until the next NewBoss or TearDown replaces it.
// `fields` is pasted in as Lua source just before the closing brace; when it is empty the table
// ends in a trailing comma, which Lua accepts.
std::shared_ptr<TestBoss> ProceduralMonsterBossFixture::NewBoss(const std::string& fields,
                                                                const std::string& model) {
  auto boss = std::make_shared<TestBoss>();
  lua::Stack<std::shared_ptr<orvessa::ProceduralMonsterBoss>>::Push(lua_.Raw(), boss);
  lua_setglobal(lua_.Raw(), "boss");
  Run("boss:SetMonsterData(" + std::to_string(kId) +
      ", {info = {x = 6000, y = 9000}, icon = 'BossIcon', model = '" + model + "', " + fields +
      "}, bossScript)");
  return boss;
}

bool ProceduralMonsterBossFixture::Generate(TestBoss& boss) {
  engine::Routine routine = boss.Generate();
  EXPECT_TRUE(routine.RunToEnd(3)) << "the routine ends within three steps";
  // Read after the routine has ended, so the zoom level at that moment decides which look is
  // awaited.
  const bool wantsModel = orvessa::SightManager::Instance()->CurrentLod() <= 1;
  for (int frame = 0; frame < 30; ++frame) {
    // Checked before stepping, so a look that is already there costs no frame.
    if (wantsModel ? boss.ItemObj() != nullptr : boss.Icon() != nullptr) return true;
    Step();
  }
  ADD_FAILURE() << "the look never arrived";
  return false;
}

std::string ProceduralMonsterBossFixture::Played(const orvessa::ProceduralMonsterBoss& boss) {
  const engine::Animator* animator = boss.modeAnimator.Get();
  if (!animator) return "none";
  return animator->GetLayerState(0).name + " " + std::to_string(animator->GetInteger("Action"));
}

std::vector<std::string> ProceduralMonsterBossFixture::StepNoting(
    const orvessa::ProceduralMonsterBoss& boss, float seconds) {
  // Rounding keeps a quotient such as 29.9999 from losing a frame.
  std::vector<std::string> noted;
  // Each action is played with its state restarted: a repeat of the same action shows as the
  // state's time going back to 0 after the test moved it on.
  const auto frames = static_cast<int>(std::lround(seconds / kFrameDelta));
  for (int frame = 0; frame < frames; ++frame) {
    if (engine::Animator* animator = boss.modeAnimator.Get()) {
      const engine::Animator::LayerState state = animator->GetLayerState(0);
      animator->Play(state.name, 0, 0.5f);
    }
    Step();
    // Fetched again because the step may have replaced or removed the model. At most one entry is
    // added per frame.
    if (const engine::Animator* animator = boss.modeAnimator.Get()) {
      if (animator->GetLayerState(0).normalizedTime == 0.0f) noted.push_back(Played(boss));
    }
  }
  return noted;
}

}  // namespace boss_test
