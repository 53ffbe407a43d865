#pragma once

#include <cmath>
#include <cstdint>

#include "formations/EnumTexOrientation.h"

namespace orvessa {

// The orientation rules run for every turning unit in every frame, so they are inline.

// The orientation (EnumTexOrientation degrees) whose 45-degree bucket holds a direction in
// degrees: 0 for 22.5 or less and above 337.5, else the b of 45 … 315 with
// b − 22.5 < direction ≤ b + 22.5 (a bucket's upper border belongs to it). A direction of 0 or
// less gives 0; one that is not a number falls in no bucket: -1.
inline int32_t TexOrientationOfDirection(float direction) {
  if (std::isnan(direction)) return -1;
  // The number of bucket borders (22.5, 67.5, ..., 337.5) below the direction is its bucket,
  // the ninth (above 337.5) being the first again. Each border is tested as the rule says,
  // without a division that could round across one, and without branches.
  const int32_t borders =
      static_cast<int32_t>(direction > 22.5f) + static_cast<int32_t>(direction > 67.5f) +
      static_cast<int32_t>(direction > 112.5f) + static_cast<int32_t>(direction > 157.5f) +
      static_cast<int32_t>(direction > 202.5f) + static_cast<int32_t>(direction > 247.5f) +
      static_cast<int32_t>(direction > 292.5f) + static_cast<int32_t>(direction > 337.5f);
  constexpr int32_t kStep = 45;
  constexpr int32_t kBuckets = 8;
  return (borders % kBuckets) * kStep;
}

// The sheet orientation that draws a direction: the same, with the left-hand orientations given
// as the right-hand ones they mirror (315 -> 45, 270 -> 90, 225 -> 135). Sheets hold only 0, 45,
// 90, 135 and 180.
inline int32_t TexPlayOrientationOfDirection(float direction) {
  const int32_t orientation = TexOrientationOfDirection(direction);
  constexpr auto kLow = static_cast<int32_t>(EnumTexOrientation::Low);
  return orientation > kLow ? 2 * kLow - orientation : orientation;
}

// Whether a unit facing `direction` is drawn mirrored, given its present mirroring: the
// left-hand half (strictly between 180 and 360) is, [0, 180] is not, and directions of 360 or
// more, or below 0, keep what is drawn.
inline bool TexSheetMirroredAt(float direction, bool mirroredNow) {
  if (direction > 180.0f && direction < 360.0f) return true;
  if (direction >= 0.0f && direction <= 180.0f) return false;
  return mirroredNow;
}

}  // namespace orvessa
