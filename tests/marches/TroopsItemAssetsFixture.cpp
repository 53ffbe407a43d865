/*
 * Builds the world that march tests run in: march templates written as JSON prefabs and packed
 * into bundles, a Lua table that records the calls it receives, and a march manager pointed at
 * those templates. The constructor prepares all of this in order, since files must exist before
 * packing and the script table before a march can take it. Tests then make marches with NewMarch,
 * step frames until they are ready, and read the recorded calls back through TakeCalls. The Lua
 * globals calls, march and initRoot are the shared state between the script side and the C++
 * helpers. Teardown releases the script table and the scene objects before the base fixture goes.
 */
#include "TroopsItemAssetsFixture.h"

#include <gtest/gtest.h>

#include "MarchSceneLayout.h"
#include "core/lua/KEGUITools.h"
#include "formations/FormationTroops.h"
#include "marches/MapBiologyMgr.h"
#include "platform/engine/core/SceneManager.h"
#include "support/lua/LuaTestHelpers.h"
#include "world/World.h"

namespace troops_item_assets_test {

namespace {

// The packer's bundle entry of one file.
std::string MarchFixtureBundle(const std::string& asset) {
  // The text begins with a comma, so entries chain by plain concatenation. For "a.prefab" it gives
  // , {"name": "a.prefab", "files": ["a.prefab"]}.
  return R"(, {"name": ")" + asset + R"(", "files": [")" + asset + R"("]})";
}

// A march root template with the named children.
std::string RootTemplate(const std::string& name, const std::string& children) {
  // The node helper refers to Units and Name by name, so the children passed in must include both.
  return R"({"format": 1, "root": {"name": ")" + name + R"(", "active": false,
    "components": [{"type": "BoxCollider"}, {"type": "MapBiologyOperation"},
      {"type": "MapBiologyNodeHelper", "fields": {"nodeChild": {"ref": "Units"},
        "nodeText": {"ref": "Name"}}}],
    "children": [)" +
         children + "]}}";
}

}  // namespace

TroopsItemAssetsFixture::TroopsItemAssetsFixture() {
  // These statics outlive a single test, so they are reset here as well as in the destructor.
  orvessa::TroopsMgr::ResetStatics();
  orvessa::FormationTroops::ResetStatics();
  orvessa::KEGUITools::SetServerTime(kNow);
  const std::string threeChildren =
      R"({"name": "Units"}, {"name": "Name", "active": false}, {"name": "Tail"})";
  const std::string fiveChildren =
      R"({"name": "Units"}, {"name": "Name", "active": false},
         {"name": "Slot2", "active": false}, {"name": "Slot3", "active": false},
         {"name": "Tail"})";
  WriteFile(CacheSource() / "prefabs/troop/troopsroot.prefab",
            RootTemplate("TroopsRoot", threeChildren));
  WriteFile(CacheSource() / "prefabs/troop/fivechildren.prefab",
            RootTemplate("FiveChildren", fiveChildren));
  // Name has no active flag here, unlike in the other root templates, where it starts inactive.
  WriteFile(CacheSource() / "prefabs/troop/twochildren.prefab",
            RootTemplate("TwoChildren", R"({"name": "Units"}, {"name": "Name"})"));
  WriteFile(CacheSource() / "prefabs/troop/roottransport.prefab",
            RootTemplate("RootTransport", threeChildren));
  WriteFile(CacheSource() / "prefabs/troop/unit.prefab",
            R"({"format": 1, "root": {"name": "Unit", "children": [
              {"name": "Sprite", "components": [{"type": "ColorReplaceHelper"}]}]}})");
  // The result is kept rather than checked, because a test body can assert on it. kMissingTemplate
  // is neither written nor listed here.
  packed_ = PackCacheBundles(true, MarchFixtureBundle("prefabs/troop/troopsroot.prefab") +
                                       MarchFixtureBundle("prefabs/troop/fivechildren.prefab") +
                                       MarchFixtureBundle("prefabs/troop/twochildren.prefab") +
                                       MarchFixtureBundle("prefabs/troop/roottransport.prefab") +
                                       MarchFixtureBundle("prefabs/troop/unit.prefab"));
  // note looks up the global calls each time it runs instead of capturing the table, which lets
  // TakeCalls swap in an empty one.
  Run(R"(
    calls = {}
    local function note(text) calls[#calls + 1] = text end
    march = {}
    function march.Init(self, id, root, owner)
      initRoot = root
      note('Init ' .. id .. ' ' .. tostring(owner))
    end
    function march.SelectTarget(self, id, target, kind, position)
      note('SelectTarget ' .. id .. ' ' .. target .. ' ' .. kind .. ' ' .. position.x)
    end
    function march.Move(self, id, point) note('Move ' .. id .. ' ' .. point.x .. ' ' .. point.z) end
    function march.OnDrag(self, id) note('OnDrag ' .. id) end
    function march.OnRelease(self, id) note('OnRelease ' .. id) end
  )");
  script_ = lua_.GetGlobal("march").AsTable();

  engine::SceneObject* root = march_scene_test::MakeMarchSceneLayout().root;
  manager_ = root->AddComponent<orvessa::TroopsMgr>();
  manager_->PID = "p1";
  manager_->troopsRootPrefabPath = kRootTemplate;
  manager_->troopsUnitCommon = "prefabs/troop/unit.prefab";
  manager_->transportCartID = kCartSoldier;
  // Gives this soldier a path with no bundle behind it, so tests can reach the failed load.
  manager_->unitPrefabPathDict[kMissingSoldier] = kMissingTemplate;
}

