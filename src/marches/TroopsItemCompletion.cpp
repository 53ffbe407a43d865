// The march's completion once its units are made: its status, "Init", the walk along its
// path, the zoom switches, its sight, simply mode, shadows and facing.

#include <memory>
#include <string>
#include <vector>

#include "formations/PathfindingMgr.h"
#include "marches/MapBiologyMgr.h"
#include "marches/MapBiologyOperation.h"
#include "marches/TroopsItem.h"
#include "marches/TroopsMgr.h"
#include "marches/TroopsRunningHelper.h"
#include "marches/TroopsUnit.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/lua/Value.h"
#include "world/objects/StreamedObjectServices.h"

namespace orvessa {

namespace troops_item_completion {

// The statuses in which a march starts walking its path when its units are complete, and the
// ones in which the walk is started once more after facing.
bool WalksAtCompletion(int32_t status) {
  switch (status) {
    case 4:
    case 8:
    case 1028:
    case 16388:
    case 24580:
    case 25604:
      return true;
    default:
      return false;
  }
}

bool WalksAgainAfterFacing(int32_t status) {
  return status == 4 || status == 1028 || status == 16388 || status == 24580;
}

// A path point this close to the root counts as where the march stands.
constexpr float kSamePlaceDistance = 0.1f;
// The tutorial march that keeps its collider after facing along its path.
constexpr int64_t kGuideKeepingCollider = 2001;

// The owner's player id as the scripts get it: nil when the data has none.
lua::Value OwnerArg(const std::optional<std::string>& pid) {
  return pid ? lua::Value(*pid) : lua::Value();
}

}  // namespace troops_item_completion

void TroopsItem::OnTroopUnitCreateOver(const Callback& callback) {
  namespace steps = troops_item_completion;
  loadPrefabOver = true;
  if (!ReadyState() || !_troopsData) return;
  // The script calls below may let the march go: it stays alive to the end of the completion.
  const std::shared_ptr<ProceduralBase> keepAlive = weak_from_this().lock();
  const std::shared_ptr<TroopsData> data = _troopsData;

  ChangedStatus(data->status, true);
  lod = CurrentZoomLevel();
  CallScriptFunc("Init", {lua::Value(_id), lua::Value(itemObj.Get()), steps::OwnerArg(data->pid)});
  if (!pathPoints.empty() && steps::WalksAtCompletion(data->status)) {
    MapBiology::Move(pathPoints, GetCurrPosition());
  }
  if (data->direction != 0.0f && data->direction != 360.0f) TurnToImmediate();
  m_tempDire = data->direction;
  DoLodByDist(lodDistance, true);
  if (loadPrefabOverCallback) loadPrefabOverCallback();

  // The steps above may have taken the march down.
  if (!ReadyState()) return;
  const TroopsMgr* manager = TroopsMgr::Instance();
  const bool inSight = manager && manager->CheckPointInRect(this);
  itemObj->SetActive(inSight);
  PathfindingMgr::SetPathActive(_id, inSight);
  StoreInSight(inSight);

  if (data->battleTarget > 0 && mboScript) mboScript->BattleTarget = data->battleTarget;
  if (callback) callback();
  CheckLodOnCreated();
  if (TroopsMgr::GetSimplyMode()) UpdateSimplyMode();
  for (const engine::Ref<TroopsUnit>& unit : troopsUnits) {
    if (!unit) continue;
    unit->SwithShadowMode(MapBiologyMgr::bSimpleShadow);
    unit->SetUnitType(_unitType);
  }
  if (!FaceAlongPath()) return;
  if (steps::WalksAgainAfterFacing(data->status) && pathPoints.size() >= 2) {
    MapBiology::Move(pathPoints, GetCurrPosition());
  }
  WriteGenerateDebugLine();
}

bool TroopsItem::FaceAlongPath() {
  const bool arenaOrDungeon = _unitType == UnitType::Arena || _unitType == UnitType::Dungeon;
  const bool faces = pathPoints.size() >= 2 &&
                     ((arenaOrDungeon && _troopsData && _troopsData->direction == 0.0f) ||
                      _unitType == UnitType::Guide);
  if (!faces || !itemTran) return true;
  AutoCalculateDirection = true;
  const engine::Vector3 rootLocal = itemTran->LocalPosition();
  const float limit = troops_item_completion::kSamePlaceDistance;
  const engine::Vector3* target = &pathPoints[1];
  if (engine::Vector3::Distance(*target, rootLocal) < limit) {
    target = nullptr;
    for (const engine::Vector3& point : pathPoints) {
      if (engine::Vector3::Distance(point, rootLocal) > limit) {
        target = &point;
        break;
      }
    }
  }
  if (!target) return false;
  const float direction = TroopsRunningHelper::GetAngleByVec3(itemTran->Position(), *target);
  TurnTo(direction, true);
  if (_troopsData) _troopsData->direction = direction;
  if (_unitType == UnitType::Guide && _id != troops_item_completion::kGuideKeepingCollider &&
      itemObj) {
    if (auto* collider = itemObj->GetComponent<engine::BoxCollider>()) collider->SetEnabled(false);
  }
  return true;
}

void TroopsItem::OnTransportUnitCreateOver() {
  loadPrefabOver = true;
  if (!_troopsData) return;
  const std::shared_ptr<ProceduralBase> keepAlive = weak_from_this().lock();
  const std::shared_ptr<TroopsData> data = _troopsData;
  ChangedStatus(data->status, true);
  lod = CurrentZoomLevel();
  CallScriptFunc("Init", {lua::Value(_id), lua::Value(itemObj.Get()),
                          troops_item_completion::OwnerArg(data->pid)});
  if (!pathPoints.empty()) {
    MapBiology::Move(pathPoints, GetCurrPosition());
    if (pathPoints.size() >= 2) DoAutoCalculateDirection(pathPoints[1]);
  }
  DoLodByDist(lodDistance, true);
  CheckLodOnCreated();
  WriteGenerateDebugLine();
}

void TroopsItem::WriteGenerateDebugLine() const {
  if (!_troopsData || !itemTran) return;
  MyDebug("`Generate:", {lua::Value("troopsData"), lua::Value(_troopsData->ToString()),
                         lua::Value("wp"), lua::Value(itemTran->LocalPosition().ToString()),
                         lua::Value("x"), lua::Value(_x), lua::Value("_z"), lua::Value(_z)});
}

}  // namespace orvessa
