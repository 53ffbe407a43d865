#include "formations/TexSheetOrientation.h"

#include <cmath>
#include <cstdint>

#include <gtest/gtest.h>

namespace {

using orvessa::TexOrientationOfDirection;
using orvessa::TexPlayOrientationOfDirection;

// Each of the eight bucket borders (22.5, 67.5, ..., 337.5) belongs to the bucket below it and
// the very next float above it to the bucket above; the neighbours one float away are where a
// bucket worked out by arithmetic would round across a border.
TEST(TexSheetOrientation, EachBucketBorderBelongsToTheBucketBelowItToTheLastFloat) {
  for (int32_t k = 0; k < 8; ++k) {
    const float border = 22.5f + 45.0f * static_cast<float>(k);
    const int32_t below = 45 * k;
    const int32_t above = 45 * (k + 1) % 360;
    SCOPED_TRACE(border);
    EXPECT_EQ(TexOrientationOfDirection(std::nextafter(border, 0.0f)), below);
    EXPECT_EQ(TexOrientationOfDirection(border), below);
    EXPECT_EQ(TexOrientationOfDirection(std::nextafter(border, 400.0f)), above);
  }
}

// The left-hand buckets are drawn by the right-hand sheets they mirror, at their borders too.
TEST(TexSheetOrientation, LeftHandBucketsFoldOntoTheSheetsTheyMirror) {
  struct Case {
    float direction;
    int32_t sheet;
  };
  const Case cases[] = {
      {std::nextafter(202.5f, 400.0f), 135}, {247.5f, 135},
      {std::nextafter(247.5f, 400.0f), 90},  {292.5f, 90},
      {std::nextafter(292.5f, 400.0f), 45},  {337.5f, 45},
      {std::nextafter(337.5f, 400.0f), 0},   {NAN, -1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TexPlayOrientationOfDirection(c.direction), c.sheet) << c.direction;
  }
}

}  // namespace