TroopsItemAssetsFixture::~TroopsItemAssetsFixture() {
  orvessa::TroopsMgr::ResetStatics();
  orvessa::FormationTroops::ResetStatics();
  orvessa::MapBiologyMgr::bSimpleShadow = false;
}

void TroopsItemAssetsFixture::TearDown() {
  // The marches' objects hold handlers of the script table: they go before the state does.
  script_ = lua::LuaTable();
  orvessa::World::ResetStatics();
  for (engine::SceneObject* object : engine::SceneManager::GetActiveScene().GetRootObjects()) {
    engine::DestroyImmediate(object);
  }
  ResourceMgrFixture::TearDown();
}

std::vector<lua::Value> TroopsItemAssetsFixture::Run(const std::string& chunk) {
  return testing_support::RunChunk(lua_, chunk);
}

std::string TroopsItemAssetsFixture::TakeCalls() {
  // Reading also clears: after OnDrag and OnRelease for march 5 this returns "OnDrag 5,OnRelease
  // 5", and a second call returns an empty string.
  return Run("local text = table.concat(calls, ',') calls = {} return text")[0].AsString();
}

engine::SceneObject* TroopsItemAssetsFixture::InitRoot() {
  // TakeCalls leaves initRoot alone, so the root stays available until another Init replaces it.
  // An object of another type gives null.
  return dynamic_cast<engine::SceneObject*>(Run("return initRoot")[0].AsObject().Get());
}

std::shared_ptr<ItemMarch> TroopsItemAssetsFixture::NewMarch(
    int64_t id, orvessa::UnitType type, const std::shared_ptr<orvessa::TroopsData>& data) {
  auto march = std::make_shared<ItemMarch>();
  march->SetId(id);
  march->SetUnitType(type);
  march->SetPos(6000, 9000);
  // The SetPos above counted itself, so the counter restarts and tests see only later moves.
  march->setPosCalls = 0;
  march->SetScript(script_);
  // Writes into the caller's data, which must not be null. The value matches the manager's PID.
  data->pid = "p1";
  march->SetTroopsData(data);
  return march;
}

engine::SceneObject* TroopsItemAssetsFixture::Instance(const std::string& path) {
  engine::SceneObject* object = Cache().InstantiateObj(path);
  // A failed load is reported but does not stop the test, and the caller still receives the null.
  EXPECT_NE(object, nullptr) << path;
  return object;
}

void TroopsItemAssetsFixture::SetUpWithRecords(ItemMarch& march, engine::SceneObject* root,
                                               const orvessa::TroopsItem::UnitRecords& records,
                                               bool formCache) {
  const orvessa::UnitType type = march.GetUnitType();
  // The root is created while the type reads None, which keeps that step from making units. The
  // real type must be back before SetTroopsUnits runs, as the records' units belong to it.
  march.SetUnitType(orvessa::UnitType::None);
  march.DoCreateTroopObj(root, formCache);
  march.SetUnitType(type);
  march.SetTroopsUnits(true, &records, engine::Vector3::Zero(), nullptr, formCache);
}

bool TroopsItemAssetsFixture::StepUntilReady(const orvessa::TroopsItem& march) {
  // A march that is already ready takes no step. The state is read again after the loop, so one
  // that becomes ready on the 60th step still counts.
  for (int frame = 0; frame < 60 && !march.ReadyState(); ++frame) Step();
  return march.ReadyState();
}

}  // namespace troops_item_assets_test
