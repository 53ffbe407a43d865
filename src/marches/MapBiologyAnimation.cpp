// What a creature's drawn units play for its status, their tint and their shadow mode.

#include "marches/MapArmyStatus.h"
#include "marches/MapBiology.h"
#include "marches/TroopsMgr.h"
#include "marches/TroopsUnit.h"

namespace orvessa {

EnumTexSheetAnimType MapBiology::AnimTypeOfStatus(int32_t status) {
  // Whole codes: several status names share a value, and a dead march is still drawn walking.
  switch (static_cast<MapArmyStatus>(status)) {
    case MapArmyStatus::ARMY_MOVE:
    case MapArmyStatus::ARMY_DEAD:
    case MapArmyStatus::ARMY_MOVE_RALLY_GO:
    case MapArmyStatus::ARMY_MOVE_RALLY_GOATTACK:
      return EnumTexSheetAnimType::Walk;
    case MapArmyStatus::ARMY_STAY_BATTLE:
    case MapArmyStatus::ARMY_MOVE_BATTLE:
    case MapArmyStatus::ARMY_REINFORCE_BATTLE:
    case MapArmyStatus::ARMY_MOVE_RALLY_BATTLE:
      return EnumTexSheetAnimType::Attack;
    default:
      return EnumTexSheetAnimType::Idle;
  }
}

void MapBiology::ChangedStatus(int32_t status, bool /*isInit*/) {
  if (mapBiologyData) {
    mapBiologyData->status = status;
    // A creature that stopped moving has no path left to walk.
    if (!TroopsMgr::IsMoveStatus(status)) mapBiologyData->ClearLuaPath();
  }
  PlayAnimByStatus(status, false);
}

void MapBiology::PlayAnimByStatus(int32_t status, bool /*force*/) {
  if (!ReadyState()) return;
  if (BattleLog > 0) MyDebug("PlayAnimByStatus:", {lua::Value("status:"), lua::Value(status)});
  const EnumTexSheetAnimType animType = AnimTypeOfStatus(status);
  for (const engine::Ref<TroopsUnit>& unit : troopsUnits) {
    if (unit) unit->UpdateAnim(animType);
  }
}

void MapBiology::PlayAnimByAnimType(EnumTexSheetAnimType animType, bool /*force*/) {
  if (!ReadyState()) return;
  // The debug line's title and arguments are built only while the log is on: the walk plays
  // animations at every turn and arrival.
  if (BattleLog > 0) {
    MyDebug("PlayAnimByAnimType:",
            {lua::Value("animType:"), lua::Value(static_cast<int32_t>(animType))});
  }
  for (const engine::Ref<TroopsUnit>& unit : troopsUnits) {
    if (unit) unit->UpdateAnim(animType);
  }
}

void MapBiology::ForceSetAnim(EnumTexSheetAnimType animType) {
  PlayAnimByAnimType(animType, false);
}

void MapBiology::SetColor(const engine::Color& color) {
  for (const engine::Ref<TroopsUnit>& unit : troopsUnits) {
    if (unit) unit->SetColor(color);
  }
}

void MapBiology::SwithShadowMode(bool bSimpleShadow) {
  if (!ReadyState()) return;
  for (const engine::Ref<TroopsUnit>& unit : troopsUnits) {
    if (unit) unit->SwithShadowMode(bSimpleShadow);
  }
}

}  // namespace orvessa
