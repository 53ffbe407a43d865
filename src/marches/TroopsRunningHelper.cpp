/*
 * Works out where a marcher stands on its path and what is left of that path, along with the
 * headings and segment tests that movers need. The server-time walks get their path from
 * WalkablePath, spend the elapsed time or distance segment by segment, and turn the remaining map
 * coordinates into world positions. The world-path functions look instead for the first segment
 * that PointInSegment accepts and keep the points after it. Segments are tried in path order,
 * which decides the result where a path crosses itself.
 */
#include "marches/TroopsRunningHelper.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "core/helper/TextFormat.h"
#include "core/lua/KEGUITools.h"
#include "marches/ServerElapsedTime.h"
#include "marches/TroopsMgr.h"
#include "marches/Truncation.h"
#include "platform/engine/app/Debug.h"
#include "world/World.h"

namespace orvessa {

namespace running_helper {

// A coordinate that is not a number is taken as 0 by the segment tests' line and angle steps.
float NumberOrZero(float value) {
  return std::isnan(value) ? 0.0f : value;
}

// The angle in degrees at `vertex` between the directions to `p` and to `q`; a direction
// shorter than 0.00001 counts as (0, 0), a dot product that is not a number as 1.
float AngleAt(const engine::Vector2& vertex, const engine::Vector2& p, const engine::Vector2& q) {
  float dot = engine::Vector2::Dot((p - vertex).Normalized(), (q - vertex).Normalized());
  if (std::isnan(dot)) dot = 1.0f;
  // Rounding can leave the dot product of two unit vectors just above 1, where acos would give
  // NaN; the clamp turns that into 0 degrees.
  return std::acos(std::clamp(dot, -1.0f, 1.0f)) * 57.29578f;
}

// The shared steps of both point-on-segment tests, over the points' coordinates in the test's
// plane. `guardLength` makes a segment of no length 0.01 long (the ground-plane test).
bool OnSegment(const engine::Vector2& givenP1, const engine::Vector2& givenP2,
               const engine::Vector2& givenPf, float range, bool guardLength) {
  const engine::Vector2 p1(NumberOrZero(givenP1.x), NumberOrZero(givenP1.y));
  const engine::Vector2 p2(NumberOrZero(givenP2.x), NumberOrZero(givenP2.y));
  const engine::Vector2 pf(NumberOrZero(givenPf.x), NumberOrZero(givenPf.y));
  const double da = static_cast<double>(p2.x) - static_cast<double>(p1.x);
  const double db = static_cast<double>(p2.y) - static_cast<double>(p1.y);
  double length = std::sqrt(da * da + db * db);
  // Two 3D ends that differ only in height have no length on the ground. The 0.01 keeps the
  // division finite, and the answer is still false, because no distance is smaller than the 0
  // between the ends.
  if (guardLength && !(length > 0.0)) length = 0.01;
  const float lineA = p1.y - p2.y;
  const float lineB = p2.x - p1.x;
  const float lineC = p1.x * p2.y - p1.y * p2.x;
  // The distance from the line through both ends. For (0, 0) to (10, 0) and the point (4, 1) it is
  // |0 + 10 + 0| / 10 = 1, which a range of 1 still accepts.
  const double lineDistance =
      static_cast<double>(std::abs(lineA * pf.x + lineB * pf.y + lineC)) / length;
  const float angleAtP1 = AngleAt(p1, p2, pf);
  const float angleAtP2 = AngleAt(p2, p1, pf);
  // Measured on the given coordinates: one that is not a number fails this comparison.
  const bool nearerThanEnd =
      engine::Vector2::Distance(givenP1, givenP2) > engine::Vector2::Distance(givenP1, givenPf);
  // An angle above 90 means the point lies before `p1` or past `p2`. A point on `p1` has no
  // direction, so its angle there is 90 and it counts; one on `p2` fails the strict distance
  // comparison.
  return lineDistance <= static_cast<double>(range) && angleAtP1 >= 0.0f && angleAtP1 <= 90.0f &&
         angleAtP2 >= 0.0f && angleAtP2 <= 90.0f && nearerThanEnd;
}

}  // namespace running_helper

std::vector<engine::Vector3> TroopsRunningHelper::CorrectionPoints(
    std::vector<engine::Vector3>* _pathPoints, const engine::Vector3& currPosition,
    const PositionCallback& callbakCurrPosition, bool /*isExecuteMove*/, bool /*isDebug*/) {
  if (!_pathPoints || _pathPoints->size() < 2) return {};
  std::vector<engine::Vector3>& path = *_pathPoints;
  if (path.size() > 2) {
    // Stays 0 when no segment holds the position, which keeps the whole path. With 4 points and
    // the position on the second segment it becomes 2, and the result is the position, `path[2]`
    // and `path[3]`.
    size_t from = 0;
    for (size_t i = 0; i + 1 < path.size(); ++i) {
      if (PointInSegment(currPosition, path[i], path[i + 1])) {
        from = i + 1;
        break;
      }
    }
    std::vector<engine::Vector3> result;
    result.reserve(path.size() - from + 1);
    result.push_back(currPosition);
    result.insert(result.end(), path.begin() + static_cast<std::ptrdiff_t>(from), path.end());
    return result;
  }
  if (PointInSegment(currPosition, path[0], path[1])) {
    if (engine::Vector3::Distance(currPosition, path[0]) >= 1.0f) path[0] = currPosition;
  } else if (callbakCurrPosition) {
    callbakCurrPosition(path[0]);
  }
  return {path[0], path[1]};
}

void TroopsRunningHelper::CalculateCurrPosition(const std::vector<engine::Vector3>* serverPoints,
                                                const PathCallback& action, int32_t paramX,
                                                int32_t paramZ, int32_t _x, int32_t _z) {
  const int32_t coordX = paramX == -1 ? _x : paramX;
  const int32_t coordZ = paramZ == -1 ? _z : paramZ;
  const engine::Vector3 current = World::Coord2Pos(coordX, coordZ, 0);
  static const std::vector<engine::Vector3> kNoPoints;
  const std::vector<engine::Vector3>& points = serverPoints ? *serverPoints : kNoPoints;
  // The segment the position is on; -1 for none.
  std::ptrdiff_t index = 0;
  if (points.size() >= 3) {
    index = -1;
    for (size_t i = 0; i + 1 < points.size(); ++i) {
      if (PointInSegment(current, points[i], points[i + 1])) {
        index = static_cast<std::ptrdiff_t>(i);
        break;
      }
    }
  }
  std::vector<engine::Vector3> remaining;
  if (index != -1) {
    remaining.push_back(current);
    // Lists of fewer than 3 points arrive with index 0 and no search. For an empty one the minimum
    // of 1 and 0 keeps the iterator from passing the end, and the position stands alone.
    const auto after = std::min(static_cast<size_t>(index) + 1, points.size());
    remaining.insert(remaining.end(), points.begin() + static_cast<std::ptrdiff_t>(after),
                     points.end());
  }
  if (action) action(current, remaining);
}

bool TroopsRunningHelper::JudgePointOnLineSegment(const engine::Vector3& p1,
                                                  const engine::Vector3& p2,
                                                  const engine::Vector3& pf, float range) {
  if (p1 == p2) return pf == p1;
  return running_helper::OnSegment({p1.x, p1.z}, {p2.x, p2.z}, {pf.x, pf.z}, range, true);
}

bool TroopsRunningHelper::JudgePointOnLineSegment(const engine::Vector2& p1,
                                                  const engine::Vector2& p2,
                                                  const engine::Vector2& pf, float range) {
  if (p1 == p2) return pf == p1;
  return running_helper::OnSegment(p1, p2, pf, range, false);
}

float TroopsRunningHelper::GetAngleByVec3(const engine::Vector3& src,
                                          const engine::Vector3& target) {
  const engine::Vector3 direction = target - src;
  // A direction that is not a finite number has no heading.
  if (!std::isfinite(direction.x) || !std::isfinite(direction.y) || !std::isfinite(direction.z)) {
    return 0.0f;
  }
  // Angle gives 0 to 180 without a side, so the sign of x decides: direction (-1, 0, 0) measures
  // 90, becomes -90 and ends as 270.
  const float angle = engine::Vector3::Angle(engine::Vector3::Forward(), direction);
  if (angle == 0.0f) return 0.0f;
  // The sign of (forward × direction).y, which is direction.x; zero counts as positive.
  float heading = direction.x >= 0.0f ? angle : -angle;
  if (heading < 0.0f) heading += 360.0f;
  // Adding 360 to a tiny negative angle can round to exactly 360, which would leave the range [0,
  // 360).
  if (heading == 360.0f) heading = 0.0f;
  return heading;
}

engine::Vector3 TroopsRunningHelper::GetFNorm(float angle) {
  const float radians = angle * 3.1415927f / 180.0f;
  tempFNormVector3 = engine::Vector3(std::sin(radians), 0.0f, std::cos(radians));
  return tempFNormVector3;
}

std::vector<engine::Vector3> TroopsRunningHelper::CorrectionPointsForData(
    const MapBiologyData* data, bool ready, int64_t id) {
  float elapsed = 0.0f;
  const MapBiologyData::Path* path = WalkablePath(data, ready, id, elapsed);
  if (!path) return {};
  // The walk uses the whole part of the speed, so 2.9 counts as 2; a speed below 1 becomes 0, and
  // the creature stays on its first point.
  const int32_t speed = TruncateToInt32(data->speed);
  const size_t count = path->size();
  for (size_t i = 0; i + 1 < count; ++i) {
    // Each used-up segment takes its duration out of `elapsed`, so the segments must be visited
    // from the start. With (0, 0), (10, 0), (10, 8), speed 2 and 6 seconds, the first segment
    // costs 5 and the last second leads to (10, 2).
    const std::optional<std::array<engine::Vector2, 2>> step =
        GetOnePathTimeCommon((*path)[i], (*path)[i + 1], speed, elapsed);
    if (!step) continue;
    std::vector<engine::Vector3> result;
    result.reserve(count - i);
    result.push_back(WorldPositionOf((*step)[0]));
    for (size_t k = i + 1; k < count; ++k) result.push_back(WorldPositionOf((*path)[k]));
    return result;
  }
  return {};  // every segment used up: arrived
}

std::vector<engine::Vector3> TroopsRunningHelper::CorrectionPointsOldForData(
    const MapBiologyData* data, bool ready, int64_t id) {
  float elapsed = 0.0f;
  const MapBiologyData::Path* path = WalkablePath(data, ready, id, elapsed);
  if (!path) return {};
  const size_t count = path->size();
  // The speed is not truncated here. From (0, 0) to (3, 4) at speed 2, two seconds give 4 units
  // and the point (2.4, 3.2), which WorldPositionOf cuts to (2, 3); the time walk gives (2, 2) for
  // the same input.
  float budget = data->speed * elapsed;
  for (size_t i = 0; i + 1 < count; ++i) {
    const engine::Vector2& start = (*path)[i];
    const engine::Vector2& end = (*path)[i + 1];
    const float length = engine::Vector2::Distance(start, end);
    budget -= length;
    if (budget == 0.0f) {
      // On point i + 1; on the last point the walk is over.
      if (i + 2 == count) return {};
      std::vector<engine::Vector3> result;
      result.reserve(count - i - 1);
      for (size_t k = i + 1; k < count; ++k) result.push_back(WorldPositionOf((*path)[k]));
      return result;
    }
    if (budget < 0.0f) {
      const engine::Vector2 current =
          start + (end - start).Normalized() * (length - std::abs(budget));
      std::vector<engine::Vector3> result;
      result.reserve(count - i);
      result.push_back(WorldPositionOf(current));
      for (size_t k = i + 1; k < count; ++k) result.push_back(WorldPositionOf((*path)[k]));
      return result;
    }
  }
  return {};  // the budget outlasts the path
}

const MapBiologyData::Path* TroopsRunningHelper::WalkablePath(const MapBiologyData* data,
                                                              bool ready, int64_t id,
                                                              float& elapsed) {
  // Null data must be caught before `data->status` is read. The first value logged is a constant
  // false because the creature overloads return earlier for a null creature.
  if (!ready || !data) {
    engine::Debug::LogWarning(
        Format("`Warning CorrectionPoints: 'mapBiology==null':{0}, '!mapBiology.ReadyState()':{1}, "
               "'mapBiology.mapBiologyData == null':{2}, id:{3}",
               false, !ready, data == nullptr, id));
    return nullptr;
  }
  if (!TroopsMgr::IsMoveStatus(data->status)) {
    engine::Debug::LogWarning(
        Format("`Warning CorrectionPoints: isMoveStatus is not move, isMoveStatus=={0}, id:{1}",
               data->status, id));
    return nullptr;
  }
  if (!data->luaPath || data->startTime <= 0 || !(data->speed > 0.0f)) return nullptr;
  elapsed = ElapsedServerSeconds(KEGUITools::GetServerTime(), data->startTime);
  if (data->luaPath->size() < 2) return nullptr;
  // The caller borrows the path; the pointer is valid only as long as `data` keeps it.
  return data->luaPath.get();
}

std::optional<std::array<engine::Vector2, 2>> TroopsRunningHelper::GetOnePathTimeCommon(
    const engine::Vector2& cs, const engine::Vector2& ce, int32_t speed, float& passTime) {
  const float distance = engine::Vector2::Distance(cs, ce);
  // Only whole units of distance count, so at speed 1 or more a segment shorter than 1 takes 0
  // seconds.
  const float duration = static_cast<float>(TruncateToInt32(distance)) / static_cast<float>(speed);
  if (passTime >= duration) {
    passTime -= duration;
    return std::nullopt;
  }
  // The velocity is whole per axis; a quotient that is not a finite number (no duration with a
  // negative time, no speed) is 0, so the point stays on the segment's start.
  const float velocityX = static_cast<float>(TruncateToInt32((ce.x - cs.x) / duration));
  const float velocityY = static_cast<float>(TruncateToInt32((ce.y - cs.y) / duration));
  const engine::Vector2 current(static_cast<float>(TruncateToInt32(cs.x + passTime * velocityX)),
                                static_cast<float>(TruncateToInt32(cs.y + passTime * velocityY)));
  return std::array<engine::Vector2, 2>{current, ce};
}

bool TroopsRunningHelper::PointInSegment(const engine::Vector3& pf, const engine::Vector3& p1,
                                         const engine::Vector3& p2) {
  const float sx = p2.x - p1.x;
  const float sz = p2.z - p1.z;
  const float wx = pf.x - p1.x;
  const float wz = pf.z - p1.z;
  const float along = wx * sx + wz * sz;
  const float lengthSquared = sx * sx + sz * sz;
  // The far end is excluded, so a point on a corner belongs to the segment that starts there. A
  // segment of no ground length meets 0 >= 0 and leaves here, before the division by its squared
  // length.
  if (along < 0.0f || along >= lengthSquared) return false;
  const double ratio = static_cast<double>(along) / static_cast<double>(lengthSquared);
  const double footX = static_cast<double>(p1.x) + ratio * static_cast<double>(sx);
  const double footZ = static_cast<double>(p1.z) + ratio * static_cast<double>(sz);
  const double dx = static_cast<double>(pf.x) - footX;
  const double dz = static_cast<double>(pf.z) - footZ;
  return std::sqrt(dx * dx + dz * dz) <= 1.0;
}

engine::Vector3 TroopsRunningHelper::GetVerticalDir(const engine::Vector3& _dir) {
  if (FormatValue(_dir.z, "f4") == "0.0000") return engine::Vector3(0.0f, 0.0f, -1.0f);
  // For heading 45, facing about (0.71, 0, 0.71), the quotient is -1 and the result about (-0.71,
  // 0, 0.71). Its z is positive for any slanted direction, so the side it lies on changes with the
  // heading; GetFormationPosition allows for that when it sets its sign.
  return engine::Vector3(-_dir.z / _dir.x, 0.0f, 1.0f).Normalized();
}

engine::Vector3 TroopsRunningHelper::WorldPositionOf(const engine::Vector2& coord) {
  return World::Coord2Pos(TruncateToInt32(coord.x), TruncateToInt32(coord.y), 0);
}

}  // namespace orvessa
