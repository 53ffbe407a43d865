/*
 * Sets up a walk for two walkers on one path: a real one that starts from the position it is
 * given, and a drawn one that starts where the object stands. InitPath either begins a fresh walk
 * or, while moveFlag is set, passes the path to DoNewPathUpdate, which moves the real walker at
 * once and gives the drawn one a leg to catch up. HeadRealFrom and HeadClientTo turn a speed in
 * map units into a direction and a world speed for one leg. These functions fill in points,
 * headings and speeds but do not move the transform themselves.
 */
#include "marches/MapBiologyMoveHelper.h"

#include <algorithm>
#include <cstddef>
#include <memory>
#include <utility>

#include "core/helper/TextFormat.h"
#include "marches/TroopsRunningHelper.h"
#include "marches/Truncation.h"
#include "platform/engine/app/Debug.h"
#include "world/World.h"

namespace orvessa {

const engine::TypeInfo& MapBiologyMoveHelper::StaticType() {
  static const engine::TypeInfo type("MapBiologyMoveHelper", &engine::Behaviour::StaticType(),
                                     [] { return std::make_unique<MapBiologyMoveHelper>(); });
  return type;
}

// A true moveState means the walker is done with the point: InitPath sets it where the object
// already stands on the segment, FindHoldingSegment where a segment was ruled out.
MapBiologyMoveHelper::MovePoint::MovePoint(const engine::Vector2& lpos, const engine::Vector3& pos,
                                           bool moveState)
    : lpos(lpos), pos(pos), moveState(moveState) {}

std::string MapBiologyMoveHelper::MovePoint::ToString() const {
  return Format("lp:{0}, wp:{1}, state:{2}", lpos.ToString(), pos.ToString(), moveState);
}

void MapBiologyMoveHelper::InitPath(int64_t id, const engine::Vector3& currRealPos,
                                    const MapBiologyData::Path& luaPath, float speed,
                                    NextCallback nextCallback, OverCallback overCallback,
                                    MoveCallback moveCallback) {
  this->id = id;
  // Repeating the stored path of two or more points changes nothing but the id; the speed,
  // position and handlers of that call are dropped. Empty and single-point paths always go on.
  if (luaPath.size() > 1 && luaPath == this->luaPath) return;

  // The speed argument is not applied to a walk in progress: its new legs are timed with realSpeed
  // and clinetSpeed as they stand.
  if (moveFlag) {
    // An empty path is refused there with a log line; the walk keeps its path and handlers.
    DoNewPathUpdate(currRealPos, luaPath);
    if (luaPath.empty()) return;
    // An empty handler keeps the present one here, whereas a fresh walk takes all three as given,
    // empty ones included.
    if (nextCallback) this->nextCallback = std::move(nextCallback);
    if (overCallback) this->overCallback = std::move(overCallback);
    if (moveCallback) this->moveCallback = std::move(moveCallback);
    // Stored only once the path has been accepted, so the comparison at the top is made against
    // the path being walked.
    this->luaPath = luaPath;
    return;
  }

  realSpeed = speed;
  clinetSpeed = speed;
  this->speed = speed;
  this->luaPath = luaPath;
  this->nextCallback = std::move(nextCallback);
  this->overCallback = std::move(overCallback);
  this->moveCallback = std::move(moveCallback);
  // The two walkers may start apart: the real one at the given position, the drawn one at the
  // object's.
  tempPoint = realTransPos = currRealPos;
  const engine::Vector3 objectPosition = GetTransform()->Position();
  tempPoint_c = clientTransPos = objectPosition;

  // A fresh walk starts as on a new component, also when the component walked before: its
  // first tick takes the first unmarked point of each list, instead of flying the first leg at
  // the last walk's speed toward a point past one it has not reached.
  realMovePoints.clear();
  clinetMovePoints.clear();
  realWPSpeed = 0.0f;
  clinetWPSpeed = 0.0f;
  bPursuit = false;
  iPursuitType = 0;

  const size_t count = luaPath.size();
  realMovePoints.reserve(count);
  clinetMovePoints.reserve(count);
  bool targetSet = false;
  for (size_t i = 0; i < count; ++i) {
    const engine::Vector3 p1 = WorldPositionOf(luaPath[i]);
    // The last point is paired with itself. Three points give the segments 0-1, 1-2 and 2-2, so
    // each point has a segment and the index stays in range.
    const engine::Vector3 p2 = WorldPositionOf(luaPath[std::min(i + 1, count - 1)]);
    // A point whose segment holds the object counts as passed.
    const bool on = JudgePointOnLineSegment(p1, p2, objectPosition, 1.0f);
    // Both lists get the same mark, judged from the object's position and not from currRealPos.
    realMovePoints.emplace_back(luaPath[i], p1, on);
    clinetMovePoints.emplace_back(luaPath[i], p1, on);
    // The heading is set once, at the first unmarked point. The test for the last index covers a
    // path whose points are all marked, which would otherwise leave the previous heading in place.
    if (!targetSet && (!on || i + 1 == count)) {
      targetSet = true;
      nextPos = nextPos_c = p2;
      realNor = (p2 - realTransPos).Normalized();
      clinetNor = (p2 - clientTransPos).Normalized();
    }
  }
  // Set last, when both lists are filled; from here on InitPath treats a different path as an
  // update.
  moveFlag = true;
}

void MapBiologyMoveHelper::DoNewPathUpdate(const engine::Vector3& currRealPos,
                                           const MapBiologyData::Path& luaPath) {
  // Refusing before the lists are cleared leaves the current walk whole, and front() below needs
  // at least one point.
  if (luaPath.empty()) {
    engine::Debug::LogWarning(
        Format("MapBiologyMoveHelper.DoNewPathUpdate: the new path has no points, the walk keeps "
               "its path! id:{0}",
               id));
    return;
  }
  realMovePoints.clear();
  realMovePoints.reserve(luaPath.size());
  for (const engine::Vector2& coord : luaPath) {
    realMovePoints.emplace_back(coord, WorldPositionOf(coord), false);
  }
  // The real walker jumps to the new position and heads for the new path's start.
  HeadRealFrom(CoordOf(currRealPos), currRealPos, realMovePoints.front());

  // HeadRealFrom has just made currRealPos the real walker's position, so this asks whether the
  // two walkers are apart. If they already coincide there is nothing to catch up.
  if (clientTransPos != currRealPos) StartPursuit(2);
  // The drawn walker first goes to where the real one now stands, then along the new path.
  clinetMovePoints.clear();
  // One extra place for the leading point: a path of 3 points gives 3 real and 4 drawn points, so
  // equal indexes in the two lists do not name the same point.
  clinetMovePoints.reserve(realMovePoints.size() + 1);
  clinetMovePoints.emplace_back(CoordOf(realTransPos), realTransPos, false);
  clinetMovePoints.insert(clinetMovePoints.end(), realMovePoints.begin(), realMovePoints.end());
  nextPos_c = realTransPos;
  HeadClientTo(CoordOf(nextPos_c), nextPos_c);
}

bool MapBiologyMoveHelper::JudgePointOnLineSegment(const engine::Vector3& p1,
                                                   const engine::Vector3& p2,
                                                   const engine::Vector3& pf, float range) const {
  return TroopsRunningHelper::JudgePointOnLineSegment(p1, p2, pf, range);
}

bool MapBiologyMoveHelper::JudgePointOnLineSegment(const engine::Vector2& p1,
                                                   const engine::Vector2& p2,
                                                   const engine::Vector2& pf, float range) const {
  return TroopsRunningHelper::JudgePointOnLineSegment(p1, p2, pf, range);
}

float MapBiologyMoveHelper::LegDuration(float mapLength, float pathSpeed) {
  return mapLength / pathSpeed;
}

// A world length of 30 over a duration of 2 gives 15. A zero map distance at zero speed makes the
// duration not a number, and the answer is 0, so that value never reaches the walker's speed.
float MapBiologyMoveHelper::WPSpeedOf(float worldLength, float duration) {
  // Written so that a duration that is not a number counts as none too.
  if (!(duration > 0.0f)) return 0.0f;
  return worldLength / duration;
}

engine::Vector3 MapBiologyMoveHelper::WorldPositionOf(const engine::Vector2& coord) {
  // Path coordinates are stored as floats, but the conversion takes whole map coordinates.
  return World::Coord2Pos(TruncateToInt32(coord.x), TruncateToInt32(coord.y), 0);
}

engine::Vector2 MapBiologyMoveHelper::CoordOf(const engine::Vector3& position) {
  // The place within a map coordinate is lost, so two positions sharing one have map distance 0. A
  // leg timed between them gets world speed 0 from WPSpeedOf.
  const MapCoord coord = World::Pos2Coord(position);
  return {static_cast<float>(coord.x), static_cast<float>(coord.y)};
}

// Returns the index of the point that starts the first segment holding the position, or -1 if none
// does or the list is empty. With markMisses, a hit on segment 2 marks points 0 and 1 but not 2; a
// search without a hit marks them all.
int MapBiologyMoveHelper::FindHoldingSegment(std::vector<MovePoint>& points,
                                             const engine::Vector3& position, float range,
                                             bool markMisses) const {
  const size_t count = points.size();
  for (size_t k = 0; k < count; ++k) {
    const engine::Vector3& start = points[k].pos;
    // For the last point the segment shrinks to the point itself, so a position within range of
    // the path's end can still be found.
    const engine::Vector3& end = points[std::min(k + 1, count - 1)].pos;
    if (JudgePointOnLineSegment(start, end, position, range)) return static_cast<int>(k);
    if (markMisses) points[k].moveState = true;
  }
  return -1;
}

void MapBiologyMoveHelper::HeadRealFrom(const engine::Vector2& fromCoord,
                                        const engine::Vector3& from, const MovePoint& target) {
  // The leg is timed in map units and then walked in world units: 100 map units at speed 50 last
  // 2, and if the same leg is 30 long in the world, realWPSpeed becomes 15.
  const float duration = LegDuration(engine::Vector2::Distance(target.lpos, fromCoord), realSpeed);
  realWPSpeed = WPSpeedOf(engine::Vector3::Distance(from, target.pos), duration);
  realNor = (target.pos - from).Normalized();
  // The real walker is placed at the start of the leg here. HeadClientTo has no such step: it
  // leaves the drawn walker where it is, and its caller sets nextPos_c.
  tempPoint = realTransPos = from;
  nextPos = target.pos;
}

void MapBiologyMoveHelper::HeadClientTo(const engine::Vector2& targetCoord,
                                        const engine::Vector3& target) {
  const float duration =
      LegDuration(engine::Vector2::Distance(targetCoord, CoordOf(clientTransPos)), clinetSpeed);
  clinetWPSpeed = WPSpeedOf(engine::Vector3::Distance(clientTransPos, target), duration);
  // The direction has unit length, so the pace rests on clinetWPSpeed alone.
  clinetNor = (target - clientTransPos).Normalized();
}

}  // namespace orvessa
