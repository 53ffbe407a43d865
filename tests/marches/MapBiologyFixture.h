#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/lua/ScriptFixture.h"
#include "marches/MapBiology.h"
#include "marches/MapBiologyData.h"
#include "marches/MapBiologyNodeHelper.h"
#include "marches/MapBiologyOperation.h"
#include "marches/TroopsUnit.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/physics/BoxCollider.h"

namespace map_biology_test {

// A creature of the tests: the base with a look it builds at once instead of loading one. Its
// protected fields are reachable from the tests.
class TestCreature : public orvessa::MapBiology {
 public:
  using MapBiology::correctionPoints;
  using MapBiology::itemObj;
  using MapBiology::itemTran;
  using MapBiology::m_tempDire;
  using MapBiology::movingHandlers;
  using MapBiology::MyDebug;
  using MapBiology::NewPath;
  using MapBiology::tilod2item;
  using MapBiology::troopsUnits;

  int64_t Id() const { return _id; }
  void SetId(int64_t id) { _id = id; }
  const engine::Vector3& WorldPosition() const { return _worldPosition; }
  int32_t X() const { return _x; }
  int32_t Z() const { return _z; }
  bool InSightFlag() const { return _inSight; }
  void SetScript(const lua::LuaTable& table) { _scriptLua = table; }

  // Builds the full look at once: a root object named "Troop_<id>" with a box collider, a mover
  // and the node references, `units` drawn units under it, and marks the look loaded (ready once
  // the data record is there).
  void BuildLook(int units) {
    auto* root = engine::SceneObject::Create("Troop_" + std::to_string(_id));
    root->AddComponent<engine::BoxCollider>();
    mboScript = engine::Ref<orvessa::MapBiologyOperation>(
        root->AddComponent<orvessa::MapBiologyOperation>());
    mapBiologyNodeHelper = engine::Ref<orvessa::MapBiologyNodeHelper>(
        root->AddComponent<orvessa::MapBiologyNodeHelper>());
    for (int i = 0; i < units; ++i) {
      auto* unit = engine::SceneObject::Create("Unit" + std::to_string(i));
      unit->GetTransform()->SetParent(root->GetTransform(), false);
      troopsUnits.emplace_back(unit->AddComponent<orvessa::TroopsUnit>());
    }
    itemObj = engine::Ref<engine::SceneObject>(root);
    itemTran = engine::Ref<engine::Transform>(root->GetTransform());
    loadPrefabOver = true;
  }
};

// A creature data record with the values the tests name.
inline std::shared_ptr<orvessa::MapBiologyData> MakeData(int64_t id, float speed, int32_t status,
                                                         std::vector<engine::Vector2> path = {},
                                                         int64_t startTime = 0) {
  auto data = std::make_shared<orvessa::MapBiologyData>();
  data->id = id;
  data->speed = speed;
  data->status = status;
  data->startTime = startTime;
  data->luaPath = std::make_shared<orvessa::MapBiologyData::Path>(std::move(path));
  return data;
}

// A fresh script state and player, with a creature factory.
class MapBiologyFixture : public orvessa_testing::ScriptFixture {
 protected:
  // A creature of the id and kind holding a data record, its look built with `units` units
  // when `ready`.
  std::shared_ptr<TestCreature> MakeCreature(int64_t id, orvessa::UnitType kind, bool ready,
                                             int units = 2) {
    auto creature = std::make_shared<TestCreature>();
    creature->SetId(id);
    creature->SetUnitType(kind);
    creature->SetMapBiologyData(MakeData(id, 100.0f, 4));
    if (ready) creature->BuildLook(units);
    return creature;
  }
};

}  // namespace map_biology_test
