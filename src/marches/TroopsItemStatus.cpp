// How a march follows its status: the reaction to a status change, the status animation, death,
// stopping and stationing, and its attack target.

#include <memory>
#include <string>
#include <vector>

#include "formations/PathfindingMgr.h"
#include "marches/MapArmyStatus.h"
#include "marches/MapBiologyOperation.h"
#include "marches/TroopsItem.h"
#include "marches/TroopsMgr.h"
#include "marches/TroopsUnit.h"

namespace orvessa {

bool TroopsItem::IsWalkingStatus(int32_t status) {
  switch (static_cast<MapArmyStatus>(status)) {
    case MapArmyStatus::ARMY_MOVE:
    case MapArmyStatus::ARMY_MOVE_BATTLE:
    case MapArmyStatus::ARMY_MOVE_RALLY_GO:
    case MapArmyStatus::ARMY_MOVE_RALLY_GOATTACK:
      return true;
    default:
      return false;
  }
}

void TroopsItem::ChangedStatus(int32_t status, bool isInit) {
  _isDelayDestory = false;
  // Held here: the reactions below may reach the scripts, which may drop the march's data.
  const std::shared_ptr<TroopsData> data = _troopsData;
  if (!data) return;
  const int32_t oldStatus = data->status;
  if (status != oldStatus || isInit) {
    const bool wasInBattle = TroopsMgr::IsBattleStatus(oldStatus);
    const bool isInBattle = TroopsMgr::IsBattleStatus(status);
    if (wasInBattle && !isInBattle) {
      // The fight is over: the formation is laid out anew and the units walk home.
      Redeploy(nullptr);
      Homing(nullptr, false);
    } else if (!wasInBattle && isInBattle) {
      Unfold(nullptr);
    }
    if (!TroopsMgr::IsMoveStatus(status)) data->ClearLuaPath();
    if (!IsWalkingStatus(status)) StopMove();
    const TroopsMgr* manager = TroopsMgr::Instance();
    if (manager && manager->IsTroopInBuild(oldStatus) && !manager->IsTroopInBuild(status)) {
      View(true);
    }
    data->status = status;
    SetMoveEffectActive(status);
    SetBattleEffectActive(status);
    if (status == static_cast<int32_t>(MapArmyStatus::ARMY_DEAD)) {
      data->ClearSoliders();
      OnDead();
    }
    if (IsWalkingStatus(status) && pathPoints.size() >= 2) {
      // A copy: the walk stores the path it is given in pathPoints.
      const std::vector<engine::Vector3> path = pathPoints;
      MapBiology::Move(path, GetCurrPosition());
    }
  }
  PlayStatusAnimation();
}

void TroopsItem::PlayStatusAnimation() {
  if (_troopsData) PlayAnimByAnimType(AnimTypeOfStatus(_troopsData->status), true);
}

void TroopsItem::PlayAnimByStatus(int32_t status) {
  if (_isDelayDestory || !ReadyState()) return;
  const int32_t played = status == -1 ? _troopsData->status : status;
  const EnumTexSheetAnimType animType = AnimTypeOfStatus(played);
  if (BattleLog > 0) {
    MyDebug("PlayAnimByStatus:",
            {lua::Value("animType:"), lua::Value(static_cast<int32_t>(animType))});
  }
  for (const engine::Ref<TroopsUnit>& unit : troopsUnits) {
    if (unit) unit->UpdateAnim(animType);
  }
}

void TroopsItem::OnDead() {
  if (!ReadyState() || _unitType == UnitType::Monster) return;
  // The hero row stays; every other unit goes at once.
  for (size_t i = troopsUnits.size(); i-- > 0;) {
    TroopsUnit* unit = troopsUnits[i].Get();
    if (!unit || !unit->troopsUnitData || unit->troopsUnitData->row <= 0) continue;
    unit->DestroyObject();
    troopsUnits.erase(troopsUnits.begin() + static_cast<std::ptrdiff_t>(i));
  }
}

void TroopsItem::ClearTroopSoldierss() {}

void TroopsItem::UpdateSpeed(float speed) {
  if (ReadyState()) MapBiology::UpdateSpeed(speed);
}

void TroopsItem::Stop() {
  MapBiology::Stop();
  Homing(nullptr, false);
}

void TroopsItem::StopMove() {
  if (!ReadyState() || !mboScript) return;
  mboScript->Stop();
  PathfindingMgr::RemovePath(_id);
}

void TroopsItem::Stationed() {
  if (!ReadyState()) return;
  if (mboScript) {
    mboScript->Stop();
    if (!_troopsData) return;
    PathfindingMgr::RemovePath(_id);
    _troopsData->ClearLuaPath();
  }
  if (_troopsData) CallScriptFunc("Stationed", {lua::Value(_id)});
}

void TroopsItem::Attack(int64_t targetId, const std::string& type) {
  if (!ReadyState() || !mboScript || mboScript->IsMove) return;
  MyDebug("Attack:", {lua::Value("targetID:"), lua::Value(targetId), lua::Value("targetType:"),
                      lua::Value(type)});
  if (targetId == targetID) return;
  targetID = targetId;
  // An empty kind is stored as "troop", which GetTargetPosition does not take for a march.
  targetType = type.empty() ? "troop" : type;
}

engine::Vector3 TroopsItem::GetTargetPosition() const {
  if (targetID > 0 && targetType == "troops") return TroopsMgr::GetTroopsWorldPosition(targetID);
  return {-1.0f, -1.0f, -1.0f};
}

}  // namespace orvessa
