#pragma once

#include <cstdint>
#include <utility>

namespace orvessa {

// The territory-border manager of the world map. Here: the border grid and the snapping of map
// coordinates to it that the building mover uses; the owners' outlines come with the borders.
class BorderLinesMgr {
 public:
  // One border cell in map coordinate units (18 world units at the map grid size 6).
  static constexpr int32_t GridCoordUnit = 3000;
  // The width (world x) and depth (world z) of one border cell in world units.
  static constexpr int32_t GridSizeX = 18;
  static constexpr int32_t GridSizeY = 18;

  // Each coordinate truncated toward zero to a multiple of GridCoordUnit; an odd positive range
  // adds half a unit to both, so that an odd-sized footprint centres on a cell.
  static std::pair<int32_t, int32_t> GetFixGridPos(int32_t coordX, int32_t coordY, int32_t range);
};

}  // namespace orvessa
