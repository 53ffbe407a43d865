// Ending a walk: at once, or after walking on to the final position.
#include "marches/MapBiologyMoveHelper.h"
#include "marches/TroopsMgr.h"

namespace orvessa {

namespace move_helper_ending {

// How far the drawn object may stand from the final position for a stop to end the walk at
// once.
constexpr float kStopAtOnceDistance = 1.0f;

}  // namespace move_helper_ending

void MapBiologyMoveHelper::OutOverMove() {
  engine::Vector3 endPosition;
  if (id <= 0) {
    if (!realMovePoints.empty()) endPosition = realMovePoints.back().pos;
  } else {
    endPosition = TroopsMgr::GetTroopsWorldPositionBase(id);
  }
  if (endPosition != engine::Vector3::Zero() &&
      engine::Vector3::Distance(endPosition, clientTransPos) >
          move_helper_ending::kStopAtOnceDistance) {
    DoSamePathUpdate(endPosition, nullptr);
  } else {
    OverMove(endPosition);
  }
}

void MapBiologyMoveHelper::OverMove(const engine::Vector3& endPosition) {
  engine::Vector3 end = endPosition;
  if (end == engine::Vector3::Zero() && !realMovePoints.empty()) end = realMovePoints.back().pos;
  moveFlag = false;
  luaPath.clear();
  tempPoint = realTransPos = clientTransPos = end;
  realMovePoints.clear();
  clinetMovePoints.clear();
  realPos = realNor = clinetPos = clinetNor = nextPos = tempPoint_c = nextPos_c =
      engine::Vector3::Zero();
  bPursuit = false;
  // The handler may start the next walk, which replaces it: it runs from a copy.
  if (overCallback) {
    const OverCallback callback = overCallback;
    callback();
  }
}

}  // namespace orvessa
