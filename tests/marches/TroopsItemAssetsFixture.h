#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "TroopsItemFixture.h"
#include "marches/TroopsData.h"
#include "marches/TroopsItem.h"
#include "marches/TroopsMgr.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/lua/LuaState.h"
#include "platform/lua/LuaTable.h"
#include "resources/cache/ResourceMgrFixture.h"
#include "support/lua/GameScriptScope.h"

namespace troops_item_assets_test {

// March data of the id and status, facing `direction`, with no soldiers.
inline std::shared_ptr<orvessa::TroopsData> Data(int64_t id, int32_t status,
                                                 float direction = 0.0f) {
  return troops_item_test::MakeTroopsData(id, status, direction);
}

using troops_item_test::RecordSpec;

// The server clock of the tests; start times are given relative to it.
constexpr int64_t kNow = 1'700'000'000'000;

// A march of the tests that also counts its moves to map coordinates (each snap to the
// server-time position makes one).
class ItemMarch : public troops_item_test::TestMarch {
 public:
  using TroopsItem::SetPos;
  void SetPos(int32_t x, int32_t z) override {
    ++setPosCalls;
    TestMarch::SetPos(x, z);
  }
  bool AutoDirection() const { return AutoCalculateDirection; }

  int setPosCalls = 0;
};

// Marches over the real asset cache: templates packed into bundles by the real packer, a march
// manager laid out as the march scene has it (its unit table pointing at the templates), every
// script binding in a fresh script state, and the march script table `march`, which records
// its calls in the global list `calls`:
//   "Init <id> <owner>" (the root object it got goes to the global initRoot)  "SelectTarget <id>
//   <target> <kind> <x>" "Move <id> <x> <z>"  "OnDrag <id>"  "OnRelease <id>"
// Templates (each its own bundle):
//   prefabs/troop/troopsroot.prefab   the march root: box collider, mover, node component
//                                      (nodeChild Units, nodeText Name, inactive); children
//                                      Units, Name, Tail
//   prefabs/troop/fivechildren.prefab the same with children Units, Name, Slot2, Slot3, Tail
//   prefabs/troop/twochildren.prefab  the same with children Units, Name
//   prefabs/troop/roottransport.prefab the cart root, laid out as troopsroot
//   prefabs/troop/unit.prefab          a unit: a child Sprite with a colour setter
// The manager's common unit template is unit.prefab; soldier kMissingSoldier's template is
// not packed, so it never loads.
class TroopsItemAssetsFixture : public cache_test::ResourceMgrFixture {
 protected:
  static constexpr const char* kRootTemplate = "prefabs/troop/troopsroot.prefab";
  static constexpr const char* kFiveChildTemplate = "prefabs/troop/fivechildren.prefab";
  static constexpr const char* kTwoChildTemplate = "prefabs/troop/twochildren.prefab";
  static constexpr const char* kMissingTemplate = "prefabs/troop/missing.prefab";
  static constexpr int32_t kMissingSoldier = 66;
  static constexpr int32_t kCartSoldier = 900;

  TroopsItemAssetsFixture();
  ~TroopsItemAssetsFixture() override;
  void TearDown() override;

  // Runs a chunk in the test's state; its results.
  std::vector<lua::Value> Run(const std::string& chunk);
  // The script calls recorded since the last take, joined by ",".
  std::string TakeCalls();
  // The root object the last "Init" got.
  engine::SceneObject* InitRoot();

  // A march of the id, kind and data (or fresh data of the status) with the recording table,
  // at map coordinates (6000, 9000).
  std::shared_ptr<ItemMarch> NewMarch(int64_t id, orvessa::UnitType type,
                                      const std::shared_ptr<orvessa::TroopsData>& data);
  // A new instance of a packed template, at once.
  engine::SceneObject* Instance(const std::string& path);
  // Sets the root up as the generation does, without units (as for a kind that makes none),
  // then gives the march its kind back and makes the units of the records.
  void SetUpWithRecords(ItemMarch& march, engine::SceneObject* root,
                        const orvessa::TroopsItem::UnitRecords& records, bool formCache);
  void SetUpWithRecords(ItemMarch& march, engine::SceneObject* root,
                        const std::vector<RecordSpec>& records, bool formCache) {
    SetUpWithRecords(march, root, troops_item_test::MakeRecords(records), formCache);
  }
  // Steps frames until the march is ready (at most 60); whether it got ready.
  bool StepUntilReady(const orvessa::TroopsItem& march);

  lua::LuaState lua_;
  testing_support::GameScriptScope scripts_{lua_, true};
  lua::LuaTable script_;
  orvessa::TroopsMgr* manager_ = nullptr;
  bool packed_ = false;
};

}  // namespace troops_item_assets_test
