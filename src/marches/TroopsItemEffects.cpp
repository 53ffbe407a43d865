// The march's move, battle and kingdom-buff effects on the nodes of its root object.

#include <algorithm>
#include <cmath>
#include <memory>

#include "battle/ArenaMgr.h"
#include "marches/MapArmyStatus.h"
#include "marches/MapBiologyNodeHelper.h"
#include "marches/TroopsItem.h"
#include "marches/TroopsMgr.h"
#include "marches/TroopsUnit.h"
#include "platform/engine/math/Quaternion.h"

namespace orvessa {

namespace troops_item_effects {

// A turn by `degrees` about the vertical axis.
engine::Quaternion TurnAboutUp(float degrees) {
  return engine::Quaternion::Euler(0.0f, degrees, 0.0f);
}

}  // namespace troops_item_effects

float TroopsItem::ReducedDirection(float direction) {
  return direction >= 360.0f ? std::fmod(direction, 360.0f) : direction;
}

int32_t TroopsItem::GetActiveRowNum() const {
  int32_t row = 0;
  for (const engine::Ref<TroopsUnit>& unit : troopsUnits) {
    if (unit && unit->IsActive() && unit->troopsUnitData) {
      row = std::max(row, unit->troopsUnitData->row);
    }
  }
  return row;
}

void TroopsItem::SetMoveEffectActive(int32_t status) {
  if (!ReadyState() || !mapBiologyNodeHelper) return;
  engine::SceneObject* node = mapBiologyNodeHelper->nodeMoveEffect.Get();
  if (!node) return;
  switch (static_cast<MapArmyStatus>(status)) {
    case MapArmyStatus::ARMY_MOVE:
    case MapArmyStatus::ARMY_DEAD:
    case MapArmyStatus::ARMY_MOVE_RALLY_GO:
    case MapArmyStatus::ARMY_MOVE_RALLY_GOATTACK:
      SetMoveEffectDire();
      node->GetTransform()->SetLocalScale(engine::Vector3::One());
      node->SetActive(true);
      break;
    default:
      // A march walking into battle (1028) shows no move effect either.
      node->SetActive(false);
      break;
  }
}

void TroopsItem::SetMoveEffectDire() {
  using troops_item_effects::TurnAboutUp;
  if (!ReadyState() || !mapBiologyNodeHelper) return;
  engine::SceneObject* node = mapBiologyNodeHelper->nodeMoveEffect.Get();
  if (!node) return;
  const float direction = ReducedDirection(_troopsData->direction);
  // The trail sits behind the last row that is shown, along the march's heading.
  const float offset = TroopsMgr::GetMoveEffectUnitOffestZ(GetActiveRowNum());
  engine::Transform* transform = node->GetTransform();
  transform->SetLocalPosition(TurnAboutUp(direction) * engine::Vector3(0.0f, 0.0f, -offset));
  transform->SetRotation(TurnAboutUp(ReducedDirection(direction + 90.0f)));
  transform->SetLocalScale(engine::Vector3::One() * TroopsMgr::TroopMoveEffectScale);
}

void TroopsItem::SetBattleEffectActive(int32_t status) {
  using troops_item_effects::TurnAboutUp;
  if (!ReadyState() || !mapBiologyNodeHelper) return;
  engine::SceneObject* first = mapBiologyNodeHelper->nodeBattleEffect1.Get();
  engine::SceneObject* second = mapBiologyNodeHelper->nodeBattleEffect2.Get();
  if (!first || !second) return;
  if (!TroopsMgr::IsBattleStatus(status)) {
    first->SetActive(false);
    second->SetActive(false);
    return;
  }
  const int32_t index = ArenaMgr::B_INARENA_BATTLING ? ArenaMgr::GetIdxByTroopId(_id) : 0;
  const float direction = ReducedDirection(_troopsData->direction);
  // The own player's march (or, in an arena battle, one of the left-hand slots) shows the first
  // effect, every other march the second.
  const bool own = _troopsData->pid == TroopsMgr::GetPID();
  const bool useFirst = own || (ArenaMgr::B_INARENA_BATTLING && index < 0);
  engine::SceneObject* shown = useFirst ? first : second;
  (useFirst ? second : first)->SetActive(false);
  shown->SetActive(true);
  engine::Transform* transform = shown->GetTransform();
  transform->SetLocalPosition(TurnAboutUp(direction) * TroopsMgr::NormalSkillEffectOffest);
  transform->SetRotation(TurnAboutUp(direction));
}

void TroopsItem::SetKingdomBuffEffectActive(bool active) {
  if (!ReadyState() || !mapBiologyNodeHelper) return;
  if (engine::SceneObject* node = mapBiologyNodeHelper->noedKingdomBuffEffect.Get()) {
    node->SetActive(active);
  }
}

}  // namespace orvessa
