/*
 * Builds the surroundings in which a world monster can be generated: asset bundles, recording
 * script tables, a camera with its zoom table, the world range and the march manager. The
 * constructor only writes templates; SetUp packs them and then builds the scene step by step, each
 * part relying on those before it. TearDown goes the other way, letting go of script tables and
 * scene objects before the base fixture closes. Tests then call Generate and ZoomTo and read the
 * recorded calls.
 */
#include "WorldMonsterFixture.h"

#include <gtest/gtest.h>

#include "MonsterFixtureSupport.h"
#include "camera/CameraManager.h"
#include "camera/SightManager.h"
#include "camera/ToolkitCameraScene.h"
#include "marches/MapBiologyMgr.h"
#include "platform/engine/core/SceneManager.h"
#include "platform/engine/routine/Routine.h"
#include "support/lua/LuaTestHelpers.h"
#include "world/World.h"

namespace world_monster_test {

namespace {

// A unit-monster model with the given components before its children.
std::string MonsterModelTemplate(const std::string& name, const std::string& components) {
  // The components text is pasted directly behind the BoxCollider entry, so it must be empty or
  // begin with a comma.
  return R"({"format": 1, "root": {"name": ")" + name +
         R"(", "components": [{"type": "BoxCollider"})" + components + R"(],
    "children": [
      {"name": "Effects", "children": [{"name": "Move", "active": false},
        {"name": "Battle1", "active": false}, {"name": "Battle2", "active": false}]},
      {"name": "Body", "active": false}]}})";
}

// A MonsterFormation with the position records (each an object's text, or null).
std::string FormationOf(const std::string& records) {
  // Begins with the comma that MonsterModelTemplate needs. Empty records give a formation with no
  // positions, which differs from a model with no formation at all.
  return R"(, {"type": "MonsterFormation", "fields": {"monsterFormationConfig":
    {"monsterUnitPositionConfigs": [)" +
         records + "]}}}";
}

// A sprite-sheet unit whose sheet holds every animation kind.
constexpr const char* kUnitTemplate = R"({"format": 1, "root": {"name": "Unit",
  "components": [{"type": "TexSheetAnimBehaviour"}],
  "children": [{"name": "Body", "components": [{"type": "SpriteRenderer"},
    {"type": "TexSheetUnitDefine", "fields": {"spritesNomal": [null, null, null, null, null, null, null, null, null, null,
        null, null, null, null, null, null, null, null, null, null],
      "animationDefine": [[0, 0], [1, 1], [2, 2], [3, 3]]}}]}]}})";

}  // namespace

WorldMonsterFixture::WorldMonsterFixture() {
  orvessa::TroopsMgr::ResetStatics();
  AddTemplate("prefabs/monstericon.prefab", R"({"format": 1, "root": {"name": "MonsterIcon",
    "tag": "Icon", "components": [{"type": "SpriteRenderer"}, {"type": "BoxCollider"}]}})");
  // The list has a null between its two records, so a reader meets a missing entry in the middle,
  // and the second record has a fractional row, 2.5.
  AddTemplate("prefabs/monstermodel.prefab",
              MonsterModelTemplate("MonsterModel",
                                   FormationOf(R"({"id": 101, "lod1_row": 1, "lod1_column": 2,
                      "lod1_localPosition": [1, 0, 2]},
                    null,
                    {"id": 200001, "lod1_row": 2.5, "lod1_column": 1})")));
  AddTemplate("prefabs/monsterempty.prefab", MonsterModelTemplate("MonsterEmpty", FormationOf("")));
  AddTemplate("prefabs/monsterbare.prefab", MonsterModelTemplate("MonsterBare", ""));
  // The same sheet as the common unit, but with an extra child, Big, by which an instance can be
  // recognised.
  AddTemplate(kBigUnitTemplate, R"({"format": 1, "root": {"name": "BigUnit",
    "components": [{"type": "TexSheetAnimBehaviour"}],
    "children": [{"name": "Body", "components": [{"type": "SpriteRenderer"},
      {"type": "TexSheetUnitDefine", "fields": {"spritesNomal": [null, null, null, null, null, null, null, null, null, null,
          null, null, null, null, null, null, null, null, null, null],
        "animationDefine": [[0, 0], [1, 1], [2, 2], [3, 3]]}}]}, {"name": "Big"}]}})");
  // SetUp maps kNamedSheetId to this file name.
  AddTemplate("prefabs/troop/monster_sheet.prefab", kUnitTemplate);
  AddTemplate("prefabs/troop/seq_anim_xiaoguai4.prefab", kUnitTemplate);
}

