// How a march shows at the nearest zoom and in simply mode: the full formation near the
// camera, thinned a little farther out, only its hero in simply mode.

#include <memory>
#include <utility>
#include <vector>

#include "marches/TroopsItem.h"
#include "marches/TroopsMgr.h"
#include "marches/TroopsUnit.h"

namespace orvessa {

namespace troops_item_zoom {

// The full formation shows at zoom level 0 up to this sight distance.
constexpr float kFullFormationDistance = 30.0f;
// DoLodByDist keeps the stored sight distance for this value.
constexpr float kKeepDistance = -1.0f;

enum FormationState : int32_t { kFull = 0, kThinned = 1 };

bool InBattle(int32_t status) {
  return status == 1025 || status == 1028;
}

}  // namespace troops_item_zoom

void TroopsItem::CheckUpdatePrefabByLod(int32_t newLod) {
  // The base keeps lod itself; the march states it again as its own rule.
  if (newLod == lod) return;
  MapBiology::CheckUpdatePrefabByLod(newLod);
  lod = newLod;
}

bool TroopsItem::IsCanUseSimply() const {
  switch (_unitType) {
    case UnitType::Troop:
    case UnitType::Arena:
    case UnitType::Dungeon:
    case UnitType::Guide:
      return true;
    default:
      return false;
  }
}

bool TroopsItem::UpdateSimplyMode() {
  const bool managerMode = TroopsMgr::GetSimplyMode();
  if (!IsCanUseSimply() || managerMode == isSimply) return false;
  isSimply = managerMode;
  if (!ReadyState() || troopsUnits.empty()) return false;
  if (isSimply) {
    ThinToHero();
  } else {
    std::vector<engine::Ref<TroopsUnit>> units = std::exchange(troopsUnits, {});
    for (const engine::Ref<TroopsUnit>& unit : units) {
      if (unit) unit->DestroyObject();
    }
    SetTroopsUnits(true, nullptr, engine::Vector3::Zero(), nullptr, true);
  }
  return true;
}

void TroopsItem::ThinToHero() {
  if (troopsUnits.empty()) return;
  std::vector<engine::Ref<TroopsUnit>> kept;
  bool destroyed = false;
  // The list is walked on a copy: a unit's teardown cannot reach it.
  const std::vector<engine::Ref<TroopsUnit>> units = troopsUnits;
  for (const engine::Ref<TroopsUnit>& unit : units) {
    if (!unit) continue;
    const std::shared_ptr<TroopsUnitData> record = unit->UnitData();
    if (record->row != TroopsUnitData::LeaderHeroRow || record->index != 0) {
      unit->DestroyObject();
      destroyed = true;
      continue;
    }
    record->position = engine::Vector3::Zero();
    record->initPosition = engine::Vector3::Zero();
    unit->SetUnitData(record, "");
    kept.push_back(unit);
  }
  if (destroyed) troopsUnits = std::move(kept);
}

void TroopsItem::OnSightDistanceChanged(float distance) {
  if (distance == lodDistance) return;
  lodDistance = distance;
  DoLodByDist(distance, false);
}

void TroopsItem::DoLodByDist(float distance, bool force) {
  namespace zoom = troops_item_zoom;
  if (!ReadyState() || !_troopsData) return;
  if (distance != zoom::kKeepDistance) lodDistance = distance;
  const int32_t state =
      lod <= 0 && lodDistance <= zoom::kFullFormationDistance ? zoom::kFull : zoom::kThinned;
  if (state == currFormationState && !force) return;
  const float direction = _troopsData->direction;
  const bool inBattle = zoom::InBattle(_troopsData->status);
  if (state == zoom::kFull) {
    // Units in battle keep their battle places.
    if (!inBattle) TurnToImmediate();
    for (const engine::Ref<TroopsUnit>& unit : troopsUnits) {
      if (unit) unit->Fade(true, direction, inBattle);
    }
  } else {
    for (const engine::Ref<TroopsUnit>& unit : troopsUnits) {
      if (!unit || !unit->troopsUnitData) continue;
      if (unit->troopsUnitData->isSub && unit->troopsUnitData->row != 0) {
        unit->Fade(false, direction, false);
      }
    }
  }
  currFormationState = state;
}

}  // namespace orvessa
