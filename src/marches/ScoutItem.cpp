// The scout's own overrides of the creature: its position setter and position updates (with the
// far-zoom symbol moved along), the zoom switch, the turns and status reactions that keep the
// move effect in step, the move effect itself, and the reset a pooled scout gets before reuse.
#include "marches/ScoutItem.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "battle/ArenaMgr.h"
#include "marches/MapArmyStatus.h"
#include "marches/MapBiologyOperation.h"
#include "marches/Tilod2item.h"
#include "marches/TroopsItemLod2.h"
#include "marches/TroopsMgr.h"
#include "marches/TroopsUnit.h"
#include "platform/engine/math/Quaternion.h"
#include "world/objects/StreamedObjectServices.h"

namespace orvessa {

namespace scout_item {

// From this zoom level on the scout is drawn as its far-zoom symbol.
constexpr int32_t kSymbolLevel = 2;

// A direction of 360 or more reduced modulo 360; others as they are.
float Reduced(float degrees) {
  return degrees >= 360.0f ? std::fmod(degrees, 360.0f) : degrees;
}

// A turn by `degrees` about the vertical axis.
engine::Quaternion AboutUp(float degrees) {
  return engine::Quaternion::Euler(0.0f, degrees, 0.0f);
}

// The statuses in which the scout trails its move effect: walking, dead, the rally marches and
// the three investigations. A walk into battle (1028), a return (25604) and a transport
// (8388608) show none, though the manager counts them as moving.
bool ShowsMoveEffect(int32_t status) {
  switch (static_cast<MapArmyStatus>(status)) {
    case MapArmyStatus::ARMY_MOVE:
    case MapArmyStatus::ARMY_DEAD:
    case MapArmyStatus::ARMY_MOVE_RALLY_GO:
    case MapArmyStatus::ARMY_MOVE_RALLY_GOATTACK:
    case MapArmyStatus::INVESTIGATE_FOG:
    case MapArmyStatus::INVESTIGATE_BUILD:
    case MapArmyStatus::INVESTIGATE_EXPLOR:
      return true;
    default:
      return false;
  }
}

}  // namespace scout_item

ScoutItem::ScoutItem() = default;

void ScoutItem::SetPos(int32_t x, int32_t z) {
  MapBiology::SetPos(x, z);
  if (engine::SceneObject* main = _mainObj.Get()) {
    main->GetTransform()->SetLocalPosition(_worldPosition);
  }
  if (engine::Transform* root = itemTran.Get()) root->SetLocalPosition(_worldPosition);
}

void ScoutItem::CheckUpdatePrefabByLod(int32_t newLod) {
  if (newLod == lod) return;
  MapBiology::CheckUpdatePrefabByLod(newLod);
  lod = newLod;
}

engine::SceneObject* ScoutItem::GetMainObject() const {
  if (engine::SceneObject* main = _mainObj.Get()) return main;
  return itemObj.Get();
}

void ScoutItem::UpdateCurrPosition(int32_t x, int32_t z, bool isCurrWorldPos) {
  MapBiology::UpdateCurrPosition(x, z, isCurrWorldPos);
  if (!ReadyState()) return;
  SetPos(x, z);
  if (engine::Transform* root = itemTran.Get()) root->SetLocalPosition(_worldPosition);
  if (CurrentZoomLevel() < scout_item::kSymbolLevel) return;
  const std::shared_ptr<orvessa::Tilod2item> symbol = TroopsItemLod2::GetTroopsItemLod2(_id);
  if (!symbol || !symbol->mboScript) return;
  // The symbol object stands where the scout now is, and its mover walks on from there.
  symbol->UpdatePosition(_worldPosition);
  symbol->mboScript->UpdateByPosition(_worldPosition);
}

void ScoutItem::TurnTo(float dire, bool /*isPlayWalkAnim*/) {
  MapBiology::TurnTo(dire, true);
  if (ReadyState() && mapBiologyData) SetMoveEffectActive(mapBiologyData->status);
}

void ScoutItem::TurnToImmediate() {
  MapBiology::TurnToImmediate();
  if (ReadyState() && mapBiologyData) SetMoveEffectActive(mapBiologyData->status);
}

void ScoutItem::ChangedStatus(int32_t status, bool isInit) {
  MapBiology::ChangedStatus(status, isInit);
  if (ReadyState() && mapBiologyData) SetMoveEffectActive(mapBiologyData->status);
}

void ScoutItem::SetMoveEffectActive(int32_t status) {
  engine::SceneObject* effect = m_moveEffect.Get();
  if (!ReadyState() || !effect) return;
  if (!scout_item::ShowsMoveEffect(status)) {
    effect->SetActive(false);
    return;
  }
  SetMoveEffectDire();
  effect->GetTransform()->SetLocalScale(engine::Vector3::One());
  effect->SetActive(true);
}

void ScoutItem::SetMoveEffectDire() {
  using scout_item::AboutUp;
  using scout_item::Reduced;
  if (ArenaMgr::B_INARENA || ArenaMgr::B_INARENA_BATTLING) return;
  engine::SceneObject* effect = m_moveEffect.Get();
  if (!effect || !mapBiologyData) return;
  const float direction = Reduced(mapBiologyData->direction);
  int32_t row = 0;
  for (const engine::Ref<TroopsUnit>& unit : troopsUnits) {
    if (unit && unit->IsActive() && unit->troopsUnitData) {
      row = std::max(row, unit->troopsUnitData->row);
    }
  }
  // The trail sits behind the scout along its heading.
  const float offset = TroopsMgr::GetMoveEffectUnitOffestZ(row);
  engine::Transform* transform = effect->GetTransform();
  transform->SetLocalPosition(AboutUp(direction) * engine::Vector3(0.0f, 0.0f, -offset));
  transform->SetRotation(AboutUp(Reduced(direction + 90.0f)));
}

void ScoutItem::LeaveRegistry() {
  ShiftDestroy();
  SetAlwasyInSight(false);
  // A root still loading goes back to the asset cache when it arrives, and a unit still loading
  // is discarded, so nothing of the removed scout turns up later.
  Release();
  ++m_life;
}

void ScoutItem::ResetForReuse() {
  ++m_life;
  UnRelease();
  m_effectRoot = nullptr;
  m_moveEffect = nullptr;
  pathPoints.clear();
  correctionPoints.clear();
  nextPoint = engine::Vector3::Zero();
  AutoCalculateDirection = false;
  PrefabState = 0;
  lod = 0;
  m_tempDire = 0.0f;
}

}  // namespace orvessa
