#pragma once

#include <cstdint>

namespace orvessa {

// The eight drawing orientations of a sprite-sheet unit, in degrees clockwise from up; their
// index is degrees / 45. NUM counts them and is no orientation.
enum class EnumTexOrientation : int32_t {
  Upper = 0,
  UpperRight = 45,
  Right = 90,
  LowRight = 135,
  Low = 180,
  LowLeft = 225,
  Left = 270,
  UpperLeft = 315,
  NUM = 8,
};

}  // namespace orvessa
