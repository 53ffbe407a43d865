// How a creature turns: toward a direction, toward its next path point and toward its battle
// target.

#include <cmath>
#include <memory>

#include "marches/MapArmyStatus.h"
#include "marches/MapBiology.h"
#include "marches/MapBiologyMgr.h"
#include "marches/MapBiologyOperation.h"
#include "marches/TroopsRunningHelper.h"
#include "marches/TroopsUnit.h"

namespace orvessa {

bool MapBiology::DireDeviationBeyond(float dire1, float dire2) const {
  // Plainly, not around the circle: 359.5 and 0.2 differ.
  return std::fabs(dire1 - dire2) >= 1.0f;
}

void MapBiology::TurnTo(float dire, bool isPlayWalkAnim) {
  // A direction at or below 0 counts as 0; one past a full turn keeps its remainder. A value
  // that is not a number never differs from anything and is refused below.
  float direction = dire;
  if (direction <= 0.0f) {
    direction = 0.0f;
  } else if (direction >= 360.0f) {
    direction = std::fmod(direction, 360.0f);
  }
  if (!mapBiologyData) return;
  if (DireDeviationBeyond(direction, mapBiologyData->direction) &&
      DireDeviationBeyond(direction, m_tempDire)) {
    m_tempDire = direction;
    mapBiologyData->direction = direction;
    if (ReadyState()) DoTurnTo(direction, isPlayWalkAnim);
  } else if (BattleLog > 0) {
    MyDebug("TurnTo fail same dire:", {lua::Value("dire:"), lua::Value(direction)});
  }
}

void MapBiology::DoTurnTo(float dire, bool isPlayWalkAnim) {
  if (!ReadyState() || !mapBiologyData) return;
  if (mapBiologyData->status == static_cast<int32_t>(MapArmyStatus::ARMY_DEAD)) {
    // A dead creature plays no turn: it faces the direction at once.
    MyDebug("TurnTo when dead!!!!!!!!", {});
    mapBiologyData->direction = dire;
    mapBiologyData->wantDirection = 0.0f;
    TurnToImmediate();
    return;
  }
  // Each unit's turn ends in the status's animation again, when the creature and its data are
  // still there.
  std::weak_ptr<ProceduralBase> weakSelf = weak_from_this();
  const TroopsUnit::EndCallback onTurned = [weakSelf](bool /*done*/) {
    const std::shared_ptr<ProceduralBase> self = weakSelf.lock();
    if (!self) return;
    auto& creature = static_cast<MapBiology&>(*self);
    if (creature.mapBiologyData) creature.PlayAnimByStatus(creature.mapBiologyData->status, false);
  };
  for (const engine::Ref<TroopsUnit>& unit : troopsUnits) {
    if (unit) unit->TurnTo(dire, _unitType, onTurned, isPlayWalkAnim);
  }
  SetDirection(dire, -1.0f);
}

void MapBiology::TurnToImmediate() {
  if (!ReadyState()) return;
  const float direction = mapBiologyData->direction;
  for (const engine::Ref<TroopsUnit>& unit : troopsUnits) {
    if (unit) unit->TurnToImmediate(direction);
  }
  m_tempDire = direction;
}

void MapBiology::DoAutoCalculateDirection(const engine::Vector3& nextPoint) {
  if (!AutoCalculateDirection || !ReadyState()) return;
  TurnTo(TroopsRunningHelper::GetAngleByVec3(GetCurrPosition(), nextPoint), true);
}

void MapBiology::UpdateBattleTarget(int64_t battleTarget) {
  // Held here: the turn tells the script, which may take the record off the creature.
  const std::shared_ptr<MapBiologyData> data = mapBiologyData;
  if (!data) return;
  if (battleTarget != 0 && battleTarget != data->battleTarget && ReadyState()) {
    const engine::Vector3 target = MapBiologyMgr::GetMapBiologyObjectPosition(battleTarget);
    if (target != engine::Vector3::Zero()) {
      TurnTo(TroopsRunningHelper::GetAngleByVec3(GetCurrPosition(), target), true);
      // From now on the mover keeps the creature facing the target.
      if (mboScript) mboScript->BattleTarget = battleTarget;
    }
  }
  data->battleTarget = battleTarget;
}

}  // namespace orvessa
