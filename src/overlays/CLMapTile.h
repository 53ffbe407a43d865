#pragma once

#include <cstdint>

#include "platform/engine/core/Behaviour.h"

namespace orvessa {

// A tile object of a CLGrid: it snaps its local position onto the grid's cells and remembers
// the cell (column, row, layer). The tile spacing is class-wide. Main thread only.
class CLMapTile : public engine::Behaviour {
  ENGINE_COMPONENT(CLMapTile)

 public:
  // Cell width, cell depth, the x shift of odd rows and the layer height.
  static constexpr float OffsetX = 1.0f;
  static constexpr float OffsetY = 1.0f;
  static constexpr float RowOffsetX = 0.0f;
  static constexpr float OffsetZ = 0.0f;

  int32_t mapX = 0;
  int32_t mapY = 0;
  int32_t mapZ = 0;

  // The local position moves to the position of its own cell (CLGrid::getGridPos, then
  // CLGrid::getPos), and mapX, mapY and mapZ take that cell.
  void resetPos();
};

}  // namespace orvessa
