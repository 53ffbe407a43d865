/*
 * Looks up map creatures by id, or by id and unit kind, and answers questions about their place,
 * speed and facing. The helpers in map_biology_lookup each ask one registry, and the public
 * lookups combine them. No creature is cached between calls: each query finds it again, and a
 * missing one becomes a null pointer, a zero vector or 0 instead of an error. A zero vector can
 * therefore mean no answer as well as the origin. The shadow flag and the attribute list are the
 * only state written here, and both are static, so every caller shares them.
 */
#include "marches/MapBiologyMgr.h"

#include <memory>

#include "battle/ArenaMgr.h"
#include "battle/DungeonMgr.h"
#include "core/helper/TextFormat.h"
#include "marches/ArenaTroopsItem.h"
#include "marches/MapBiology.h"
#include "marches/ScoutItem.h"
#include "marches/TroopsItem.h"
#include "marches/TroopsMgr.h"
#include "marches/TroopsRunningHelper.h"
#include "marches/TroopsUnit.h"
#include "marches/UnitType.h"
#include "platform/engine/app/Debug.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/lua/LuaTable.h"
#include "world/World.h"

namespace orvessa {

namespace map_biology_lookup {

std::shared_ptr<MapBiology> MonsterOf(int64_t id) {
  // The cast makes a registered object of some other class read as null, the same as an unknown
  // id.
  return std::dynamic_pointer_cast<MapBiology>(World::GetMonster(id));
}

std::shared_ptr<MapBiology> MarchOf(int64_t id) {
  const TroopsMgr* manager = TroopsMgr::Instance();
  // Without a manager instance the march counts as not found, so callers need only the one null
  // test on the result.
  return manager ? manager->GetTroops(id) : nullptr;
}

std::shared_ptr<MapBiology> ScoutOf(int64_t id) {
  const TroopsMgr* manager = TroopsMgr::Instance();
  return manager ? manager->GetScout(id) : nullptr;
}

std::shared_ptr<MapBiology> ArenaMarchOf(int64_t id) {
  const ArenaMgr* manager = ArenaMgr::Instance();
  return manager ? manager->GetTroops(id) : nullptr;
}

bool IsMarchKind(int32_t unitType) {
  return unitType == static_cast<int32_t>(UnitType::Troop) ||
         unitType == static_cast<int32_t>(UnitType::Transport);
}

// Every unit of a ready creature that `matches` moves the answer to its current world
// position, the last match winning.
template <class Match>
void TakeLeaderUnits(const MapBiology& creature, engine::Vector3& answer, Match matches) {
  // The answer is written only on a match. A creature without one leaves the incoming value alone,
  // which lets GetLeaderStandPosition run this over two creatures with the same variable.
  for (const engine::Ref<TroopsUnit>& unit : creature.GetTroopsUnits()) {
    if (!unit) continue;
    // The record itself: reading UnitData() would give a unit without one an empty record.
    const std::shared_ptr<TroopsUnitData>& data = unit->troopsUnitData;
    if (data && matches(*data)) answer = unit->GetCurrWorldPosition();
  }
}

}  // namespace map_biology_lookup

const engine::TypeInfo& MapBiologyMgr::StaticType() {
  // Built on the first call and kept for the rest of the program, so the returned reference stays
  // valid. The lambda is the factory that makes an instance of the component.
  static const engine::TypeInfo type("MapBiologyMgr", &engine::Behaviour::StaticType(),
                                     [] { return std::make_unique<MapBiologyMgr>(); });
  return type;
}

// The order decides when registries share an id: if 7 is both a monster and a march, the monster
// is returned. The overload with a unit kind reaches the march in that case.
std::shared_ptr<MapBiology> MapBiologyMgr::GetMapBiologyById(int64_t id) {
  using namespace map_biology_lookup;
  if (std::shared_ptr<MapBiology> monster = MonsterOf(id)) return monster;
  if (std::shared_ptr<MapBiology> march = MarchOf(id)) return march;
  if (std::shared_ptr<MapBiology> scout = ScoutOf(id)) return scout;
  return ArenaMarchOf(id);
}

std::shared_ptr<MapBiology> MapBiologyMgr::GetMapBiology(int64_t id, int32_t unitType) {
  using namespace map_biology_lookup;
  switch (static_cast<UnitType>(unitType)) {
    case UnitType::Troop:
    case UnitType::Transport:
      return MarchOf(id);
    case UnitType::Monster:
      return MonsterOf(id);
    case UnitType::Scout:
      return ScoutOf(id);
    case UnitType::Arena:
      return ArenaMarchOf(id);
    default:
      return nullptr;
  }
}

engine::SceneObject* MapBiologyMgr::GetMapBiologyObject(int64_t id, int32_t unitType) {
  switch (static_cast<UnitType>(unitType)) {
    case UnitType::Troop:
    case UnitType::Transport:
      return TroopsMgr::GetTroopsObj(id);
    case UnitType::Monster: {
      // The local pointer keeps the monster alive only until the return. The caller gets a plain
      // pointer that owns nothing, so it must not be kept beyond the object's life.
      const std::shared_ptr<MapBiology> monster = map_biology_lookup::MonsterOf(id);
      return monster ? monster->GetMainObject() : nullptr;
    }
    case UnitType::Arena: {
      // The scenes' slot lookups take the id's low 32 bits as the slot index.
      const auto slot = static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(id)));
      if (const ArenaMgr* arena = ArenaMgr::Instance()) {
        // An empty arena slot is not the end of the search: the dungeon is still asked below.
        if (engine::SceneObject* object = arena->GetTroopsObjByIdx(slot)) return object;
      }
      const DungeonMgr* dungeon = DungeonMgr::Instance();
      if (!dungeon) return nullptr;
      // The slot reading goes before the full id, so id 2 yields the object in slot 2 if there is
      // one, and only otherwise the march whose id is 2.
      if (engine::SceneObject* object = dungeon->GetTroopsObjByIdx(slot)) return object;
      return dungeon->GetTroopsObjById(id);
    }
    default:
      return nullptr;
  }
}

