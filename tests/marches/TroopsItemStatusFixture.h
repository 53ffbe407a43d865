#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "FormationTableSupport.h"
#include "TroopsItemFixture.h"
#include "battle/ArenaMgr.h"
#include "battle/DungeonMgr.h"
#include "formations/EnumTexSheetAnimType.h"
#include "formations/FormationTroops.h"
#include "formations/PathfindingMgr.h"
#include "formations/RouteLinesLayout.h"
#include "marches/MapBiology.h"
#include "marches/TroopsItem_lua.h"
#include "marches/TroopsUnit.h"
#include "marches/UnitMove.h"
#include "platform/engine/core/Random.h"
#include "platform/lua/Lua.h"
#include "world/objects/ProceduralScriptFamily.h"

namespace troops_item_test {

// Ready marches for the status reactions: each record stands at (column, 0, -row) as its home
// place, so that turning, homing and battle places can be read off the units; a route-line
// manager, a fixed random seed and the scene-battle flags put back after each test. A redeploy
// lays the march out with the formation builder, whose soldier-matrix table starts empty (only
// heroes shown) and is emptied again after each test.
class TroopsItemStatusFixture : public TroopsItemFixture {
 public:
  // For the data makers of the test files.
  using TroopsItemFixture::MakeTroopsData;

 protected:
  static constexpr int32_t kSeed = 39;

  TroopsItemStatusFixture() {
    // A march crosses to the scripts as a TroopsItem once its class has joined the streamed
    // family (the march's registration does so; joining again changes nothing).
    orvessa::procedural_family::JoinProceduralFamily<orvessa::TroopsItem>();
    lines_ = orvessa_testing::MakeRouteLines("RouteLines");
    engine::Random::InitState(kSeed);
    ResetSceneFlags();
    orvessa::FormationTroops::ResetStatics();
  }
  ~TroopsItemStatusFixture() override {
    orvessa::FormationTroops::ResetStatics();
    ResetSceneFlags();
    orvessa::MapBiology::BattleLog = 0;
  }

  // Loads soldier-matrix rows (formation_table_support::FixedRow) for the builder.
  void LoadFormationRows(const std::string& rows) {
    Run(formation_table_support::LoadRowsChunk(rows));
  }

  static void ResetSceneFlags() {
    orvessa::ArenaMgr::B_INARENA_BATTLING = false;
    orvessa::DungeonMgr::B_INDUNGEON_BTTALING = false;
  }

  // The home place of a record.
  static engine::Vector3 HomeOf(const RecordSpec& spec) {
    return {static_cast<float>(spec.column), 0.0f, -static_cast<float>(spec.row)};
  }

  // A ready Troop march whose units stand at their home places (see above); `withMoves` gives
  // every unit a UnitMove, so that its moves take frames and report to the march.
  std::shared_ptr<TestMarch> MakeMarch(int64_t id, const std::shared_ptr<orvessa::TroopsData>& data,
                                       const std::vector<RecordSpec>& specs,
                                       bool withMoves = false) {
    orvessa::TroopsItem::UnitRecords records = MakeRecords(specs);
    for (size_t i = 0; i < specs.size(); ++i) {
      records[i]->position = records[i]->initPosition = HomeOf(specs[i]);
    }
    auto march = std::make_shared<TestMarch>();
    march->SetId(id);
    march->SetUnitType(orvessa::UnitType::Troop);
    march->SetTroopsData(data);
    march->BuildReady(records);
    int32_t formationIndex = 0;
    for (const engine::Ref<orvessa::TroopsUnit>& unit : march->troopsUnits) {
      unit->init_position = unit->src_position = unit->troopsUnitData->position;
      if (!withMoves) continue;
      unit->GetSceneObject()->AddComponent<orvessa::UnitMove>();
      unit->unitMove =
          engine::Ref<orvessa::UnitMove>(unit->GetSceneObject()->GetComponent<orvessa::UnitMove>());
      TestMarch* raw = march.get();
      unit->SetMoveCallback(
          [raw](int32_t index) { raw->UnitMoveOverCallback(index); },
          [raw](float distance, int32_t index) { raw->UnitStartMoveCallback(distance, index); },
          formationIndex++);
    }
    return march;
  }

  void SetGlobal(const char* name, const std::shared_ptr<orvessa::TroopsItem>& march) {
    lua_State* L = state_.Raw();
    lua::Stack<std::shared_ptr<orvessa::TroopsItem>>::Push(L, march);
    lua_setglobal(L, name);
  }

  static std::vector<orvessa::EnumTexSheetAnimType> UnitAnims(const TestMarch& march) {
    std::vector<orvessa::EnumTexSheetAnimType> anims;
    for (const auto& unit : march.troopsUnits) anims.push_back(unit->currTexSheetAnim);
    return anims;
  }
  static std::vector<engine::Vector3> UnitPlaces(const TestMarch& march) {
    std::vector<engine::Vector3> places;
    for (const auto& unit : march.troopsUnits) {
      places.push_back(unit->GetTransform()->LocalPosition());
    }
    return places;
  }
  static bool NodeShown(const engine::Ref<engine::SceneObject>& node) { return node->ActiveSelf(); }

  orvessa::PathfindingMgr* lines_ = nullptr;
};

// Two vectors equal within float noise.
inline void ExpectNear(const engine::Vector3& actual, const engine::Vector3& expected,
                       const char* what) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
  EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
  EXPECT_NEAR(actual.z, expected.z, 1e-4f) << what;
}

}  // namespace troops_item_test
