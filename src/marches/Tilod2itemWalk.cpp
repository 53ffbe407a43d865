// How a far-zoom symbol walks: its mover follows the creature's remaining points against server
// time whenever the symbol is shown or the creature takes a new path, storing the march's world
// position at each step, and the creature's route line is drawn beside it.

#include <memory>
#include <vector>

#include "formations/PathfindingMgr.h"
#include "marches/MapBiology.h"
#include "marches/MapBiologyData.h"
#include "marches/MapBiologyMgr.h"
#include "marches/MapBiologyOperation.h"
#include "marches/Tilod2item.h"
#include "marches/TroopsMgr.h"
#include "marches/TroopsRunningHelper.h"
#include "platform/engine/core/Transform.h"

namespace orvessa {

namespace tilod2item_walk {

// Creatures of these unit types draw a route line; monsters and arena marches do not.
bool HasRouteLine(UnitType type) {
  switch (type) {
    case UnitType::Troop:
    case UnitType::Transport:
    case UnitType::Scout:
    case UnitType::Dungeon:
    case UnitType::Guide:
      return true;
    default:
      return false;
  }
}

// The creature of the id while it exists, has data and moves; none otherwise.
std::shared_ptr<MapBiology> MovingCreatureOf(int64_t id) {
  std::shared_ptr<MapBiology> creature = MapBiologyMgr::GetMapBiologyById(id);
  if (!creature || !creature->mapBiologyData ||
      !TroopsMgr::IsMoveStatus(creature->mapBiologyData->status)) {
    return nullptr;
  }
  return creature;
}

void RemoveRouteLine(int64_t id) {
  if (PathfindingMgr* routes = PathfindingMgr::Instance()) routes->RemoveItem(id);
}

}  // namespace tilod2item_walk

void Tilod2item::SetActive(bool bActive, const engine::Vector3& currPosition) {
  if (!lod2Obj && mboScript) SetLod2Obj(mboScript->GetSceneObject());
  engine::SceneObject* symbol = lod2Obj.Get();
  if (!symbol || symbol->ActiveSelf() == bActive) return;
  symbol->SetActive(bActive);
  if (!bActive) return;

  symbol->GetTransform()->SetPosition(currPosition);
  const std::shared_ptr<MapBiology> creature = tilod2item_walk::MovingCreatureOf(troopsID);
  if (!creature) {
    if (MapBiologyOperation* mover = mboScript.Get()) mover->Clear();
    return;
  }
  pathPoints = creature->pathPoints;
  movePoints = TroopsRunningHelper::CorrectionPoints(creature.get());
  speed = creature->mapBiologyData->speed;
  // A record without a path (or nothing left of it) keeps its mover as it is.
  if (pathPoints.empty() || movePoints.empty() || !mboScript) return;
  StartWalk(*creature->mapBiologyData, currPosition, 0, WalkEnd::RemoveRouteLineWhileShown);
  if (MapBiologyOperation* mover = mboScript.Get()) mover->START_FLAG = true;
  PathfindingMgr* routes = PathfindingMgr::Instance();
  if (routes && !routes->IsExistPath(troopsID) && tilod2item_walk::HasRouteLine(unitType)) {
    routes->NewPathByTroops(troopsID, pathPoints, UnitType::Troop);
  }
}

void Tilod2item::UpdateMovePoints(MapBiology* mapBiology,
                                  const std::vector<engine::Vector3>& newPath,
                                  const engine::Vector3& currPosition,
                                  const engine::Vector3& nextPoint) {
  pathPoints = newPath;
  MapBiologyOperation* mover = mboScript.Get();
  if (!mover || !mapBiology || !mapBiology->mapBiologyData) return;
  mover->GetSceneObject()->GetTransform()->SetLocalPosition(currPosition);
  movePoints = TroopsRunningHelper::CorrectionPoints(mapBiology);
  if (movePoints.empty()) movePoints = newPath;
  if (!mover->IsMove) {
    NewPath();
    return;
  }
  DrawRouteLine();
  mover->UpdateMovePoints(mapBiology->mapBiologyData->luaPath.get(), movePoints, nextPoint);
}

void Tilod2item::NewPath() {
  DrawRouteLine();
  const std::shared_ptr<MapBiology> creature = tilod2item_walk::MovingCreatureOf(troopsID);
  if (!creature || !mboScript) return;
  creature->pathPoints = pathPoints;
  speed = creature->mapBiologyData->speed;
  StartWalk(*creature->mapBiologyData, TroopsMgr::GetTroopsWorldPosition(troopsID),
            static_cast<int32_t>(unitType), WalkEnd::RemoveRouteLineWhileShown);
}

void Tilod2item::StartWalk(const MapBiologyData& data, const engine::Vector3& from, int32_t utype,
                           WalkEnd end) {
  MapBiologyOperation* mover = mboScript.Get();
  if (!mover) return;
  const int64_t id = troopsID;
  MapBiologyOperation::FlagHandler onEnd;
  if (end == WalkEnd::RemoveRouteLine) {
    onEnd = [id](bool) { tilod2item_walk::RemoveRouteLine(id); };
  } else {
    onEnd = [id, record = weak_from_this()](bool) {
      const std::shared_ptr<Tilod2item> item = record.lock();
      if (item && item->lod2Obj) tilod2item_walk::RemoveRouteLine(id);
    };
  }
  mover->Clear();
  mover->StartPath(
      from, data.luaPath.get(), speed, utype, [](const engine::Vector3&) {},
      [id](const engine::Vector3& point) { TroopsMgr::SetTroopsWorldPositionBase(id, point); },
      std::move(onEnd), false, &movePoints, engine::Vector3::Zero());
}

void Tilod2item::DrawRouteLine() const {
  if (!tilod2item_walk::HasRouteLine(unitType)) return;
  if (PathfindingMgr* routes = PathfindingMgr::Instance()) {
    routes->NewPathByTroops(troopsID, pathPoints, UnitType::Troop);
  }
}

}  // namespace orvessa
