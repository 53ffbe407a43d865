// Position corrections on the path being walked, and the developer's restart from a random
// point.
#include <algorithm>
#include <cstddef>
#include <string>

#include "core/helper/TextFormat.h"
#include "marches/MapBiologyMoveHelper.h"
#include "marches/TroopsMgr.h"
#include "marches/Truncation.h"
#include "platform/engine/app/Debug.h"
#include "platform/engine/core/Random.h"

namespace orvessa {

namespace move_helper_corrections {

// How far from a segment a corrected position (or the drawn walker) may lie to count as on it.
constexpr float kCorrectionRange = 10.0f;
// How far apart the two walkers on one segment may be without a pursuit.
constexpr float kSameSegmentSlack = 1.0f;

}  // namespace move_helper_corrections

void MapBiologyMoveHelper::DoSamePathUpdate(const engine::Vector3& currRealPos,
                                            const MapBiologyData::Path* /*luaPath*/) {
  using move_helper_corrections::kCorrectionRange;
  const engine::Vector2 c0 = CoordOf(currRealPos);
  for (MovePoint& point : realMovePoints) point.moveState = false;
  engine::Vector3 position = currRealPos;
  int k = FindHoldingSegment(realMovePoints, position, kCorrectionRange, true);
  if (k < 0) {
    if (id == 0) {
      engine::Debug::LogWarning(FarFromPathText(1, position));
      return;
    }
    engine::Debug::LogError(Format("aaaaaaaaaaaaaaa id:{0}", id));
    // The march's own stored position may still lie on the path.
    const engine::Vector3 stored = TroopsMgr::GetTroopsWorldPositionBase(id);
    position = stored != engine::Vector3::Zero() ? stored : currRealPos;
    for (MovePoint& point : realMovePoints) point.moveState = false;
    k = FindHoldingSegment(realMovePoints, position, kCorrectionRange, true);
    if (k < 0) {
      if (!realMovePoints.empty()) engine::Debug::LogWarning(FarFromPathText(2, position));
      return;
    }
  }

  const int last = static_cast<int>(realMovePoints.size()) - 1;
  realMovePoints[static_cast<size_t>(k)].moveState = true;
  // On the last point the real walker has nowhere left to go, and the drawn one would never
  // be handed another point: the walk ends there instead of standing with moveFlag set.
  if (k == last) {
    OverMove(position);
    return;
  }
  // The leg is timed from the corrected position's coordinates, also when the stored position
  // stood in for it.
  HeadRealFrom(c0, position, realMovePoints[static_cast<size_t>(k) + 1]);

  // The drawn walker's list may be longer than the real one's (the way back of a pursuit, the
  // anchor of a new path): a segment the real points do not have is looked up on the real
  // points instead of reading past them.
  int c = FindHoldingSegment(clinetMovePoints, clientTransPos, kCorrectionRange, false);
  if (c > last) c = FindHoldingSegment(realMovePoints, clientTransPos, kCorrectionRange, false);
  const engine::Vector3& onK = realMovePoints[static_cast<size_t>(k)].pos;
  const bool ahead = k < c || (k == c && engine::Vector3::Distance(clientTransPos, onK) >
                                             engine::Vector3::Distance(realTransPos, onK));
  if (ahead) {
    PursueFromAhead(k, c);
    return;
  }
  if (k == c && engine::Vector3::Distance(clientTransPos, realTransPos) <=
                    move_helper_corrections::kSameSegmentSlack) {
    return;
  }
  PursueFromBehind();
}

void MapBiologyMoveHelper::PursueFromAhead(int k, int c) {
  std::vector<MovePoint> points;
  // Back over the real points between the two walkers, to the real walker, then on.
  if (k != c) {
    for (int i = c; i > k; --i) {
      const MovePoint& point = realMovePoints[static_cast<size_t>(i)];
      points.emplace_back(point.lpos, point.pos, false);
    }
  }
  points.emplace_back(CoordOf(realTransPos), realTransPos, false);
  for (size_t i = static_cast<size_t>(k != c ? k + 1 : k); i < realMovePoints.size(); ++i) {
    points.emplace_back(realMovePoints[i].lpos, realMovePoints[i].pos, false);
  }
  clinetMovePoints = std::move(points);
  StartPursuit(1);
  const MovePoint& first = clinetMovePoints.front();
  HeadClientTo(first.lpos, first.pos);
  tempPoint_c = clientTransPos;
  nextPos_c = first.pos;
}

void MapBiologyMoveHelper::PursueFromBehind() {
  StartPursuit(2);
  clinetMovePoints.clear();
  clinetMovePoints.reserve(realMovePoints.size());
  for (const MovePoint& point : realMovePoints) {
    clinetMovePoints.emplace_back(point.lpos, point.pos, false);
  }
  const int j = FindHoldingSegment(clinetMovePoints, clientTransPos,
                                   move_helper_corrections::kCorrectionRange, true);
  if (j >= 0) {
    clinetMovePoints[static_cast<size_t>(j)].moveState = true;
    const size_t next = std::min(static_cast<size_t>(j) + 1, clinetMovePoints.size() - 1);
    nextPos_c = clinetMovePoints[next].pos;
  } else {
    // Off the path: straight to the real walker.
    nextPos_c = realTransPos;
  }
  HeadClientTo(CoordOf(nextPos_c), nextPos_c);
}

void MapBiologyMoveHelper::UpdataPos(const engine::Vector3& newPos,
                                     const MapBiologyData::Path* luaPath) {
  if (moveFlag) DoSamePathUpdate(newPos, luaPath);
}

void MapBiologyMoveHelper::test() {
  const size_t count = realMovePoints.size();
  if (count < 2) {
    engine::Debug::LogWarning(
        Format("MapBiologyMoveHelper.test: no path segment to restart on! id:{0}", id));
    return;
  }
  // A segment before the last one (the first of a two-point path) and a whole distance along
  // it.
  const auto s = static_cast<size_t>(engine::Random::Range(0, static_cast<int32_t>(count) - 2));
  const engine::Vector2& from = realMovePoints[s].lpos;
  const engine::Vector2& to = realMovePoints[s + 1].lpos;
  const int32_t d = engine::Random::Range(0, TruncateToInt32(engine::Vector2::Distance(from, to)));
  const engine::Vector3 position =
      WorldPositionOf(from + (to - from).Normalized() * static_cast<float>(d));
  // The stored path is the one being walked, which the start's equal-path shortcut would take
  // for no change: the running walk is restarted on it directly.
  DoNewPathUpdate(position, luaPath);
}

std::string MapBiologyMoveHelper::FarFromPathText(int which,
                                                  const engine::Vector3& position) const {
  std::string dump;
  for (const MovePoint& point : realMovePoints) dump += "-" + point.ToString();
  return Format(
      "Warning: {0} map biology real position too far from the path! id:{1} - wp:{2} - "
      "path:{3}",
      which, id, position.ToString(), dump);
}

}  // namespace orvessa
