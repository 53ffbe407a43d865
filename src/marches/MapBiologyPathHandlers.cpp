// What a creature does while its mover walks a path: turn toward each point it starts to walk
// to, follow every step with its listeners and map coordinates, and settle at the end.
#include <cstddef>
#include <memory>

#include "battle/ArenaMgr.h"
#include "battle/DungeonMgr.h"
#include "formations/PathfindingMgr.h"
#include "marches/MapBiology.h"
#include "marches/MapBiologyOperation.h"
#include "world/World.h"

namespace orvessa {

void MapBiology::OnPathNextPoint(const engine::Vector3& point) {
  if (ReadyState() && point != GetCurrPosition()) DoAutoCalculateDirection(point);
}

void MapBiology::OnPathMoving(const engine::Vector3& point) {
  // By index, each listener held for its call: a listener may take itself (or another) off the
  // list while it is told.
  for (size_t i = 0; i < movingHandlers.size(); ++i) {
    const std::shared_ptr<IUnitMovingHandler> listener = movingHandlers[i];
    if (listener) listener->OnAgentMoving(point);
  }
  // The map coordinates of the step; the world position follows them (whole coordinates).
  const MapCoord coord = World::Pos2Coord(point);
  SetPos(coord.x, coord.y);
}

void MapBiology::OnPathEnd(bool isPathEnd) {
  if (!ReadyState() || !isPathEnd) return;
  if (mapBiologyData) {
    if (PathfindingMgr* lines = PathfindingMgr::Instance()) lines->RemoveItem(mapBiologyData->id);
  }
  // The creature stands where its mover's object stopped.
  if (mboScript) SetPos(mboScript->GetTransform()->Position());
  if (itemTran) itemTran->SetPosition(_worldPosition);
  if (_unitType == UnitType::Dungeon) {
    DungeonMgr::SetDungeonTrunToTarget(this);
  } else if (_unitType == UnitType::Arena) {
    ArenaMgr::SetArenaTrunToTarget(this);
  }
}

}  // namespace orvessa
