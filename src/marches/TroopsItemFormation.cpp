// The march's battle formation: spreading out and closing up, laying the formation out anew,
// turning, the units' formation-move callbacks and the counts of rows, columns and live units.

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "formations/FormationTroops.h"
#include "marches/MapArmyStatus.h"
#include "marches/TroopsItem.h"
#include "marches/TroopsMgr.h"
#include "marches/TroopsRunningHelper.h"
#include "marches/TroopsUnit.h"

namespace orvessa {

void TroopsItem::Unfold(const Callback& /*callback*/) {
  if (!ReadyState() || troopsUnits.empty()) return;
  recordSoliderNumWhenUnfold = 0;
  // The hero row stays; every soldier row walks to its battle place.
  for (const engine::Ref<TroopsUnit>& ref : troopsUnits) {
    TroopsUnit* unit = ref.Get();
    if (!unit || !unit->troopsUnitData || unit->troopsUnitData->row <= 0) continue;
    recordSoliderNumWhenUnfold += unit->troopsUnitData->soldierNum;
    unit->ToFormationPoint(TroopsRunningHelper::GetFormationPosition(
        _troopsData.get(), unit, GetOneRowColumnNum(unit->troopsUnitData->row)));
  }
}

void TroopsItem::Homing(const Callback& /*callback*/, bool /*flag*/) {
  if (!ReadyState()) return;
  const float direction = _troopsData->direction;
  for (const engine::Ref<TroopsUnit>& unit : troopsUnits) {
    if (unit) unit->Homing(direction);
  }
}

void TroopsItem::Redeploy(const std::shared_ptr<TroopsData::ArmyDict>& newArmy) {
  if (!ReadyState() || _unitType == UnitType::Monster) return;
  const std::shared_ptr<TroopsData> data = _troopsData;
  if (newArmy) {
    const TroopsData compareData(data->GetAllBoss(), newArmy);
    if (!data->IsDataChanged(compareData)) return;
    data->SetAllData(newArmy);
  }
  if (BattleLog > 0) MyDebug("Redeploy! troopsdata:" + data->ToString(), {});

  int32_t live = 0;
  for (const engine::Ref<TroopsUnit>& unit : troopsUnits) {
    if (unit && !unit->isEmpty && !unit->isDead) ++live;
  }
  UnitRecords records = FormationTroops::Instance().Embattle(*this, true, _unitType);
  // The same number of units: the old ones stay as they are.
  if (live == static_cast<int32_t>(records.size())) return;

  // The new units take the scale the old ones were drawn at.
  engine::Vector3 scale = engine::Vector3::One();
  for (const engine::Ref<TroopsUnit>& unit : troopsUnits) {
    if (scale != engine::Vector3::One()) break;
    if (unit) scale = unit->GetCurrTranScale();
  }
  for (const engine::Ref<TroopsUnit>& unit : troopsUnits) {
    if (unit) unit->DestroyObject();
  }
  troopsUnits.clear();
  loadPrefabOver = false;
  SetTroopsUnits(false, &records, scale, nullptr, true);
}

void TroopsItem::FormationAction(EnumTexSheetAnimType animType, TroopsFormationStatus status) {
  PlayAnimByAnimType(animType, true);
  switch (status) {
    case TroopsFormationStatus::TurnTo:
      // The direction the units last turned to, once.
      if (m_tempDire != -1.0f) {
        DoTurnTo(m_tempDire, true);
        m_tempDire = -1.0f;
      }
      break;
    case TroopsFormationStatus::ShrinkAtking:
      Homing(nullptr, false);
      break;
    case TroopsFormationStatus::UnfoldAtking:
      Unfold(nullptr);
      break;
    default:
      break;
  }
}

void TroopsItem::TurnTo(float direction, bool /*isPlayWalkAnim*/) {
  if (AutoCalculateDirection) {
    MapBiology::TurnTo(direction, true);
    return;
  }
  const std::shared_ptr<TroopsData> data = _troopsData;
  if (!data) return;
  // At or below 0 counts as 0, past a full turn keeps its remainder. A value that is not a
  // number differs from nothing, so it is refused below.
  float d = direction;
  if (d <= 0.0f) {
    d = 0.0f;
  } else if (d >= 360.0f) {
    d = std::fmod(d, 360.0f);
  }
  if (DireDeviationBeyond(d, data->direction) && DireDeviationBeyond(d, m_tempDire)) {
    m_tempDire = d;
    data->direction = d;
    SetMoveEffectDire();
    if (ReadyState()) {
      DoTurnTo(d, true);
      SetBattleEffectActive(data->status);
    }
  } else if (BattleLog > 0) {
    MyDebug("TurnTo fail same dire:", {lua::Value("dire:"), lua::Value(d)});
  }
}

void TroopsItem::DoTurnTo(float direction, bool /*isPlayWalkAnim*/) {
  if (!ReadyState()) return;
  const std::shared_ptr<TroopsData> data = _troopsData;
  if (data->status == static_cast<int32_t>(MapArmyStatus::ARMY_DEAD)) {
    MyDebug("TurnTo when dead!!!!!!!!", {});
    data->direction = direction;
    data->wantDirection = 0.0f;
    TurnToImmediate();
    return;
  }
  recordSoliderNumWhenUnfold = 0;
  const bool inBattle = TroopsMgr::IsBattleStatus(data->status);
  // The debug line's arguments are built only while the log is on: a walking march turns at
  // every path point.
  if (BattleLog > 0) {
    MyDebug("TurnTo:",
            {lua::Value("IS_PURSE_BATTLE"), lua::Value(inBattle),
             lua::Value("notEmptyAndNotDeadArmyUnitCount:"),
             lua::Value(GetNotEmptyAndNotDeadArmyUnitCount()), lua::Value("troopsUnits count:"),
             lua::Value(static_cast<int64_t>(troopsUnits.size()))});
  }
  const int32_t bossCount = data->GetBossNum();
  // Walked by index over the live list, each unit held while it turns: should a turn reach the
  // scripts and the list change, the walk stays inside it (and a turn allocates no copy).
  for (size_t i = 0; i < troopsUnits.size(); ++i) {
    const engine::Ref<TroopsUnit> held = troopsUnits[i];
    TroopsUnit* unit = held.Get();
    if (!unit) continue;
    if (inBattle) {
      const int32_t row = unit->UnitData()->row;
      const engine::Vector3 place = TroopsRunningHelper::GetFormationPositionNew(
          direction, unit, bossCount, GetOneRowColumnNum(row));
      // No end callback: the farthest-unit rule plays the status when the units arrive.
      unit->TurnToOnBattle(direction, place, _unitType, nullptr);
    } else {
      unit->TurnTo(direction, _unitType, nullptr, true);
    }
  }
  SetDirection(direction, -1.0f);
}

void TroopsItem::UnitStartMoveCallback(float distance, int32_t formationIndex) {
  if (distance >= m_tempUnitMoveDist) {
    m_tempUnitMoveDist = distance;
    m_tempFormationIndex = formationIndex;
  }
}

void TroopsItem::UnitMoveOverCallback(int32_t formationIndex) {
  // The farthest-moving unit has arrived: the march plays its status again.
  if (formationIndex != m_tempFormationIndex || !_troopsData) return;
  m_tempUnitMoveDist = 0.0f;
  m_tempFormationIndex = -1;
  PlayStatusAnimation();
}

int32_t TroopsItem::GetRowNum() const {
  bool any = false;
  int32_t row = 0;
  for (const engine::Ref<TroopsUnit>& unit : troopsUnits) {
    if (!unit || !unit->troopsUnitData) continue;
    row = any ? std::max(row, unit->troopsUnitData->row) : unit->troopsUnitData->row;
    any = true;
  }
  return row;
}

int32_t TroopsItem::GetOneRowColumnNum(int32_t row) const {
  if (!ReadyState()) return 0;
  int32_t column = 0;
  for (const engine::Ref<TroopsUnit>& unit : troopsUnits) {
    if (unit && unit->troopsUnitData && unit->troopsUnitData->row == row) {
      column = std::max(column, unit->troopsUnitData->column);
    }
  }
  return column;
}

int32_t TroopsItem::GetNotEmptyAndNotDeadArmyUnitCount() const {
  int32_t count = 0;
  for (const engine::Ref<TroopsUnit>& unit : troopsUnits) {
    if (!unit || !unit->troopsUnitData || unit->troopsUnitData->row < 1) continue;
    if (!unit->isEmpty && !unit->isDead && unit->IsActive()) ++count;
  }
  return count;
}

}  // namespace orvessa
