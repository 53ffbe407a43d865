#pragma once

#include <cstdint>

#include "core/Internal.h"

namespace orvessa {

// The fog grid's numbers as the fog manager computes them from the map settings: cells per side,
// map-coordinate units per cell along x and along the map's y, and the number of cells.
// `computed` is false until they are first computed.
struct ORVESSA_INTERNAL FogGridNumbers {
  bool computed = false;
  int32_t cellCount = 0;
  int32_t cellSizeX = 0;
  int32_t cellSizeY = 0;
  int32_t indexMax = 0;
};

}  // namespace orvessa
