// Starting walks: a path start (the classic walk or the hand-off to the alternative mover with
// its relays), new points while walking, and the two smooth moves.

#include <optional>
#include <utility>
#include <vector>

#include "marches/MapBiologyMgr.h"
#include "marches/MapBiologyMoveHelper.h"
#include "marches/MapBiologyOperation.h"
#include "marches/TroopsMgr.h"
#include "marches/UnitType.h"
#include "platform/engine/app/Debug.h"

namespace orvessa {

namespace mover_start {

// The kinds whose paths the alternative mover runs while the march manager asks for it:
// marches, carts, scouts, arena and dungeon marches (not monsters, guides or none).
bool AlternativeMoverTakes(int32_t utype) {
  switch (static_cast<UnitType>(utype)) {
    case UnitType::Troop:
    case UnitType::Transport:
    case UnitType::Scout:
    case UnitType::Arena:
    case UnitType::Dungeon:
      return true;
    default:
      return false;
  }
}

// The sight border the alternative mover's steps are tested with.
constexpr float kRelaySightBorder = 6.0f;

// A smooth move's end handler: the caller's action hears of the arrival. The classic walk only
// ever reports arrivals to it (the smooth moves set no start-of-segment handler); the
// alternative mover's relay also reports each leg it starts, with false, which is no arrival.
MapBiologyOperation::FlagHandler ArrivalReport(MapBiologyOperation::FlagHandler action) {
  return [action = std::move(action)](bool arrived) {
    if (arrived && action) action(true);
  };
}

}  // namespace mover_start

bool MapBiologyOperation::StartPath(const engine::Vector3& currPosition,
                                    const MapBiologyData::Path* luaPath, float speed, int32_t utype,
                                    PointHandler startMoveToNextEvent, PointHandler movingEvent,
                                    FlagHandler endOnPointEvent, bool isSmoothMove,
                                    const std::vector<engine::Vector3>* points,
                                    const engine::Vector3& /*nextPoint*/) {
  engine::Transform* transform = GetTransform();
  if (!transform) {
    engine::Debug::LogError("Error:TroopsMoveBase 'transform' it's null!");
    return false;
  }

  if (TroopsMgr::UseNewMoveScript && mover_start::AlternativeMoverTakes(utype)) {
    // The handlers the relays report to: a given one replaces its predecessor; one not given
    // stays, except that giving only one of the end and moving handlers clears the other.
    const bool endGiven = static_cast<bool>(endOnPointEvent);
    const bool movingGiven = static_cast<bool>(movingEvent);
    if (startMoveToNextEvent) ReplaceHandler(StartMoveToNextEvent, std::move(startMoveToNextEvent));
    if (endGiven) {
      ReplaceHandler(EndOnPointEvent, std::move(endOnPointEvent));
    } else if (movingGiven) {
      ReplaceHandler(EndOnPointEvent, nullptr);
    }
    if (movingGiven) {
      ReplaceHandler(MovingActionEvent, std::move(movingEvent));
    } else if (endGiven) {
      ReplaceHandler(MovingActionEvent, nullptr);
    }
    // The alternative mover cannot walk at 0: its legs would get no speed, so the object would
    // stay while the walk ran through its points to its end. It gets the classic fallback.
    StartAlternativeMove(currPosition, luaPath, PathSpeed(speed), utype);
    return true;
  }

  // The points are copied before the reset, which empties the list they may belong to.
  std::optional<std::vector<engine::Vector3>> givenPoints;
  if (points) givenPoints = *points;

  m_transform = engine::Ref<engine::Transform>(transform);
  ReplaceHandler(StartMoveToNextEvent, std::move(startMoveToNextEvent));
  ReplaceHandler(MovingActionEvent, std::move(movingEvent));
  ReplaceHandler(EndOnPointEvent, std::move(endOnPointEvent));
  Stop();
  // While the alternative mover is on the object, Stop ends its walk and leaves the classic
  // state alone; the classic start needs that state reset all the same (an index left from the
  // last path would skip points of this one or refuse it).
  ResetClassicWalk();

  if (givenPoints) Points = std::move(givenPoints);
  if (!luaPath) allDistanceLuaPath = 0;
  AddToPathTotal(PathLength());

  moveSpeed = PathSpeed(speed);
  this->utype = utype;

  m_nextPoint = NextPoint();
  if (m_nextPoint.x == m_errVec3.x) return false;

  if (UpdateTime == 0.0f) UpdateTime = 0.02f;
  START_FLAG = true;
  IsSmoothMove = isSmoothMove;
  IsMove = !isSmoothMove;

  UpdateSegmentSpeed(transform->Position(), m_nextPoint);
  if (IsValid(m_nextPoint)) CallStartMoveToNext(m_nextPoint);
  return true;
}

float MapBiologyOperation::PathSpeed(float speed) const {
  if (speed != 0.0f) return speed;
  const float dataSpeed = MapBiologyMgr::GetSpeed(id);
  return dataSpeed > 0.0f ? dataSpeed : TroopsMgr::MapObjMoveDefaultSpeed;
}

void MapBiologyOperation::StartAlternativeMove(const engine::Vector3& currPosition,
                                               const MapBiologyData::Path* luaPath, float speed,
                                               int32_t startUtype) {
  if (!mapBiologyMoveHelper) {
    engine::SceneObject* object = GetSceneObject();
    MapBiologyMoveHelper* helper = object->GetComponent<MapBiologyMoveHelper>();
    if (!helper) helper = object->AddComponent<MapBiologyMoveHelper>();
    mapBiologyMoveHelper = engine::Ref<MapBiologyMoveHelper>(helper);
  }
  START_FLAG_NEW = true;

  // The relays hold the mover weakly: the alternative mover may outlive it on the object, and a
  // destroyed mover (START_FLAG_NEW cleared) hears nothing more.
  const engine::Ref<MapBiologyOperation> self(this);
  auto relayNext = [self](const engine::Vector3& point) {
    MapBiologyOperation* mover = self.Get();
    if (!mover || !mover->START_FLAG_NEW) return;
    const engine::Vector3 next = point;
    mover->CallEndOnPoint(false);
    mover->CallStartMoveToNext(next);
  };
  auto relayOver = [self] {
    MapBiologyOperation* mover = self.Get();
    if (!mover || !mover->START_FLAG_NEW) return;
    mover->CallEndOnPoint(true);
  };
  auto relayMoving = [self, startUtype](const engine::Vector3& realPos,
                                        const engine::Vector3& clientPos) {
    MapBiologyOperation* mover = self.Get();
    if (!mover || !mover->START_FLAG_NEW) return;
    const engine::Vector3 real = realPos;
    mover->CallMovingAction(clientPos);
    TroopsMgr::DoMoveCheckTroopsInSight(mover->id, startUtype, real.x, real.z,
                                        mover_start::kRelaySightBorder);
  };
  const MapBiologyData::Path noPath;
  mapBiologyMoveHelper->InitPath(id, currPosition, luaPath ? *luaPath : noPath, speed,
                                 std::move(relayNext), std::move(relayOver),
                                 std::move(relayMoving));
}

void MapBiologyOperation::UpdateMovePoints(const MapBiologyData::Path* luaPath,
                                           const std::vector<engine::Vector3>& newPath,
                                           const engine::Vector3& /*nextPoint*/) {
  // The object's own transform stands in when no classic walk recorded one (a mover whose paths
  // went to the alternative mover so far).
  const engine::Transform* walked = m_transform ? m_transform.Get() : GetTransform();
  if (AlternativeMoverRuns()) {
    const MapBiologyData::Path noPath;
    mapBiologyMoveHelper->InitPath(id, walked->Position(), luaPath ? *luaPath : noPath, moveSpeed,
                                   nullptr, nullptr, nullptr);
    return;
  }
  IsSmoothMove = false;
  Points = newPath;
  currIndex = 0;
  IsMove = true;
  m_nextPoint = NextPoint();
  AddToPathTotal(PathLength());
  UpdateSegmentSpeed(walked->Position(), m_nextPoint);
}

void MapBiologyOperation::SmoothMove(const engine::Vector3& toPoint, float speed,
                                     PointHandler actionUpdatePos, FlagHandler action) {
  const engine::Vector3 from = GetTransform()->Position();
  if (engine::Vector3::Distance(from, toPoint) >= TroopsMgr::TroopBattleErrorDist) {
    if (action) action(false);
    return;
  }
  const std::vector<engine::Vector3> points{from, toPoint};
  const MapBiologyData::Path serverPath{CoordOf(from), CoordOf(toPoint)};
  const bool smooth = !(TroopsMgr::UseNewMoveScript && mapBiologyMoveHelper);
  StartPath(
      from, &serverPath, speed, static_cast<int32_t>(UnitType::Troop), nullptr,
      [actionUpdatePos = std::move(actionUpdatePos)](const engine::Vector3& position) {
        if (actionUpdatePos) actionUpdatePos(position);
      },
      mover_start::ArrivalReport(std::move(action)), smooth, &points, toPoint);
}

void MapBiologyOperation::SmoothMove2(const MapBiologyData::Path* luapath,
                                      const std::vector<engine::Vector3>& path, float speed,
                                      PointHandler actionUpdatePos, FlagHandler action) {
  if (path.empty()) return;
  const engine::Vector3 from = GetTransform()->Position();
  if (engine::Vector3::Distance(from, path.back()) >= TroopsMgr::TroopBattleErrorDist) {
    if (action) action(false);
    return;
  }
  const bool smooth = !(TroopsMgr::UseNewMoveScript && mapBiologyMoveHelper);
  StartPath(
      from, luapath, speed, static_cast<int32_t>(UnitType::Troop), nullptr,
      [actionUpdatePos = std::move(actionUpdatePos)](const engine::Vector3& position) {
        if (actionUpdatePos) actionUpdatePos(position);
      },
      mover_start::ArrivalReport(std::move(action)), smooth, &path, path.front());
}

}  // namespace orvessa
