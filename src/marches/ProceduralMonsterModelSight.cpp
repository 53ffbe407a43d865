// The model monster coming into and going out of sight, and the re-placing of a walking model
// from the server clock when it shows again.
#include <vector>

#include "marches/ProceduralMonsterModel.h"
#include "marches/TroopsMgr.h"
#include "marches/Truncation.h"
#include "platform/engine/core/Transform.h"
#include "world/World.h"

namespace orvessa {

void ProceduralMonsterModel::ChangeInSight(bool inSight) {
  if (inSight != _inSight) {
    // Hiding takes effect at once. Showing does so only after generation; before that, the else
    // branch stores the flag and asks for an update, and OnModelLoaded applies the flag on
    // arrival.
    if (!inSight || _generated) {
      if (engine::SceneObject* model = itemObj.Get()) model->SetActive(inSight);
      if (engine::SceneObject* icon = _mainObj.Get()) icon->SetActive(inSight);
      StoreInSight(inSight);
      if (!inSight) {
        if (ReadyState()) itemObj->SetActive(false);
        return;
      }
    } else {
      SetIsNeedUpate(true);
      StoreInSight(inSight);
    }
    const int32_t lod = CurrentMonsterLod();
    if (ReadyState() && lod <= 1 && _troopsData && TroopsMgr::IsMoveStatus(_troopsData->status)) {
      ReplaceFromServerClock();
    }
  }
  // Runs even when the flag did not change, which brings a ready model back in line with the
  // requested visibility.
  if (ReadyState()) {
    if (engine::SceneObject* model = itemObj.Get()) model->SetActive(inSight);
  }
}

void ProceduralMonsterModel::ReplaceFromServerClock() {
  PlayAnim(kAnimOfStatus);
  // NonePoint marks "no position reported". If the callback leaves it so, the first point ahead is
  // used, and with no points the monster stays where it is.
  engine::Vector2 current = NonePoint;
  const std::vector<engine::Vector2> ahead = CalculationNewPosition(
      _troopsData.get(), [&current](const engine::Vector2& point) { current = point; });
  if (current == NonePoint && !ahead.empty()) current = ahead.front();
  if (current != NonePoint) {
    // Coordinates lose their fraction, so 12.9 becomes cell 12. This refreshes _worldPosition,
    // which the transform and NewPath below both use.
    SetPos(TruncateToInt32(current.x), TruncateToInt32(current.y));
    if (itemTran) itemTran->SetPosition(_worldPosition);
  }
  // A walk needs a start and a next point; this also guarantees that pathPoints[1] exists.
  if (ahead.size() < 2) return;
  std::vector<engine::Vector3> points;
  points.reserve(ahead.size());
  for (const engine::Vector2& coord : ahead) {
    points.push_back(World::Coord2Pos(TruncateToInt32(coord.x), TruncateToInt32(coord.y)));
  }
  pathPoints = points;
  correctionPoints = std::move(points);
  nextPoint = pathPoints[1];
  NewPath(_worldPosition, nullptr, true);
}

}  // namespace orvessa
