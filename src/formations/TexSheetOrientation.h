#pragma once

#include <cstdint>

namespace orvessa {

// The orientation (EnumTexOrientation degrees) whose 45-degree bucket holds a direction in
// degrees: 0 for 22.5 or less and above 337.5, else the b of 45 … 315 with
// b − 22.5 < direction ≤ b + 22.5 (a bucket's upper border belongs to it). A direction of 0 or
// less gives 0; one that is not a number falls in no bucket: -1.
int32_t TexOrientationOfDirection(float direction);

// The sheet orientation that draws a direction: the same, with the left-hand orientations given
// as the right-hand ones they mirror (315 -> 45, 270 -> 90, 225 -> 135). Sheets hold only 0, 45,
// 90, 135 and 180.
int32_t TexPlayOrientationOfDirection(float direction);

// Whether a unit facing `direction` is drawn mirrored, given its present mirroring: the
// left-hand half (strictly between 180 and 360) is, [0, 180] is not, and directions of 360 or
// more, or below 0, keep what is drawn.
bool TexSheetMirroredAt(float direction, bool mirroredNow);

}  // namespace orvessa
