// The unit monsters' reaction to status changes: stopping, attacking, the units' animation and
// the move and battle effects.
#include <cmath>
#include <string>
#include <vector>

#include "formations/EnumTexSheetAnimType.h"
#include "marches/MapArmyStatus.h"
#include "marches/TroopsMgr.h"
#include "marches/TroopsUnit.h"
#include "marches/UnitMonster.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Vector3.h"
#include "platform/lua/Value.h"

namespace orvessa {

namespace unit_monster_status {

// Statuses arrive as plain integers from data and scripts; being constexpr, the result can also
// serve as a case label.
constexpr int32_t Code(MapArmyStatus status) {
  return static_cast<int32_t>(status);
}

// The unit monsters' own table: a dying monster walks (not the dead animation).
EnumTexSheetAnimType AnimOfStatus(int32_t status) {
  switch (status) {
    case Code(MapArmyStatus::ARMY_MOVE):
    case Code(MapArmyStatus::ARMY_DEAD):
    case Code(MapArmyStatus::ARMY_MOVE_RALLY_GO):
    case Code(MapArmyStatus::ARMY_MOVE_RALLY_GOATTACK):
      return EnumTexSheetAnimType::Walk;
    case Code(MapArmyStatus::ARMY_STAY_BATTLE):
    case Code(MapArmyStatus::ARMY_MOVE_BATTLE):
      return EnumTexSheetAnimType::Attack;
    // A status not listed above, such as ARMY_STAY, falls back to Idle.
    default:
      return EnumTexSheetAnimType::Idle;
  }
}

// The same four statuses that AnimOfStatus maps to Walk, so the effect accompanies walking units;
// a change to one list belongs in the other too.
bool ShowsMoveEffect(int32_t status) {
  return status == Code(MapArmyStatus::ARMY_MOVE) || status == Code(MapArmyStatus::ARMY_DEAD) ||
         status == Code(MapArmyStatus::ARMY_MOVE_RALLY_GO) ||
         status == Code(MapArmyStatus::ARMY_MOVE_RALLY_GOATTACK);
}

bool ShowsBattleEffect(int32_t status) {
  return status == Code(MapArmyStatus::ARMY_STAY_BATTLE) ||
         status == Code(MapArmyStatus::ARMY_MOVE_BATTLE) ||
         status == Code(MapArmyStatus::ARMY_MOVE_RALLY_BATTLE);
}

// A direction of a full turn or more, reduced to one turn.
float WithinOneTurn(float degrees) {
  // 360 gives 0 and 450 gives 90; a negative direction passes through unchanged.
  return degrees >= 360.0f ? std::fmod(degrees, 360.0f) : degrees;
}

// The move effect's offset behind the units for their count: the configured buckets are
// walked in order, each one covering the counts from the previous bucket's key up to below its
// own; a count past the last bucket gives 0.
float MoveEffectOffset(size_t unitCount) {
  // The keys must ascend. With buckets {3, 1.0} and {6, 2.0}, a count of 2 gives 1.0, a count of 3
  // gives 2.0 because a key is excluded from its own bucket, and a count of 6 gives 0.
  int64_t lowerBound = 0;
  const auto count = static_cast<int64_t>(unitCount);
  for (const auto& [key, offset] : TroopsMgr::MoveEffectUnitOffestZ_Monster) {
    if (lowerBound <= count && count < key) return offset;
    lowerBound = key;
  }
  return 0.0f;
}

}  // namespace unit_monster_status

// Does nothing when the status is unchanged, unless `isInit` forces the whole reaction for the
// first display. Otherwise it ends what the old status was doing, stores the new one, and then
// brings route, animation and effects in line with it.
void UnitMonster::ChangedStatus(int32_t status, bool isInit) {
  using unit_monster_status::Code;
  if (!_troopsData) return;
  const int32_t stored = _troopsData->status;
  if (status == stored && !isInit) return;
  if (stored == Code(MapArmyStatus::ARMY_COLLECT)) View(true);
  // Only the step from a non-battle status into a battle one stops the walk; going from one battle
  // status to another leaves it running.
  if (!TroopsMgr::IsBattleStatus(stored) && TroopsMgr::IsBattleStatus(status)) StopMove();
  // The view or the stop may have ended the monster's data.
  if (!_troopsData) return;
  // Stored only now, so View and StopMove above still run under the old status and everything
  // below under the new one.
  _troopsData->status = status;
  if (status == Code(MapArmyStatus::ARMY_STAY)) {
    // A staying monster has no route left, so both point lists are emptied before it stops.
    pathPoints.clear();
    correctionPoints.clear();
    Stop();
  } else if (IsStayOrMoveBattle(status)) {
    Attack(0, "");
  }
  PlayAnimByStatus(status);
  SetMoveEffectActive(status);
  SetBattleEffectActive(status);
  if (!TroopsMgr::IsMoveStatus(status) && mapBiologyData) mapBiologyData->ClearLuaPath();
}

void UnitMonster::PlayAnimByStatus(int32_t status) {
  if (!ReadyState()) return;
  // -1 asks for the status held in the creature data, so a caller can replay the current animation
  // without knowing it.
  const int32_t shown = status == -1 ? mapBiologyData->status : status;
  const EnumTexSheetAnimType kind = unit_monster_status::AnimOfStatus(shown);
  MyDebug("PlayAnimByStatus:", {lua::Value("animType:"), lua::Value(static_cast<int32_t>(kind))});
  for (const engine::Ref<TroopsUnit>& unit : troopsUnits) {
    if (unit) unit->UpdateAnim(kind);
  }
}

void UnitMonster::SetMoveEffectActive(int32_t status) {
  engine::SceneObject* effect = moveEffect.Get();
  if (!ReadyState() || !effect) return;
  if (!unit_monster_status::ShowsMoveEffect(status)) {
    effect->SetActive(false);
    return;
  }
  const float direction = unit_monster_status::WithinOneTurn(mapBiologyData->direction);
  const float offset = unit_monster_status::MoveEffectOffset(troopsUnits.size());
  engine::Transform* transform = effect->GetTransform();
  // The offset points backwards and is turned with the direction: with an offset of 2 the effect
  // sits at z = -2 for direction 0 and at about x = -2 for direction 90.
  transform->SetLocalPosition(engine::Quaternion::Euler(0.0f, direction, 0.0f) *
                              engine::Vector3(0.0f, 0.0f, -offset));
  // The effect is turned a further 90 degrees from the walking direction and reduced again, so 300
  // becomes 390 and then 30.
  transform->SetRotation(
      engine::Quaternion::Euler(0.0f, unit_monster_status::WithinOneTurn(direction + 90.0f), 0.0f));
  if (ScalesMoveEffect()) {
    const float scale = TroopsMgr::MonsterMoveEffectScale;
    transform->SetLocalScale(engine::Vector3(scale, scale, scale));
  }
  // Switched on last, after it was placed, so that it does not appear at its previous spot.
  effect->SetActive(true);
}

// Needs both effect objects, since one is switched off whenever the other is shown. A status
// without a battle effect turns off whichever is active.
void UnitMonster::SetBattleEffectActive(int32_t status) {
  engine::SceneObject* own = battleEffect1.Get();
  engine::SceneObject* other = battleEffect2.Get();
  if (!ReadyState() || !own || !other) return;
  if (!unit_monster_status::ShowsBattleEffect(status)) {
    if (own->ActiveSelf()) own->SetActive(false);
    if (other->ActiveSelf()) other->SetActive(false);
    return;
  }
  const float direction = unit_monster_status::WithinOneTurn(mapBiologyData->direction);
  // A monster whose pid is the local player's shows battleEffect1, any other battleEffect2.
  const bool owned = mapBiologyData->pid == TroopsMgr::GetPID();
  engine::SceneObject* shown = owned ? own : other;
  (owned ? other : own)->SetActive(false);
  shown->SetActive(true);
  const engine::Quaternion facing = engine::Quaternion::Euler(0.0f, direction, 0.0f);
  engine::Transform* transform = shown->GetTransform();
  transform->SetLocalPosition(facing * TroopsMgr::NormalSkillEffectOffest_Monster);
  transform->SetRotation(facing);
}

}  // namespace orvessa
