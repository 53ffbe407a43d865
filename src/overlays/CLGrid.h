#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/math/Vector3.h"

namespace orvessa {

// The size of a square-cell grid that scene data and scripts share, with the cell-index and
// position questions they ask of it. Cells are numbered row × numRows + column. Positions use
// the tile spacing of CLMapTile (its OffsetX, OffsetY, RowOffsetX and OffsetZ). Main thread
// only.
class CLGrid : public engine::Behaviour {
  ENGINE_COMPONENT(CLGrid)

 public:
  CLGrid();

  // The grid made last (scripts may set another), or none once it is destroyed.
  static inline engine::Ref<CLGrid> self;

  int32_t numRows = 1;
  int32_t numCols = 1;
  int32_t numGroundRows = 1;
  int32_t numGroundCols = 1;
  float cellSize = 1.0f;
  bool showGrid = true;
  bool showGridRange = true;
  bool isShowingGrid = false;

  void show() { isShowingGrid = true; }
  void reShow() { isShowingGrid = true; }
  // Both deactivate every child of the grid's object and clear isShowingGrid.
  void hide();
  void clean();
  // Takes the objects to show the rectangle of; nothing is drawn.
  void doShowRect(const std::vector<engine::SceneObject*>& objects);

  // The cell of a position: column, row and layer, each the nearest whole number (halves away
  // from zero) of x ÷ OffsetX, z ÷ OffsetY and y ÷ OffsetZ. A quotient that is no finite number
  // (a spacing of 0, as OffsetZ is) gives 0.
  static engine::Vector3 getGridPos(const engine::Vector3& pos);
  // The position of cell (x, y) on layer z: (x × OffsetX, z × OffsetZ, y × OffsetY), with
  // RowOffsetX added to x on odd rows.
  static engine::Vector3 getPos(int32_t x, int32_t y, int32_t z);
  // The cell indexes of the size × size block around the cell index `center`, the centre's row
  // first, then the rows above (back from it), then those below; within a row the same order
  // of columns. An even size reaches one row and column further back than forward, and starts
  // each row one column back. A cell past a side of the grid (in another row than its own) is
  // -1. A size below 1 or a grid without rows gives none.
  std::vector<int32_t> getOwnGrids(int32_t center, int32_t size) const;
};

}  // namespace orvessa
