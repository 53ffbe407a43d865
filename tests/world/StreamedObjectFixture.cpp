/*
 * Sets up a world scene that tests of streamed objects can drive frame by frame. The constructor
 * writes templates and packs them into bundles, loads a script table that logs its calls, then
 * places the camera and zooms in. Tests then make an element, generate it, step frames until its
 * main object arrives, and compare the logged calls. Camera, zoom and world state live in statics
 * shared by the whole test program, so the destructor resets several of them for the next test.
 */
#include "world/StreamedObjectFixture.h"

#include <gtest/gtest.h>

#include "camera/CameraManager.h"
#include "camera/CameraMoveXY.h"
#include "camera/SightManager.h"
#include "camera/SightScene.h"
#include "camera/ToolkitCameraScene.h"
#include "core/settings/QualityManager.h"
#include "marches/TroopsMgr.h"
#include "support/lua/LuaTestHelpers.h"
#include "ui/components/ElementInfo.h"
#include "world/World.h"
#include "world/objects/WorldObjectPool.h"

namespace world_objects_test {

namespace {

// The packer's bundle entry of one template.
std::string StreamedFixtureBundle(const std::string& asset) {
  // Each entry starts with a comma because it is appended to a JSON list that already has entries,
  // so several can simply be joined. The name goes in unescaped and must hold no quotes or
  // backslashes.
  return R"(, {"name": ")" + asset + R"(", "files": [")" + asset + R"("]})";
}

}  // namespace

StreamedObjectFixture::StreamedObjectFixture() {
  WriteFile(CacheSource() / "prefabs/elemmodel.prefab", R"({"format": 1, "root": {
      "name": "ElemModel", "components": [{"type": "ElementInfo", "fields": {"info": "model"}},
        {"type": "DynmaicParamHandler", "fields": {"initOnEnabled": true}}],
      "children": [
        {"name": "Body", "active": false, "components": [{"type": "BoxCollider"}]},
        {"name": "Sprite", "components": [{"type": "SpriteRenderer"}]}]}})");
  // The fader's "ref" finds its sprite by the child's name, so renaming the child "Sprite" means
  // changing both places.
  WriteFile(CacheSource() / "prefabs/elemicon.prefab", R"({"format": 1, "root": {
      "name": "ElemIcon", "tag": "Icon", "components": [
        {"type": "ElementInfo", "fields": {"info": "icon"}},
        {"type": "StateActivatorComp"},
        {"type": "AnimS_FadeSimple", "fields": {"_fadeInTimeout": 0.2, "_componentMode": 1,
          "_spriteArray": [{"ref": "Sprite", "component": "SpriteRenderer"}]}}],
      "children": [{"name": "Sprite",
        "components": [{"type": "SpriteRenderer"}, {"type": "BoxCollider"}]}]}})");
  WriteFile(CacheSource() / "prefabs/elemicon_low.prefab", R"({"format": 1, "root": {
      "name": "ElemIconLow", "tag": "Icon",
      "components": [{"type": "ElementInfo", "fields": {"info": "icon low"}}]}})");
  WriteFile(CacheSource() / "prefabs/elempooled.prefab", R"({"format": 1, "root": {
      "name": "ElemPooled", "components": [{"type": "PrefabPoolItem"},
        {"type": "ElementInfo", "fields": {"info": "pooled"}}]}})");
  WriteFile(CacheSource() / "prefabs/creaturebody.prefab", R"({"format": 1, "root": {
      "name": "CreatureBody", "components": [{"type": "SpriteRenderer"}]}})");
  WriteFile(CacheSource() / "aqualityd.txt", "elemicon\n");
  // Packing comes after all the writes, since it bundles the files they leave in the cache source.
  // The result is kept for tests to assert on.
  packed_ = PackCacheBundles(true, StreamedFixtureBundle("prefabs/elemmodel.prefab") +
                                       StreamedFixtureBundle("prefabs/elemicon.prefab") +
                                       StreamedFixtureBundle("prefabs/elemicon_low.prefab") +
                                       StreamedFixtureBundle("prefabs/elempooled.prefab") +
                                       StreamedFixtureBundle("prefabs/creaturebody.prefab") +
                                       StreamedFixtureBundle("aqualityd.txt"));
  // `calls` and `elem` are globals because C++ looks them up by name. Appending at #calls + 1
  // keeps call order: Init on the "model" template at level 1 logs "Init model 1".
  testing_support::RunChunk(lua_, R"(
    calls = {}
    local function note(obj) return obj:GetComponent('ElementInfo').info end
    elem = {}
    function elem.Init(self, obj, level) calls[#calls + 1] = 'Init ' .. note(obj) .. ' ' .. level end
    function elem.Destroy(self, obj, level)
      calls[#calls + 1] = 'Destroy ' .. note(obj) .. ' ' .. level
    end
    function elem.OnLodChanged(self, old, new)
      calls[#calls + 1] = 'OnLodChanged ' .. old .. ' ' .. new
    end
  )");
  script_ = lua_.GetGlobal("elem").AsTable();

  toolkit_camera_test::MakePivotRig();
  engine::SceneObject* scene = engine::SceneObject::Create("World");
  scene->AddComponent<orvessa::SightManager>();
  orvessa::SightManager::GetLodDefine(0);  // the built-in zoom table
  Step();
  orvessa::World::SetConfig(
      testing_support::RunChunk(lua_,
                                "return {CameraRange = {-100000, 100000, -100000, 100000}}")[0]
          .AsTable());
  // 990 is the centre of tile 5 at 180 units a tile: 5 * 180 + 90. The wide CameraRange is set
  // first so that it covers this position.
  orvessa::CameraManager::Instance()->MoveController()->SetIdealPos({990.0f, 0.0f, 990.0f}, false);
  ZoomTo(1);
}

StreamedObjectFixture::~StreamedObjectFixture() {
  orvessa::QualityManager::SetEffectDetail(0);
  orvessa::WorldObjectPool::ResetStatics();
  orvessa::SightManager::ResetStatics();
  orvessa::TroopsMgr::ResetStatics();
}

// `level` indexes the distance table unchecked. A failed assertion leaves only this function, so
// the caller, even the constructor, carries on.
void StreamedObjectFixture::ZoomTo(int level) {
  orvessa::CameraManager::ChangeCameraDistance(camera_test::kLevelDistances[level]);
  StepFrames(3);
  ASSERT_EQ(orvessa::SightManager::Instance()->CurrentLod(), level);
}

void StreamedObjectFixture::RunRoutine(orvessa::ProceduralBase& object) {
  engine::Routine routine = object.Generate();
  EXPECT_TRUE(routine.RunToEnd(3)) << "the routine ends within three steps";
}

std::shared_ptr<TestElement> StreamedObjectFixture::MakeElement(const std::string& model,
                                                                const std::string& icon) {
  auto element = std::make_shared<TestElement>(kTileFive, kTileFive);
  // Every element made here gets id 42; a test needing distinct ids must call Setup again.
  element->Setup(42, model, icon, script_);
  return element;
}

bool StreamedObjectFixture::WaitLoaded(const orvessa::ProceduralElememt& element) {
  // Loading is checked before each step, so a loaded element costs no frame, while one whose
  // template never arrives uses all 20.
  for (int i = 0; i < 20 && !element.IsLoaded(); ++i) Step();
  EXPECT_TRUE(element.IsLoaded()) << "no main object arrived";
  return element.IsLoaded();
}

std::vector<std::string> StreamedObjectFixture::TakeCalls() {
  return testing_support::TakeList(lua_, "calls");
}

std::string StreamedObjectFixture::NoteOf(const engine::SceneObject* object) {
  // A null object and one without ElementInfo, such as CreatureBody, both give "", so an empty
  // note does not prove that the object is absent.
  const auto* info = object ? object->GetComponent<orvessa::ElementInfo>() : nullptr;
  return info ? info->info : std::string();
}

}  // namespace world_objects_test
