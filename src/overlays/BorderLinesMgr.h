#pragma once

#include <cstdint>
#include <utility>

namespace orvessa {

// The territory borders of the world map. Here: the border grid that moving mode snaps its help
// box to, one border cell being GridCoordUnit map coordinate units (18 world units at the map's
// grid size 6).
class BorderLinesMgr {
 public:
  static constexpr int32_t GridCoordUnit = 3000;

  // The border-grid position of map coordinates: each coordinate truncated toward zero to a
  // multiple of GridCoordUnit, plus half a unit on both when `range` is odd and positive.
  static std::pair<int32_t, int32_t> GetFixGridPos(int32_t coordX, int32_t coordY, int32_t range);
};

}  // namespace orvessa