engine::Vector3 MapBiologyMgr::GetMapBiologyObjectPosition(int64_t id) {
  const std::shared_ptr<MapBiology> creature = GetMapBiologyById(id);
  if (!creature || !creature->ReadyState()) return {};
  // A creature ready with its far-zoom symbol has no full look to stand at.
  const engine::Transform* look = creature->ItemTran();
  return look ? look->Position() : engine::Vector3();
}

engine::Vector3 MapBiologyMgr::GetMapBiologyObjectPosition(int64_t id, int32_t unitType) {
  // Unlike the overload by id alone, this asks for no ready state and reads the scene object's
  // transform, not the full look's. A scout gives zero here, since it has no object in
  // GetMapBiologyObject, while the other overload does find it.
  const engine::SceneObject* object = GetMapBiologyObject(id, unitType);
  return object ? object->GetTransform()->Position() : engine::Vector3();
}

engine::Vector3 MapBiologyMgr::GetMapBiologyWorldPosition(int64_t id, int32_t unitType) {
  const bool mapKind = map_biology_lookup::IsMarchKind(unitType) ||
                       unitType == static_cast<int32_t>(UnitType::Monster);
  const std::shared_ptr<MapBiology> creature = mapKind ? GetMapBiology(id, unitType) : nullptr;
  if (!creature) return {};
  // The map's z goes into the second component: _x 120 and _z 45 come back as (120, 45, 0). These
  // are map coordinates, which World::Coord2Pos would have to convert before they can be compared
  // with a world position.
  return {static_cast<float>(creature->_x), static_cast<float>(creature->_z), 0.0f};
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
  // The status test comes after the data test because it reads through that pointer.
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

engine::Vector3 MapBiologyMgr::GetLeaderStandPosition(int64_t id, int32_t uType,
                                                      int32_t leaderIndex) {
  using namespace map_biology_lookup;
  // The leader's view soldier among a monster's units.
  constexpr int32_t kMonsterLeaderSoldier = 6;
  engine::Vector3 answer;
  const auto onLeaderSlot = [leaderIndex](const TroopsUnitData& data) {
    // With leaderIndex 2 this accepts the units with row 0 and index 2, whatever soldier they
    // show.
    return data.row == 0 && data.index == leaderIndex;
  };
  if (uType == static_cast<int32_t>(UnitType::Monster)) {
    const std::shared_ptr<MapBiology> monster = MonsterOf(id);
    // A missing or unready monster ends the query with zero, before the march lookup at the end is
    // reached. The arena branch returns early in the same way.
    if (!monster || !monster->ReadyState()) return answer;
    TakeLeaderUnits(*monster, answer, [](const TroopsUnitData& data) {
      return data.viewSoldierID == kMonsterLeaderSoldier;
    });
  } else if (uType == static_cast<int32_t>(UnitType::Arena)) {
    const std::shared_ptr<MapBiology> arenaMarch = ArenaMarchOf(id);
    if (!arenaMarch || !arenaMarch->ReadyState() || arenaMarch->GetTroopsUnits().empty()) {
      return answer;
    }
    TakeLeaderUnits(*arenaMarch, answer, onLeaderSlot);
  }
  // The march of the id is consulted for every kind, after the kind's own creature.
  const std::shared_ptr<MapBiology> march = MarchOf(id);
  // A matching unit here replaces the position found above; without a match that position stands.
  if (march && march->ReadyState()) TakeLeaderUnits(*march, answer, onLeaderSlot);
  return answer;
}

void MapBiologyMgr::SwithShadowMode(bool simpleShadow) {
  World::SwithShadowMode(simpleShadow);
  TroopsMgr::SwithShadowMode(simpleShadow);
  // The flag alone changes no creature already built; the two calls above do that. Code that
  // assigns bSimpleShadow directly, as the script field does, therefore skips the existing
  // creatures.
  bSimpleShadow = simpleShadow;
}

void MapBiologyMgr::SetBiologyAttrs(const lua::LuaTable& luaTable) {
  // Clearing comes before the empty test, so passing an empty table is the way to drop all
  // attributes.
  biologyAttrs.clear();
  if (luaTable.IsEmpty()) return;
  luaTable.ForEach([](const lua::Value& key, const lua::Value& value) {
    // Entries under string or other keys are passed over without a warning, unlike integer entries
    // that hold no table.
    if (key.GetKind() != lua::Value::Kind::Integer) return;
    if (value.GetKind() != lua::Value::Kind::Table) {
      engine::Debug::LogWarning(Format("MapBiologyMgr.SetBiologyAttrs: entry {0} is no table ({1})",
                                       key.AsInteger(), value.TypeName()));
      // Leaves only this entry's handler; the traversal goes on with the next one.
      return;
    }
    const lua::LuaTable entry = value.AsTable();
    // Duplicate ids are all stored. If two entries carry id 5, the lookup below returns whichever
    // was traversed first.
    biologyAttrs.push_back(std::make_shared<BiologyAttr>(
        entry.TryGet<int>("id", 0), static_cast<UnitType>(entry.TryGet<int>("unitType", 0)),
        entry.TryGet<float>("turnActionRate", 0.0f), entry.TryGet<float>("moveSpeed", 0.0f)));
  });
}

std::shared_ptr<BiologyAttr> MapBiologyMgr::GetGetBiologyAttr(int64_t id) {
  for (const std::shared_ptr<BiologyAttr>& attr : biologyAttrs) {
    // The caller shares the entry with the list, so a change made through the pointer is seen by
    // later lookups. After SetBiologyAttrs a pointer still held refers to the old entry, no longer
    // in the list.
    if (attr && attr->id == id) return attr;
  }
  return nullptr;
}

void MapBiologyMgr::SetColor(int64_t id, const engine::Color& colour) {
  if (const std::shared_ptr<MapBiology> creature = GetMapBiologyById(id)) {
    creature->SetColor(colour);
  }
}

}  // namespace orvessa
