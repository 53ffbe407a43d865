#include "marches/MapBiologyMgr.h"

#include <memory>

#include "core/helper/TextFormat.h"
#include "marches/MapBiology.h"
#include "marches/TroopsMgr.h"
#include "marches/TroopsRunningHelper.h"
#include "platform/engine/app/Debug.h"
#include "platform/lua/LuaTable.h"
#include "world/World.h"

namespace orvessa {

const engine::TypeInfo& MapBiologyMgr::StaticType() {
  static const engine::TypeInfo type("MapBiologyMgr", &engine::Behaviour::StaticType(),
                                     [] { return std::make_unique<MapBiologyMgr>(); });
  return type;
}

std::shared_ptr<MapBiology> MapBiologyMgr::GetMapBiologyById(int64_t id) {
  // The marches and carts, the scouts and the arena marches are searched after the monsters
  // once their registries hold them.
  return std::dynamic_pointer_cast<MapBiology>(World::GetMonster(id));
}

engine::Vector3 MapBiologyMgr::GetMapBiologyObjectPosition(int64_t id) {
  const std::shared_ptr<MapBiology> creature = GetMapBiologyById(id);
  if (!creature || !creature->ReadyState()) return {};
  // A creature ready with its far-zoom symbol has no full look to stand at.
  const engine::Transform* look = creature->ItemTran();
  return look ? look->Position() : engine::Vector3();
}

float MapBiologyMgr::GetSpeed(int64_t id) {
  const std::shared_ptr<MapBiology> creature = GetMapBiologyById(id);
  return creature && creature->mapBiologyData ? creature->mapBiologyData->speed : 0.0f;
}

engine::Vector3 MapBiologyMgr::TurnToByBattleTarget(int64_t battleTarget, int64_t selfId,
                                                    const engine::Vector3& selfPosition,
                                                    const engine::Vector3& battleTargetPosition) {
  if (battleTarget <= 0) return {};
  const std::shared_ptr<MapBiology> self = GetMapBiologyById(selfId);
  if (!self || !self->ReadyState() || !self->mapBiologyData ||
      !TroopsMgr::IsBattleStatus(self->mapBiologyData->status)) {
    return {};
  }
  const std::shared_ptr<MapBiology> target = GetMapBiologyById(battleTarget);
  if (!target || !target->ReadyState()) return {};

  const engine::Vector3 position = GetMapBiologyObjectPosition(battleTarget);
  const float angle = TroopsRunningHelper::GetAngleByVec3(selfPosition, position);
  // Exact on purpose: any drift of the facing turns the creature again.
  if (position == battleTargetPosition && self->mapBiologyData->direction == angle) {
    return position;
  }
  self->TurnTo(angle, false);
  return position;
}

void MapBiologyMgr::SwithShadowMode(bool simpleShadow) {
  World::SwithShadowMode(simpleShadow);
  TroopsMgr::SwithShadowMode(simpleShadow);
  bSimpleShadow = simpleShadow;
}

void MapBiologyMgr::SetBiologyAttrs(const lua::LuaTable& luaTable) {
  biologyAttrs.clear();
  if (luaTable.IsEmpty()) return;
  luaTable.ForEach([](const lua::Value& key, const lua::Value& value) {
    if (key.GetKind() != lua::Value::Kind::Integer) return;
    if (value.GetKind() != lua::Value::Kind::Table) {
      engine::Debug::LogWarning(Format("MapBiologyMgr.SetBiologyAttrs: entry {0} is no table ({1})",
                                       key.AsInteger(), value.TypeName()));
      return;
    }
    const lua::LuaTable entry = value.AsTable();
    biologyAttrs.push_back(std::make_shared<BiologyAttr>(
        entry.TryGet<int>("id", 0), static_cast<UnitType>(entry.TryGet<int>("unitType", 0)),
        entry.TryGet<float>("turnActionRate", 0.0f), entry.TryGet<float>("moveSpeed", 0.0f)));
  });
}

std::shared_ptr<BiologyAttr> MapBiologyMgr::GetGetBiologyAttr(int64_t id) {
  for (const std::shared_ptr<BiologyAttr>& attr : biologyAttrs) {
    if (attr && attr->id == id) return attr;
  }
  return nullptr;
}

}  // namespace orvessa
