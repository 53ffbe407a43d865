#pragma once

#include <cstdint>

namespace orvessa {

// One axis-aligned rectangle handed to the border bit map, in the map's input units, both
// corners included. The border manager sends one per territory cell.
struct BorderItem {
  // The owner of the rectangle; the border manager always sends 0.
  int32_t propId = 0;
  int32_t startPosX = 0;
  int32_t startPosY = 0;
  int32_t endPosX = 0;
  int32_t endPosY = 0;
};

}  // namespace orvessa
