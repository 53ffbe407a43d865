// What is left of the walk, and re-anchoring the walker on the path without moving the object.

#include <algorithm>
#include <cstddef>
#include <optional>
#include <vector>

#include "marches/MapBiologyOperation.h"
#include "marches/TroopsRunningHelper.h"

namespace orvessa {

namespace mover_queries {

// How far from a segment a forced position may lie and still be on it.
constexpr float kOnSegmentRange = 1.0f;

}  // namespace mover_queries

// The local position goes in first, so the list has one entry even without a path. A currIndex
// below 0 counts as 0: on four points, both -1 and 0 give the position and then points 1 to 3.
std::vector<engine::Vector3> MapBiologyOperation::GetCurrMovePoints() const {
  std::vector<engine::Vector3> points{GetTransform()->LocalPosition()};
  if (Points) {
    for (size_t i = static_cast<size_t>(std::max(currIndex, 0)) + 1; i < Points->size(); ++i) {
      points.push_back((*Points)[i]);
    }
  }
  return points;
}

// Cuts the path after the last occurrence of a reference point, taken up to two places behind
// currIndex. With currIndex 3 on five distinct points the reference is point 1, and the result is
// the position and points 2, 3 and 4.
std::optional<std::vector<engine::Vector3>> MapBiologyOperation::GetResiduePoints() const {
  if (!Points) return std::nullopt;
  const std::vector<engine::Vector3>& path = *Points;
  const engine::Vector3 local = GetTransform()->LocalPosition();
  const auto valid = [&path](int32_t index) {
    return index >= 0 && static_cast<size_t>(index) < path.size();
  };
  engine::Vector3 reference = local;
  if (valid(currIndex - 2)) {
    reference = path[static_cast<size_t>(currIndex - 2)];
  } else if (valid(currIndex - 1)) {
    reference = path[static_cast<size_t>(currIndex - 1)];
  }
  // Stays 0 when no point equals the reference, so the whole path follows the position.
  size_t from = 0;
  for (size_t i = path.size(); i-- > 0;) {
    if (path[i] == reference) {
      from = i + 1;
      break;
    }
  }
  std::vector<engine::Vector3> points{local};
  points.insert(points.end(), path.begin() + static_cast<std::ptrdiff_t>(from), path.end());
  return points;
}

void MapBiologyOperation::UpdateByPosition(const engine::Vector3& forcePosition) {
  if (!Points) return;
  const std::vector<engine::Vector3>& path = *Points;
  for (size_t i = 0; i + 1 < path.size(); ++i) {
    if (!TroopsRunningHelper::JudgePointOnLineSegment(path[i], path[i + 1], forcePosition,
                                                      mover_queries::kOnSegmentRange)) {
      continue;
    }
    // The index of the segment's end, as NextPoint leaves it: the next arrival takes point i + 2.
    currIndex = static_cast<int32_t>(i) + 1;
    m_beforePoint = path[i];
    m_nextPoint = path[i + 1];
    tempCoordCurr = CoordOf(forcePosition);
    tempCoordNext = CoordOf(path[i + 1]);
    return;
  }
}

}  // namespace orvessa