WorldMonsterFixture::~WorldMonsterFixture() {
  // These settings are static and would otherwise carry over into the next test.
  orvessa::SightManager::ResetStatics();
  orvessa::TroopsMgr::ResetStatics();
  orvessa::MapBiologyMgr::bSimpleShadow = false;
}

// Writes the file and lists it for the bundle. It has to be called before SetUp, which packs the
// listed files once; a template added later would not be in the bundle.
void WorldMonsterFixture::AddTemplate(const std::string& path, const std::string& text) {
  WriteFile(CacheSource() / path, text);
  bundles_.Own(path);
}

void WorldMonsterFixture::SetUp() {
  ResourceMgrFixture::SetUp();
  packed_ = PackCacheBundles(true, bundles_.Text());
  // A script error raised in a call the monster makes fails the test.
  scripts_.emplace(lua_, true);
  Run(monster_test_support::MonsterCallRecorderChunk("monster", "{data = {cfg = {}}}"));
  // Shares the recording Init and Destroy but has no data table and no other function, for
  // monsters whose script offers only these two.
  Run("bare = {Init = monster.Init, Destroy = monster.Destroy}");
  script_ = lua_.GetGlobal("monster").AsTable();
  bareScript_ = lua_.GetGlobal("bare").AsTable();

  toolkit_camera_test::MakePivotRig();
  engine::SceneObject* world = engine::SceneObject::Create("World");
  world->AddComponent<orvessa::SightManager>();
  orvessa::SightManager::GetLodDefine(0);  // the built-in zoom table
  Step();
  // The range is wide enough to hold the position 6000, 9000 that MonsterTable gives its monsters.
  orvessa::World::SetConfig(
      Run("return {CameraRange = {-100000, 100000, -100000, 100000}}")[0].AsTable());

  const monster_test_support::MonsterMarches marches = monster_test_support::MakeMonsterMarches();
  manager_ = marches.manager;
  troopsRoot_ = marches.troopsRoot;
  manager_->troopsUnitCommon = kBigUnitTemplate;
  manager_->monsterUnitPrefabPathDict[kNamedSheetId] = "monster_sheet";
  // Comes last because it works through the camera and steps frames, so the rig and the zoom table
  // must already stand.
  ZoomTo(0);
}

void WorldMonsterFixture::TearDown() {
  // The monsters' objects hold the script table: they go before the state does.
  script_ = lua::LuaTable();
  bareScript_ = lua::LuaTable();
  orvessa::World::ResetStatics();
  for (engine::SceneObject* object : engine::SceneManager::GetActiveScene().GetRootObjects()) {
    // Destroyed at once rather than at the end of a frame, since no further frame is stepped
    // before the base fixture closes.
    engine::DestroyImmediate(object);
  }
  ResourceMgrFixture::TearDown();
}

void WorldMonsterFixture::ZoomTo(int level) {
  // The level is used as an index without a check, so it must lie between 0 and 3; level 2, for
  // example, puts the camera at distance 200.
  static constexpr float kDistances[] = {40.0f, 100.0f, 200.0f, 600.0f};
  monster_test_support::ZoomByCameraDistance(kDistances[level], level, [this] { Step(); });
}

std::vector<lua::Value> WorldMonsterFixture::Run(const std::string& chunk) {
  return testing_support::RunChunk(lua_, chunk);
}

lua::LuaTable WorldMonsterFixture::MonsterTable(const std::string& model,
                                                const std::string& extra) {
  // Both texts are pasted into Lua source: the model must contain no single quote, and extra is a
  // list of fields. An empty extra works too, because Lua allows a comma before the closing brace.
  return Run("return {info = {x = 6000, y = 9000}, icon = 'MonsterIcon', model = '" + model +
             "', " + extra + "}")[0]
      .AsTable();
}

std::vector<std::string> WorldMonsterFixture::TakeCalls() {
  return testing_support::TakeList(lua_, "calls");
}

void WorldMonsterFixture::Generate(orvessa::WorldMonster& monster, int frames) {
  engine::Routine routine = monster.Generate();
  // An expectation that fails here does not stop the helper, so the frames are still stepped. They
  // come after the routine, giving work it has started time to finish.
  EXPECT_TRUE(routine.RunToEnd(3)) << "the routine ends within three steps";
  StepFrames(frames);
}

}  // namespace world_monster_test
