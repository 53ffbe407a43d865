#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/math/Vector2.h"

namespace engine {
class SceneObject;
}

namespace orvessa {

// A square grid of puzzle cells drawn from a bit set: one cell per bit, laid out in rows of
// `colCount` from the bottom left (bit i in column i mod colCount of row i ÷ colCount, row 0
// lowest), and a piece over every cell whose bit is set. Cells and pieces are copies of the
// two template objects, kept in a pool and shown again by the next refresh.
class UIGridPuzzle : public engine::Behaviour {
  ENGINE_COMPONENT(UIGridPuzzle)

 public:
  // Columns of the grid.
  int32_t colCount = 0;
  // The templates of a cell and of a piece (hidden once copied), and the step from one cell to
  // the next, in the grid's local units.
  engine::Ref<engine::SceneObject> cellItem;
  engine::Ref<engine::SceneObject> pieceItem;
  engine::Vector2 cellSize;

  // Lays the grid out again from the bits. Without columns (colCount 0 or less) the bits
  // cannot be laid out: a warning, and the grid stays as it was.
  void RefreshPiceState(const std::vector<bool>& state);
  // Hides every cell and piece and returns them to the pool.
  void Clear();

 private:
  // A shown copy of `item` at the grid place (column, row), from the pool when it holds one.
  void Show(const engine::Ref<engine::SceneObject>& item,
            std::vector<engine::Ref<engine::SceneObject>>& pool,
            std::vector<engine::Ref<engine::SceneObject>>& shown, int32_t column, int32_t row);

  std::vector<engine::Ref<engine::SceneObject>> cellPool_;
  std::vector<engine::Ref<engine::SceneObject>> piecePool_;
  std::vector<engine::Ref<engine::SceneObject>> cellsShown_;
  std::vector<engine::Ref<engine::SceneObject>> piecesShown_;
};

}  // namespace orvessa
