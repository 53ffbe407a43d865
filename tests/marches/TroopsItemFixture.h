#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "TroopsMgrFixture.h"
#include "marches/MapBiologyNodeHelper.h"
#include "marches/MapBiologyOperation.h"
#include "marches/TroopsData.h"
#include "marches/TroopsItem.h"
#include "marches/TroopsUnit.h"
#include "marches/TroopsUnitData.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/physics/BoxCollider.h"

namespace troops_item_test {

// One unit record: (row, column, index, soldier id, soldier count, isSub).
struct RecordSpec {
  int32_t row = 0;
  int32_t column = 0;
  int32_t index = 0;
  int32_t soldierId = 0;
  int32_t soldierNum = 0;
  bool isSub = false;
};

inline std::shared_ptr<orvessa::TroopsUnitData> MakeRecord(const RecordSpec& spec) {
  auto record = std::make_shared<orvessa::TroopsUnitData>();
  record->row = spec.row;
  record->column = spec.column;
  record->index = spec.index;
  record->viewSoldierID = spec.soldierId;
  record->isSub = spec.isSub;
  if (spec.soldierId != 0) record->soldiers->Add(spec.soldierId, spec.soldierNum);
  record->soldierNum = spec.soldierNum;
  return record;
}

inline orvessa::TroopsItem::UnitRecords MakeRecords(const std::vector<RecordSpec>& specs) {
  orvessa::TroopsItem::UnitRecords records;
  records.reserve(specs.size());
  for (const RecordSpec& spec : specs) records.push_back(MakeRecord(spec));
  return records;
}

// March data with the values the tests name; soldiers as (profession, soldier id, count).
inline std::shared_ptr<orvessa::TroopsData> MakeTroopsData(
    int64_t id, int32_t status, float direction = 0.0f,
    const std::vector<std::tuple<int32_t, int32_t, int32_t>>& soldiers = {}) {
  auto data = std::make_shared<orvessa::TroopsData>();
  data->id = id;
  data->status = status;
  data->direction = direction;
  data->speed = 100.0f;
  data->luaPath = std::make_shared<orvessa::MapBiologyData::Path>();
  auto army = std::make_shared<orvessa::TroopsData::ArmyDict>();
  for (const auto& [profession, soldierId, count] : soldiers) {
    if (!army->Contains(profession)) {
      army->Add(profession, std::make_shared<orvessa::TroopsData::SoldierMap>());
    }
    (*army->Find(profession))->Add(soldierId, count);
  }
  data->SetAllData(army);
  return data;
}

// A march of the tests: the real class, with a ready look it can build at once instead of
// generating one, and its protected state reachable from the tests.
class TestMarch : public orvessa::TroopsItem {
 public:
  using MapBiology::itemObj;
  using MapBiology::itemTran;
  using MapBiology::mapBiologyNodeHelper;
  using MapBiology::tilod2item;
  using MapBiology::troopsUnits;
  using TroopsItem::DoCreateTroopObj;
  using TroopsItem::DoCreateTroopUnit;
  using TroopsItem::OnTroopUnitCreateOver;

  int64_t Id() const { return _id; }
  void SetId(int64_t id) { _id = id; }
  int32_t X() const { return _x; }
  int32_t Z() const { return _z; }
  const engine::Vector3& WorldPosition() const { return _worldPosition; }
  bool InSightFlag() const { return _inSight; }
  void SetScript(const lua::LuaTable& table) { _scriptLua = table; }

  // A ready look built at once: a root "troops_<id>" with a box collider, a mover and the node
  // component, whose nodes are its children Units (nodeChild, the units' parent), Name
  // (nodeText), MoveEffect, Battle1, Battle2 and Buff; one unit per record under Units, each
  // with its TroopsUnit holding the record, in record order. Marks the units loaded (ready once
  // the march has data).
  void BuildReady(const UnitRecords& records) {
    auto* root = engine::SceneObject::Create("troops_" + std::to_string(_id));
    root->AddComponent<engine::BoxCollider>();
    mboScript = engine::Ref<orvessa::MapBiologyOperation>(
        root->AddComponent<orvessa::MapBiologyOperation>());
    auto* nodes = root->AddComponent<orvessa::MapBiologyNodeHelper>();
    mapBiologyNodeHelper = engine::Ref<orvessa::MapBiologyNodeHelper>(nodes);
    auto child = [root](const char* name) {
      auto* node = engine::SceneObject::Create(name);
      node->GetTransform()->SetParent(root->GetTransform(), false);
      return engine::Ref<engine::SceneObject>(node);
    };
    nodes->nodeChild = child("Units");
    nodes->nodeText = child("Name");
    nodes->nodeMoveEffect = child("MoveEffect");
    nodes->nodeBattleEffect1 = child("Battle1");
    nodes->nodeBattleEffect2 = child("Battle2");
    nodes->noedKingdomBuffEffect = child("Buff");
    int counter = 0;
    for (const auto& record : records) {
      auto* object = engine::SceneObject::Create("go_r" + std::to_string(record->row) + "_c" +
                                                 std::to_string(record->column) + "_a" +
                                                 std::to_string(counter++));
      object->GetTransform()->SetParent(nodes->nodeChild->GetTransform(), false);
      object->GetTransform()->SetLocalPosition(record->position);
      auto* unit = object->AddComponent<orvessa::TroopsUnit>();
      unit->SetUnitData(record);
      troopsUnits.emplace_back(unit);
    }
    itemObj = engine::Ref<engine::SceneObject>(root);
    itemTran = engine::Ref<engine::Transform>(root->GetTransform());
    loadPrefabOver = true;
  }
};

// A march manager laid out as the march scene has it (TroopsMgrFixture), a script state, and a
// factory of march data and ready marches.
class TroopsItemFixture : public troops_mgr_test::TroopsMgrFixture {
 protected:
  static std::shared_ptr<orvessa::TroopsData> MakeTroopsData(
      int64_t id, int32_t status, float direction = 0.0f,
      const std::vector<std::tuple<int32_t, int32_t, int32_t>>& soldiers = {}) {
    return troops_item_test::MakeTroopsData(id, status, direction, soldiers);
  }

  // A ready Troop march of the id with the data and one unit per record.
  std::shared_ptr<TestMarch> MakeReadyMarch(int64_t id,
                                            const std::shared_ptr<orvessa::TroopsData>& data,
                                            const std::vector<RecordSpec>& records) {
    auto march = std::make_shared<TestMarch>();
    march->SetId(id);
    march->SetUnitType(orvessa::UnitType::Troop);
    march->SetTroopsData(data);
    march->BuildReady(MakeRecords(records));
    return march;
  }
};

}  // namespace troops_item_test
