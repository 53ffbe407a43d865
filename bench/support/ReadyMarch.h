#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "marches/MapBiologyNodeHelper.h"
#include "marches/MapBiologyOperation.h"
#include "marches/TroopsData.h"
#include "marches/TroopsItem.h"
#include "marches/TroopsUnit.h"
#include "marches/TroopsUnitData.h"
#include "marches/UnitMove.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/physics/BoxCollider.h"
#include "world/World.h"

namespace bench_support {

// The real march with the steps of its generation reachable, so that a bench (or the test of a
// bench's reference) can make it ready from objects it builds itself instead of templates from
// the asset cache.
class ReadyMarch : public orvessa::TroopsItem {
 public:
  using MapBiology::troopsUnits;
  using TroopsItem::DoCreateTroopObj;
  using TroopsItem::DoCreateTroopUnit;
  using TroopsItem::OnTroopUnitCreateOver;
  void SetId(int64_t id) { _id = id; }
  // The root object the march walks (its mover's object).
  engine::SceneObject* rootObject = nullptr;
};

// What a march is made of: its server path in map coordinates, its speed, when it started on
// the server clock and its count of units (a hero and rows of five behind it).
struct ReadyMarchPlan {
  int64_t id = 0;
  std::vector<engine::Vector2> path;
  float speed = 100.0f;
  int64_t startTime = 0;
  int units = 10;
  const char* owner = "p1";
};

inline engine::SceneObject* ReadyMarchChild(const char* name, engine::SceneObject* parent) {
  engine::SceneObject* object = engine::SceneObject::Create(name);
  object->GetTransform()->SetParent(parent->GetTransform(), false);
  return object;
}

// Unit u's formation record: the hero at row 0, then rows of five soldiers 0.8 apart behind it.
inline std::shared_ptr<orvessa::TroopsUnitData> ReadyMarchRecord(int u) {
  constexpr int kColumns = 5;
  constexpr float kSpacing = 0.8f;
  auto record = std::make_shared<orvessa::TroopsUnitData>();
  record->row = u == 0 ? 0 : 1 + (u - 1) / kColumns;
  record->column = u == 0 ? 0 : (u - 1) % kColumns;
  record->index = u == 0 ? 0 : record->column;
  record->soldierNum = u == 0 ? 0 : 10;
  const float x = u == 0 ? 0.0f : (static_cast<float>(record->column) - 2.0f) * kSpacing;
  record->position = record->initPosition = {x, 0.0f, -static_cast<float>(record->row) * kSpacing};
  return record;
}

// A march made ready the way its generation makes it: a root object with a box collider, the
// mover and the node component set up by the march's own root step, one unit object per
// formation record (each with its UnitMove) made into a drawn unit by the march's own unit step,
// then the march's completion, which walks the rest of its path from its server-time position.
// The march turns toward each point it starts to walk to. It is not registered anywhere.
inline std::shared_ptr<ReadyMarch> MakeReadyMarch(const ReadyMarchPlan& plan) {
  auto data = std::make_shared<orvessa::TroopsData>();
  data->id = plan.id;
  data->status = 4;
  data->speed = plan.speed;
  data->pid = plan.owner;
  data->luaPath = std::make_shared<orvessa::MapBiologyData::Path>(plan.path);
  data->startTime = plan.startTime;
  data->SetAllData(std::make_shared<orvessa::TroopsData::ArmyDict>());

  auto march = std::make_shared<ReadyMarch>();
  march->SetId(plan.id);
  march->SetTroopsData(data);
  march->AutoCalculateDirection = true;
  const engine::Vector2 start = plan.path.front();
  march->SetPos(static_cast<int32_t>(start.x), static_cast<int32_t>(start.y));
  for (const engine::Vector2& point : plan.path) {
    march->pathPoints.push_back(
        orvessa::World::Coord2Pos(static_cast<int32_t>(point.x), static_cast<int32_t>(point.y), 0));
  }
  engine::SceneObject* root = engine::SceneObject::Create("TroopsRoot");
  march->rootObject = root;
  root->AddComponent<engine::BoxCollider>();
  root->AddComponent<orvessa::MapBiologyOperation>();
  auto* nodes = root->AddComponent<orvessa::MapBiologyNodeHelper>();
  nodes->nodeChild = engine::Ref<engine::SceneObject>(ReadyMarchChild("Units", root));
  nodes->nodeText = engine::Ref<engine::SceneObject>(ReadyMarchChild("Name", root));
  ReadyMarchChild("Tail", root);
  // The root step without units (as for a kind that makes none), then the units of the records
  // by the march's own unit step, then the completion.
  march->SetUnitType(orvessa::UnitType::None);
  march->DoCreateTroopObj(root, false);
  march->SetUnitType(orvessa::UnitType::Troop);
  auto counter = std::make_shared<int32_t>(0);
  for (int u = 0; u < plan.units; ++u) {
    engine::SceneObject* unit = engine::SceneObject::Create("Unit");
    ReadyMarchChild("Sprite", unit);
    unit->AddComponent<orvessa::UnitMove>();
    march->DoCreateTroopUnit(unit, ReadyMarchRecord(u), engine::Vector3::One(), true, counter);
  }
  march->OnTroopUnitCreateOver(nullptr);
  return march;
}

}  // namespace bench_support
