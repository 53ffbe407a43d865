// The orders a creature's path takes while it may be walking: a new path, a new position, a
// new speed, stopping and clearing, and what is left of the walk.
#include <vector>

#include "formations/PathfindingMgr.h"
#include "marches/MapBiology.h"
#include "marches/MapBiologyMoveHelper.h"
#include "marches/MapBiologyOperation.h"
#include "marches/Tilod2item.h"
#include "marches/TroopsRunningHelper.h"

namespace orvessa {

void MapBiology::UpdateMovePoints(const std::vector<engine::Vector3>& newPath,
                                  const engine::Vector3& nextPoint, bool isDisplayPath) {
  // Where the creature is seen: its full look's object when that is shown.
  engine::Vector3 currPosition = _worldPosition;
  if (lod <= 1 && ReadyState() && itemTran) currPosition = itemTran->Position();
  pathPoints = newPath;
  if (nextPoint != engine::Vector3::Zero()) this->nextPoint = nextPoint;
  correctionPoints = TroopsRunningHelper::CorrectionPoints(this);
  if (correctionPoints.empty()) correctionPoints = newPath;
  // At far zoom the symbol walks the path instead (a monster has no symbol of that kind).
  if (lod > 1 && tilod2item && _unitType != UnitType::Monster) {
    tilod2item->UpdateMovePoints(this, correctionPoints, currPosition, this->nextPoint);
    return;
  }
  if (mboScript) {
    if (mboScript->IsMove) {
      DrawRouteLine(isDisplayPath);
      mboScript->UpdateMovePoints(mapBiologyData ? mapBiologyData->luaPath.get() : nullptr,
                                  correctionPoints, this->nextPoint);
      TurnScoutTowardPath();
    } else {
      SnapToServerTime(false);
      NewPath(_worldPosition, nullptr, isDisplayPath);
    }
  }
  if (mapBiologyData) PlayAnimByStatus(mapBiologyData->status, false);
}

void MapBiology::UpdateCurrPosition(int32_t x, int32_t z, bool isCurrWorldPos) {
  if (isCurrWorldPos) return;
  SetPos(x, z);
  if (!itemTran) return;
  MapBiologyMoveHelper* alternative =
      itemTran->GetSceneObject()->GetComponent<MapBiologyMoveHelper>();
  if (alternative && mapBiologyData) {
    // The alternative mover re-anchors on the position while it walks; idle, it stays.
    if (alternative->GetMoveState()) {
      alternative->DoSamePathUpdate(_worldPosition, mapBiologyData->luaPath.get());
    }
    return;
  }
  itemTran->SetPosition(_worldPosition);
}

void MapBiology::Stop() {
  if (ReadyState() && mboScript) mboScript->Stop();
}

void MapBiology::ClearPath() {
  if (!ReadyState()) return;
  if (mboScript && mboScript->IsMove) mboScript->Clear();
  pathPoints.clear();
  nextPoint = engine::Vector3::Zero();
  if (PathfindingMgr* lines = PathfindingMgr::Instance()) lines->RemoveItem(_id);
}

void MapBiology::UpdateSpeed(float newSpeed) {
  // The running segment keeps its speed; the mover takes the new one at its next point.
  if (mapBiologyData) mapBiologyData->speed = newSpeed;
  if (mboScript) mboScript->moveSpeed = newSpeed;
}

std::vector<engine::Vector3> MapBiology::GetResiduePoints() const {
  if (!ReadyState() || !mboScript) return {};
  return mboScript->GetResiduePoints().value_or(std::vector<engine::Vector3>());
}

}  // namespace orvessa
