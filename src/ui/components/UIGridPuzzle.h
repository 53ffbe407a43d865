#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/math/Vector2.h"
#include "platform/ui/GridLayoutGroup.h"
#include "resources/cache/ClonePoolHelper.h"

namespace engine {
class SceneObject;
}

namespace orvessa {

// A square grid of `colCount` × `colCount` cells and, on each cell whose bit is set, a puzzle
// piece shaped by where the cell lies (corner, edge or inside). The bit set runs from the bottom
// row up: cell i (row i ÷ n from the top, column i mod n) reads bit (i mod n) + n × (n − 1 −
// i ÷ n). Cells and pieces come from, and go back to, a clone pool; the whole grid is scaled to
// `viewSize`.
class UIGridPuzzle : public engine::Behaviour {
  ENGINE_COMPONENT(UIGridPuzzle)

 public:
  enum class GridEdgeState : int32_t {
    Default = 0,
    TopLeft = 1,
    Left = 2,
    Right = 3,
    BottomLeft = 4,
    Bottom = 5,
    Top = 6,
    TopRight = 7,
    BottomRight = 8,
  };

  // The clone cache; at start the one on the same object when none is set.
  engine::Ref<ClonePoolHelper> clonePool;
  engine::Ref<engine::ui::GridLayoutGroup> grid;
  // The cell template, deactivated at start; its parent receives the cells.
  engine::Ref<engine::SceneObject> cell;
  // Piece templates: the left corners and the left edge are mirrored for the right side.
  engine::Ref<engine::SceneObject> prefabTopLeft;
  engine::Ref<engine::SceneObject> prefabBottomLeft;
  engine::Ref<engine::SceneObject> perfabLeft;
  // The inner piece; its rectangle gives the anchored position and width of every piece.
  engine::Ref<engine::SceneObject> prefab;
  engine::Ref<engine::SceneObject> prefabTop;
  engine::Ref<engine::SceneObject> prefabBottom;
  int32_t colCount = 5;
  engine::Vector2 cellSize{38.0f, 46.0f};
  engine::Vector2 viewSize{277.4f, 276.0f};

  // Shows a cell per bit and a piece on every set one; a bit beyond the set's end counts as
  // set, an empty set only clears. Without cells a row (colCount 0 or less) the grid cannot be
  // laid out: a warning, and it stays cleared.
  void RefreshPiceState(const std::vector<bool>& piceState);
  // Every piece, then every cell, back to the clone pool.
  void Clear();
  // Fills the grid at random, the engine's generator seeded from the current UTC time.
  void Refresh();
  // The bit that cell `idx` of a grid of `col` columns reads.
  int32_t ConvertGridIdex(int32_t idx, int32_t col);

 protected:
  void OnStart() override;

 private:
  GridEdgeState EdgeOf(int32_t index) const;
  void AddPiece(engine::SceneObject* owner, int32_t index);

  std::vector<engine::Ref<engine::SceneObject>> clones;
  std::vector<engine::Ref<engine::SceneObject>> icons;
};

}  // namespace orvessa
