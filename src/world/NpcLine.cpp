/*
 * Answers where a walker is on a timed line. InitBase turns the points into segment times, and the
 * queries then use FindSegment to map a time to a segment and the part of it already elapsed.
 * Points must be added before InitBase, which does not run again by itself.
 */
#include "world/NpcLine.h"

#include <string>

#include "core/helper/InvariantNumbers.h"
#include "platform/engine/app/Debug.h"

namespace orvessa {

void NpcLine::AddPoint(const engine::Vector3& p) {
  pathPoints.push_back(p);
}

void NpcLine::InitBase(float speed) {
  // Written as a negation so that NaN is refused too; a refused speed leaves the earlier times in
  // place.
  if (!(speed > 0.0f)) {
    engine::Debug::LogWarning("NpcLine.InitBase: speed must be above 0, got " + ToInvariant(speed));
    return;
  }
  segmented.clear();
  lineLength = 0.0f;
  for (size_t i = 1; i < pathPoints.size(); ++i) {
    const float length = engine::Vector3::Distance(pathPoints[i - 1], pathPoints[i]);
    // A segment of length 2 at speed 0.5 takes 2 / 0.5 * 1000 = 4000 ms.
    segmented[static_cast<int32_t>(i)] = length / speed * 1000.0f;
    lineLength += length;
  }
  useTime = lineLength / speed * 1000.0f;
}

void NpcLine::Clear() {
  pathPoints.clear();
  segmented.clear();
  lineLength = 0.0f;
  useTime = 0.0f;
}

// Adds up segment times in walking order until they cover milli. With segments of 1000 and 3000
// ms, 1500 gives segment 2 with 500 elapsed going forward, and segment 2 with 1500 elapsed in
// reverse. A time exactly on a boundary belongs to the segment that ends there.
NpcLine::SegmentAt NpcLine::FindSegment(float milli, bool revert) const {
  const auto last = static_cast<int32_t>(pathPoints.size()) - 1;
  float before = 0.0f;
  if (!revert) {
    for (int32_t k = 1; k <= last; ++k) {
      const float time = SegmentTime(k);
      if (milli <= before + time) return {k, milli - before};
      before += time;
    }
  } else {
    for (int32_t k = last; k >= 1; --k) {
      const float time = SegmentTime(k);
      if (milli <= before + time) return {k, milli - before};
      before += time;
    }
  }
  return {};
}

float NpcLine::SegmentTime(int32_t segment) const {
  // Times set by hand may miss a segment: it takes no time.
  const auto found = segmented.find(segment);
  return found == segmented.end() ? 0.0f : found->second;
}

engine::Vector3 NpcLine::PointOrZero(int32_t index) const {
  if (index < 0 || index >= static_cast<int32_t>(pathPoints.size())) return engine::Vector3::Zero();
  return pathPoints[static_cast<size_t>(index)];
}

engine::Vector3 NpcLine::GetStartPoint(float milli, bool revert) const {
  const SegmentAt at = FindSegment(milli, revert);
  if (at.segment == 0) return engine::Vector3::Zero();
  // Segment i joins points i-1 and i, so a reverse pass enters it at point i.
  return PointOrZero(revert ? at.segment : at.segment - 1);
}

engine::Vector3 NpcLine::GetNextPoint(float milli, bool revert) const {
  const SegmentAt at = FindSegment(milli, revert);
  if (at.segment == 0) {
    return PointOrZero(revert ? 0 : static_cast<int32_t>(pathPoints.size()) - 1);
  }
  return PointOrZero(revert ? at.segment - 1 : at.segment);
}

float NpcLine::GetSegmentedRatio(float milli, bool revert) const {
  const SegmentAt at = FindSegment(milli, revert);
  if (at.segment == 0) return 0.0f;
  const float time = SegmentTime(at.segment);
  // Two equal points take no time: the segment is already walked (never 0 / 0).
  if (!(time > 0.0f)) return 1.0f;
  return at.elapsed / time;
}

}  // namespace orvessa
