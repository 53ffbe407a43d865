// Soldier losses: new counts from the server kill units in battle (picked at random through the
// engine's seedable generator) and close the rows up; outside battle the formation is laid out
// anew.

#include <memory>
#include <vector>

#include "marches/TroopsItem.h"
#include "marches/TroopsMgr.h"
#include "marches/TroopsRunningHelper.h"
#include "marches/TroopsUnit.h"
#include "platform/engine/core/Random.h"

namespace orvessa {

void TroopsItem::UpdateTroopsData(const TroopsData::SoldierMap& soldiers) {
  if (!ReadyState()) return;
  const std::shared_ptr<TroopsData> data = _troopsData;
  const bool inBattle = TroopsMgr::IsBattleStatus(data->status);
  if (inBattle) {
    const TroopsData::SoldierMap old = data->GetSoliderDataForKV();
    for (size_t i = old.size(); i-- > 0;) {
      const auto& [soldierId, oldCount] = old.At(i);
      const int32_t* newCount = soldiers.Find(soldierId);
      // A soldier id gone from the new counts lost all of its soldiers; a rise places nothing.
      m_isDeadUnitOnBattle = LossSoldiers(soldierId, newCount ? oldCount - *newCount : oldCount);
    }
  }
  data->SetSoliderDataForKV(soldiers);
  if (!inBattle) Redeploy(nullptr);
}

bool TroopsItem::LossSoldiers(int32_t soldierId, int32_t num) {
  if (!ReadyState() || num <= 0) return false;
  const auto unitCount = static_cast<int32_t>(troopsUnits.size());
  bool died = false;
  // Each pass makes one pick fewer than there are units, so a single unit is never picked.
  for (int32_t pass = 0; pass < unitCount && num > 0; ++pass) {
    for (int32_t pick = 0; pick < unitCount - 1; ++pick) {
      const auto index = static_cast<size_t>(engine::Random::Range(0, unitCount));
      // The list is the march's own; it does not shrink here, but a shorter one ends the placement.
      if (index >= troopsUnits.size()) return false;
      TroopsUnit* unit = troopsUnits[index].Get();
      if (!unit || !unit->m_root) return false;
      if (num <= 0) continue;
      const std::shared_ptr<TroopsUnitData> record = unit->UnitData();
      if (!record->HasSoldier(soldierId)) continue;
      num = record->RemoveSoldier(soldierId, num);
      if (record->soldierNum <= 0) {
        unit->Dead({});
        WhenUnitDieOut(unit, record->row);
        died = true;
      }
    }
  }
  return died;
}

void TroopsItem::WhenUnitDieOut(TroopsUnit* unit, int32_t row) {
  if (!_troopsData) return;
  for (const engine::Ref<TroopsUnit>& other : troopsUnits) {
    if (!other || other.Get() == unit || !other->troopsUnitData) continue;
    if (other->troopsUnitData->row == row && !other->isDead && !other->isEmpty) return;
  }
  // The whole row is down: the rows behind it step forward by one.
  const float direction = _troopsData->direction;
  for (const engine::Ref<TroopsUnit>& other : troopsUnits) {
    if (other) DoFormationCoverOnBattle(direction, other.Get(), row);
  }
}

void TroopsItem::DoFormationCoverOnBattle(float direction, TroopsUnit* unit, int32_t limit) {
  if (!unit || !unit->troopsUnitData || unit->troopsUnitData->row <= limit) return;
  unit->ToFormationCoverOnBattlePoint(
      unit->GetCurrTranPosition() + TroopsRunningHelper::GetFNorm(direction), nullptr);
}

}  // namespace orvessa
