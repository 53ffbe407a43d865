/*
 * Turns a facing angle into one of eight 45-degree orientations, then into the orientation the
 * sheet holds, and decides whether the picture is mirrored. The functions keep no state; the
 * current mirroring is passed in by the caller.
 */
#include "formations/TexSheetOrientation.h"

#include "formations/EnumTexOrientation.h"

namespace orvessa {

namespace {

constexpr int32_t kOrientationStep = 45;
constexpr int32_t kOrientationCount = 8;
constexpr float kHalfStep = 22.5f;

}  // namespace

int32_t TexOrientationOfDirection(float direction) {
  if (direction <= 0.0f) return 0;
  if (direction <= kHalfStep || direction > 360.0f - kHalfStep) return 0;
  for (int32_t k = 1; k < kOrientationCount; ++k) {
    const auto degrees = static_cast<float>(k * kOrientationStep);
    // The upper border is included: 67.5 gives 45, while 67.6 falls to the next step and gives 90.
    if (degrees - kHalfStep < direction && direction <= degrees + kHalfStep) {
      return k * kOrientationStep;
    }
  }
  return -1;  // only a value that is not a number falls in no bucket
}

int32_t TexPlayOrientationOfDirection(float direction) {
  const int32_t orientation = TexOrientationOfDirection(direction);
  // A direction of 300 lies in the 315 bucket and so plays 45. The default case also passes -1
  // through.
  switch (static_cast<EnumTexOrientation>(orientation)) {
    case EnumTexOrientation::UpperLeft:
      return static_cast<int32_t>(EnumTexOrientation::UpperRight);
    case EnumTexOrientation::Left:
      return static_cast<int32_t>(EnumTexOrientation::Right);
    case EnumTexOrientation::LowLeft:
      return static_cast<int32_t>(EnumTexOrientation::LowRight);
    default:
      return orientation;
  }
}

bool TexSheetMirroredAt(float direction, bool mirroredNow) {
  if (direction > 180.0f && direction < 360.0f) return true;
  if (direction >= 0.0f && direction <= 180.0f) return false;
  // A value that is not a number fails both tests above and lands here too.
  return mirroredNow;
}

}  // namespace orvessa
