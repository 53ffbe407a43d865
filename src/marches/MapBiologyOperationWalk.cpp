// The classic walk: a walker point moves through map coordinates at the segment speed and the
// object chases its world point; arrival at each path point (near enough, or passed) takes the
// next point, and segments too short to walk are jumped within the same tick.

#include <algorithm>
#include <cstdint>
#include <limits>

#include "battle/DungeonMgr.h"
#include "marches/MapBiologyOperation.h"
#include "marches/TroopsMgr.h"
#include "marches/UnitType.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/time/Time.h"
#include "world/World.h"

namespace orvessa {

namespace mover_walk {

// A segment walked in less time than this is jumped.
constexpr float kShortestWalkedSegment = 0.2f;
// The segment time used when a segment takes no time.
constexpr float kNoTimeSegment = 0.01f;
// Above this path speed the arrival distance is the scouts' one.
constexpr float kScoutArrivalSpeed = 900.0f;
// Within this distance of the walker the object keeps up at the segment speed; farther away it
// closes at this many times the gap per second, unless that is slower than kSlowestChase.
constexpr float kNearWalker = 0.1f;
constexpr float kChaseRate = 3.0f;
constexpr float kSlowestChase = 1.5f;

}  // namespace mover_walk

engine::Vector2 MapBiologyOperation::CoordOf(const engine::Vector3& point) {
  const MapCoord coord = World::Pos2Coord(point);
  return {static_cast<float>(coord.x), static_cast<float>(coord.y)};
}

bool MapBiologyOperation::IsValid(const engine::Vector3& point) const {
  return !(point == engine::Vector3::Zero()) && !(point == m_errVec3);
}

engine::Vector3 MapBiologyOperation::NextPoint() {
  if (Points && !Points->empty() && currIndex >= 0 &&
      static_cast<size_t>(currIndex) < Points->size()) {
    m_beforePoint = (*Points)[static_cast<size_t>(currIndex)];
    if (static_cast<size_t>(currIndex) + 1 < Points->size()) {
      ++currIndex;
      return (*Points)[static_cast<size_t>(currIndex)];
    }
  }
  return m_errVec3;
}

int32_t MapBiologyOperation::PathLength() const {
  if (!Points) return 0;
  int64_t total = 0;
  for (size_t i = 0; i + 1 < Points->size(); ++i) {
    total += static_cast<int64_t>(
        engine::Vector2::Distance(CoordOf((*Points)[i]), CoordOf((*Points)[i + 1])));
  }
  return static_cast<int32_t>(std::min<int64_t>(total, std::numeric_limits<int32_t>::max()));
}

void MapBiologyOperation::AddToPathTotal(int64_t total) {
  // The total only grows; held at the largest value it stays above 1, which is all the
  // segment speed asks of it, instead of wrapping to a negative number on a long life.
  allDistanceLuaPath = static_cast<int32_t>(std::min<int64_t>(
      static_cast<int64_t>(allDistanceLuaPath) + total, std::numeric_limits<int32_t>::max()));
}

float MapBiologyOperation::CheckDistance() const {
  return moveSpeed <= mover_walk::kScoutArrivalSpeed ? TroopsMgr::MIN_MOVE_CHECK_DISTANCE
                                                     : TroopsMgr::MIN_MOVE_CHECK_DISTANCE_SCOUT;
}

engine::Vector3 MapBiologyOperation::WalkerWorldPoint() const {
  return World::Coord2Pos(static_cast<int32_t>(tempCoordCurr.x),
                          static_cast<int32_t>(tempCoordCurr.y), 0);
}

void MapBiologyOperation::UpdateSegmentSpeed(const engine::Vector3& sp, const engine::Vector3& ep) {
  engine::Transform* transform = GetTransform();
  engine::Vector3 from = sp;
  engine::Vector3 to = ep;
  // A run of short segments is crossed here at once, one segment per pass.
  while (allDistanceLuaPath >= 1) {
    const engine::Vector2 coordFrom = CoordOf(from);
    const engine::Vector2 coordTo = CoordOf(to);
    const float d = engine::Vector2::Distance(coordFrom, coordTo);
    const auto total = static_cast<float>(allDistanceLuaPath);
    float t = (total / moveSpeed) * (d / total);
    if (t <= 0.0f) t = mover_walk::kNoTimeSegment;
    updateMoveSpeed = d / t;
    if (t >= mover_walk::kShortestWalkedSegment) {
      tempCoordCurr = coordFrom;
      tempCoordNext = coordTo;
      return;
    }
    if (IsValid(to)) {
      CallStartMoveToNext(to);
      transform->SetPosition(to);
    }
    m_nextPoint = NextPoint();
    if (!IsValid(m_nextPoint)) {
      EndOfPath();
      return;
    }
    from = transform->Position();
    to = m_nextPoint;
  }
}

void MapBiologyOperation::EndOfPath() {
  engine::Transform* transform = GetTransform();
  if (Points && !Points->empty()) {
    const engine::Vector3 last = Points->back();
    CallStartMoveToNext(last);
    transform->SetPosition(last);
  }
  CallEndOnPoint(true);
  CallMovingAction(transform->Position());
}

bool MapBiologyOperation::HasPassed(const engine::Vector3& position) const {
  // The distance test first: it decides most ticks alone. Squared distances order as the
  // distances do.
  if ((position - m_beforePoint).SqrMagnitude() < (m_nextPoint - m_beforePoint).SqrMagnitude()) {
    return false;
  }
  return IsValid(m_beforePoint) && IsValid(m_nextPoint) && !(m_beforePoint == m_nextPoint) &&
         static_cast<bool>(m_transform);
}

void MapBiologyOperation::WalkStep() {
  if (!IsMove && !IsSmoothMove) return;
  // The transform recorded at the start is the object's own.
  engine::Transform* transform = m_transform.Get();
  if (!transform) return;
  if (m_nextPoint.x == m_errVec3.x) {
    IsMove = false;
    return;
  }
  engine::Vector3 position = transform->Position();
  const float checkDistance = CheckDistance();
  if ((position - m_nextPoint).SqrMagnitude() <= checkDistance * checkDistance ||
      HasPassed(position)) {
    m_nextPoint = NextPoint();
    if (!IsValid(m_nextPoint)) {
      EndOfPath();
      return;
    }
    UpdateSegmentSpeed(position, m_nextPoint);
    if (m_nextPoint.x != m_errVec3.x && StartMoveToNextEvent) {
      const engine::Vector3 next = m_nextPoint;
      CallEndOnPoint(false);
      CallStartMoveToNext(next);
    } else {
      // The end of a point without a next segment to report; when the path ended while its
      // short segments were jumped, the end of path has reported the end already and it is
      // reported once more here.
      CallEndOnPoint(true);
    }
    // Jumps and handlers may have moved the object.
    position = transform->Position();
  }
  if (!IsValid(m_nextPoint)) return;

  // A guide path reports its end on every tick within the dungeon's end distance.
  if (utype == static_cast<int32_t>(UnitType::Guide) && IsMove && Points && !Points->empty() &&
      engine::Vector3::Distance(position, Points->back()) <=
          DungeonMgr::GetEndPointCheckDistance(id)) {
    CallEndOnPoint(true);
    position = transform->Position();
  }

  float dt = engine::Time::DeltaTime();
  if (dt <= 0.0f) dt = f_DeltaTime;
  tempCoordCurr += (tempCoordNext - tempCoordCurr).Normalized() * (dt * updateMoveSpeed);
  tempPoint = WalkerWorldPoint();

  const float gap = engine::Vector3::Distance(position, tempPoint);
  float chase = gap > mover_walk::kNearWalker ? mover_walk::kChaseRate * gap : updateMoveSpeed;
  if (chase <= mover_walk::kSlowestChase) chase = updateMoveSpeed;
  const engine::Vector3 moved = engine::Vector3::MoveTowards(position, tempPoint, dt * chase);
  transform->SetPosition(moved);
  CallMovingAction(moved);
}

}  // namespace orvessa
