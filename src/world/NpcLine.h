#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "platform/engine/math/Vector3.h"

namespace orvessa {

// One line of the caravan's timetable: its points (offsets from the city's world position) and
// how long walking each segment takes at the speed the line is timed with. Segment i runs from
// point i-1 to point i. Times are milliseconds; `milli` below is the time since the start of a
// pass over the line, `revert` whether the pass runs from the last point to the first. A plain
// object; main thread only.
class NpcLine {
 public:
  // The points, in order.
  std::vector<engine::Vector3> pathPoints;
  // For i from 1 to n-1, the time to walk segment i.
  std::map<int32_t, float> segmented;
  // The sum of the segment lengths.
  float lineLength = 0.0f;
  // The time for the whole line.
  float useTime = 0.0f;
  // The passes over the line during the caravan's stay.
  int32_t loopCount = 0;

  void AddPoint(const engine::Vector3& p);
  // Times every segment at `speed` world units per second, and the whole line. A line without
  // points stays empty; a speed that is not above 0 is refused with a warning.
  void InitBase(float speed);
  // Empties the points, the segment times, the length and the time.
  void Clear();
  // The point the current segment starts from: the zero vector once `milli` is past the line.
  engine::Vector3 GetStartPoint(float milli, bool revert) const;
  // The point the current segment leads to: the line's end once `milli` is past the line.
  engine::Vector3 GetNextPoint(float milli, bool revert) const;
  // How far along the current segment `milli` is (0 at its start, 1 at its end; negative
  // before the line starts); 0 once past the line.
  float GetSegmentedRatio(float milli, bool revert) const;

 private:
  // Where `milli` falls: the segment, and the time elapsed on it; segment 0 when it is past
  // the line (or the line has no segment).
  struct SegmentAt {
    int32_t segment = 0;
    float elapsed = 0.0f;
  };
  SegmentAt FindSegment(float milli, bool revert) const;
  engine::Vector3 PointOrZero(int32_t index) const;
  float SegmentTime(int32_t segment) const;
};

}  // namespace orvessa
