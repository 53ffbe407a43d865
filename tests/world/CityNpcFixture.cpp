/*
 * Builds a small city world for NPC tests. The constructor packs three JSON templates into cache
 * bundles, builds the scene with a BuildManager, moves the camera to the city and adds that city
 * through Lua. Tests then create NPCs with AddNpc, step frames with WaitModel until a model is
 * there, and read results from the manager's npcDict or from the Lua lists calls and warned.
 */
#include "world/CityNpcFixture.h"

#include <gtest/gtest.h>

#include "camera/CameraManager.h"
#include "camera/CameraMoveXY.h"
#include "core/helper/InvariantNumbers.h"
#include "platform/engine/core/SceneObject.h"
#include "support/lua/LuaTestHelpers.h"
#include "world/NpcController.h"
#include "world/World.h"

namespace city_npc_test {

namespace {

// Starts with a comma so that several entries can be joined by plain concatenation; bundle name
// and file path are the same string.
std::string NpcFixtureBundle(const std::string& asset) {
  return R"(, {"name": ")" + asset + R"(", "files": [")" + asset + R"("]})";
}

}  // namespace

CityNpcFixture::CityNpcFixture() {
  WriteFile(CacheSource() / "prefabs/template/cityroot.prefab",
            R"({"format": 1, "root": {"name": "CityRoot",
                "children": [{"name": "Center"}, {"name": "Builds"}]}})");
  WriteFile(CacheSource() / "prefabs/npc/npcdummy.prefab", R"({"format": 1, "root": {
      "name": "NpcDummy", "components": [
        {"type": "NpcContainer", "fields": {"animList": [0, 1], "moveSpeed": 0.1}}]}})");
  // The sprite list holds only null entries, which gives the sheet a length without packing any
  // texture.
  WriteFile(CacheSource() / "prefabs/npc/walker.prefab", R"({"format": 1, "root": {
      "name": "Walker", "components": [{"type": "TexSheetAnimBehaviour"}],
      "children": [{"name": "Body", "components": [{"type": "SpriteRenderer"},
        {"type": "TexSheetUnitDefine", "fields": {"spritesNomal": [null, null, null, null, null, null, null, null, null, null,
            null, null, null, null, null, null, null, null, null, null],
          "animationDefine": [[0, 0], [1, 1], [2, 2], [3, 3]]}}]}]}})");
  packed_ = PackCacheBundles(true, NpcFixtureBundle("prefabs/template/cityroot.prefab") +
                                       NpcFixtureBundle("prefabs/npc/npcdummy.prefab") +
                                       NpcFixtureBundle("prefabs/npc/walker.prefab"));
  scene_.emplace(lua_);
  // MakeNpc sets its three functions after the caller's fields are in the table, so an Init passed
  // through AddNpc is overwritten by the recording one.
  Run(R"(
    warned = {} function warning(m) warned[#warned + 1] = m end
    function printd(m) end
    calls = {}
    function MakeNpc(t)
      function t.Init(self, id, model) calls[#calls + 1] = 'Init ' .. id end
      function t.OnMoveEnd(self, id) calls[#calls + 1] = 'OnMoveEnd ' .. id end
      function t.Destroy(self, id) calls[#calls + 1] = 'Destroy ' .. id end
      return t
    end
  )");
  engine::SceneObject* scene = scene_->BuildScene();
  streaming_ = scene_->Streaming();
  manager_ = scene->AddComponent<orvessa::BuildManager>();
  Step();
  orvessa::CameraManager::ChangeCameraDistance(20.0f);
  Run("World.SetConfig({CameraRange = {-100000, 100000, -100000, 100000}})");
  StepFrames(60);
  orvessa::CameraManager::Instance()->MoveController()->SetIdealPos({990.0f, 0.0f, 990.0f}, false);
  StepFrames(2);
  // Map coordinate 165000 becomes world 990, the point the camera was just moved to, a factor of
  // 0.006.
  Run("World.AddCity(7, {info = {x = 165000, y = 165000}}, {})");
}

// The scene is torn down by hand because members are destroyed only after this body, and the
// statics must be reset after the scene is gone.
CityNpcFixture::~CityNpcFixture() {
  scene_.reset();
  orvessa::NpcController::ResetStatics();
}

std::vector<lua::Value> CityNpcFixture::Run(const std::string& chunk) {
  return testing_support::RunChunk(lua_, chunk);
}

std::vector<std::string> CityNpcFixture::TakeCalls() {
  return testing_support::TakeList(lua_, "calls");
}

std::vector<std::string> CityNpcFixture::TakeWarned() {
  return testing_support::TakeList(lua_, "warned");
}

// Repeats the coordinates given to World.AddCity in the constructor; change both together.
engine::Vector3 CityNpcFixture::CityPos() const {
  return orvessa::World::Coord2Pos(165000, 165000);
}

// Looks up with find, since operator[] would insert an empty entry for an unknown id.
std::shared_ptr<orvessa::BuildNpc> CityNpcFixture::Npc(int64_t id) const {
  auto found = manager_->npcDict.find(id);
  return found == manager_->npcDict.end() ? nullptr : found->second;
}

orvessa::NpcContainer* CityNpcFixture::ContainerOf(int64_t id) const {
  std::shared_ptr<orvessa::BuildNpc> npc = Npc(id);
  engine::SceneObject* main = npc ? npc->GetMainObject() : nullptr;
  return main ? main->GetComponent<orvessa::NpcContainer>() : nullptr;
}

// Checks before each step, so a model that is already there costs no frame. Giving up also records
// a test failure, so callers need not report it again.
bool CityNpcFixture::WaitModel(int64_t id) {
  for (int i = 0; i < 30; ++i) {
    orvessa::NpcContainer* container = ContainerOf(id);
    if (container && container->animBehaviour) return true;
    Step();
  }
  ADD_FAILURE() << "NPC " << id << " never showed its model";
  return false;
}

void CityNpcFixture::SetDistance(float distance) {
  orvessa::CameraManager::ChangeCameraDistance(distance);
  StepFrames(60);
  manager_->OnDistanceChanged();
}

// The fields go unquoted into a Lua table constructor: id 5 with "x = 1" runs
// BuildManager.AddNpcObject(5, MakeNpc{x = 1}, true).
void CityNpcFixture::AddNpc(int64_t id, const std::string& fields) {
  Run("BuildManager.AddNpcObject(" + std::to_string(id) + ", MakeNpc{" + fields + "}, true)");
}

// The point (1.5, 0, 2) becomes {X = 1500, Y = 0, Z = 2000}. Lua accepts the trailing comma inside
// the list, but nothing follows the closing brace, so a caller adding more fields supplies the
// separator.
std::string CityNpcFixture::Path(const std::vector<engine::Vector3>& points) {
  std::string list = "lPos = {";
  for (const engine::Vector3& p : points) {
    list += "{X = " + orvessa::ToInvariant(p.x * 1000.0) +
            ", Y = " + orvessa::ToInvariant(p.y * 1000.0) +
            ", Z = " + orvessa::ToInvariant(p.z * 1000.0) + "}, ";
  }
  return list + "}";
}

// A missing container gives infinity, which no comparison with a real offset can match. The local
// position is compared with a world position, so the result relies on the container's parent
// adding no offset.
engine::Vector3 CityNpcFixture::OffsetOf(int64_t id) const {
  orvessa::NpcContainer* container = ContainerOf(id);
  if (!container) return engine::Vector3::PositiveInfinity();
  return container->GetTransform()->LocalPosition() - CityPos();
}

}  // namespace city_npc_test
