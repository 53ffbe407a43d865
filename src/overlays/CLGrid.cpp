/*
 * Converts between positions and grid cells, and lists the cell indexes of a square block. The two
 * conversions are static and rest on the spacing constants of CLMapTile, not on the cellSize of a
 * grid, so they work without an instance. getOwnGrids does depend on the instance: numRows is the
 * distance between the indexes of neighbouring rows. Hiding works on the child objects and shares
 * the isShowingGrid flag with show and reShow.
 */
#include "overlays/CLGrid.h"

#include <cmath>
#include <limits>
#include <memory>

#include "overlays/CLMapTile.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/serial/FieldBinding.h"

namespace orvessa {

namespace {

// The nearest whole number, halves away from zero; 0 for a value that is no finite number or
// lies beyond the 32-bit range, so that no such value is turned into an integer.
int32_t NearestWhole(float value) {
  // Worked in double because the largest 32-bit integer has no exact float: compared as floats,
  // 2147483648 would pass the range test and overflow the cast.
  const double rounded = std::round(static_cast<double>(value));
  if (!std::isfinite(rounded) || rounded < std::numeric_limits<int32_t>::min() ||
      rounded > std::numeric_limits<int32_t>::max()) {
    return 0;
  }
  return static_cast<int32_t>(rounded);
}

// The offsets of one axis of a block, in visiting order: odd sizes 0, -1 .. -h, 1 .. h; even
// sizes (the rows) 0, -1 .. -h, 1 .. h - 1 or (the columns) -1 .. -h, 0 .. h - 1.
std::vector<int32_t> BlockOffsets(int32_t size, bool columns) {
  // Size 3 gives 0, -1, 1 on both axes; size 4 gives 0, -1, -2, 1 for rows and -1, -2, 0, 1 for
  // columns. The list has `size` entries in each case.
  const int32_t h = size / 2;
  std::vector<int32_t> offsets;
  offsets.reserve(static_cast<size_t>(size));
  const bool odd = size % 2 == 1;
  if (odd || !columns) offsets.push_back(0);
  for (int32_t i = 1; i <= h; ++i) offsets.push_back(-i);
  if (!odd && columns) {
    for (int32_t i = 0; i < h; ++i) offsets.push_back(i);
  } else {
    const int32_t last = odd ? h : h - 1;
    for (int32_t i = 1; i <= last; ++i) offsets.push_back(i);
  }
  return offsets;
}

// Switches off direct children only; the grid's own object is left as it is.
void HideChildren(engine::Transform* transform) {
  if (!transform) return;
  for (int i = 0; i < transform->ChildCount(); ++i) {
    if (engine::Transform* child = transform->GetChild(i))
      child->GetSceneObject()->SetActive(false);
  }
}

}  // namespace

const engine::TypeInfo& CLGrid::StaticType() {
  static const engine::TypeInfo type = [] {
    engine::TypeInfo info("CLGrid", &engine::Behaviour::StaticType(),
                          [] { return std::make_unique<CLGrid>(); });
    // isShowingGrid is not among the fields: it is run-time state, not template data.
    info.AddField(engine::MakeField("numRows", &CLGrid::numRows))
        .AddField(engine::MakeField("numCols", &CLGrid::numCols))
        .AddField(engine::MakeField("numGroundRows", &CLGrid::numGroundRows))
        .AddField(engine::MakeField("numGroundCols", &CLGrid::numGroundCols))
        .AddField(engine::MakeField("cellSize", &CLGrid::cellSize))
        .AddField(engine::MakeField("showGrid", &CLGrid::showGrid))
        .AddField(engine::MakeField("showGridRange", &CLGrid::showGridRange));
    return info;
  }();
  return type;
}

CLGrid::CLGrid() {
  // Runs for grids made by the type's factory too, so a newer grid takes over `self` even while an
  // older one is alive.
  self = engine::Ref<CLGrid>(this);
}

void CLGrid::hide() {
  HideChildren(GetTransform());
  isShowingGrid = false;
}

void CLGrid::clean() {
  hide();
}

void CLGrid::doShowRect(const std::vector<engine::SceneObject*>& /*objects*/) {}

engine::Vector3 CLGrid::getGridPos(const engine::Vector3& pos) {
  // The second value comes from z and the third from y. With spacings 1, 1 and 0, (2.4, 5, -3.6)
  // gives (2, -4, 0): 5 / 0 is infinite and becomes 0.
  return {static_cast<float>(NearestWhole(pos.x / CLMapTile::OffsetX)),
          static_cast<float>(NearestWhole(pos.z / CLMapTile::OffsetY)),
          static_cast<float>(NearestWhole(pos.y / CLMapTile::OffsetZ))};
}

engine::Vector3 CLGrid::getPos(int32_t x, int32_t y, int32_t z) {
  // Compared with 0, not 1, because the remainder of a negative odd row is -1; such rows are
  // shifted too.
  const float rowShift = y % 2 != 0 ? CLMapTile::RowOffsetX : 0.0f;
  return {static_cast<float>(x) * CLMapTile::OffsetX + rowShift,
          static_cast<float>(z) * CLMapTile::OffsetZ, static_cast<float>(y) * CLMapTile::OffsetY};
}

std::vector<int32_t> CLGrid::getOwnGrids(int32_t center, int32_t size) const {
  std::vector<int32_t> cells;
  // numRows is a divisor below, so a grid without rows has to leave here.
  if (size < 1 || numRows <= 0) return cells;
  const std::vector<int32_t> rows = BlockOffsets(size, false);
  const std::vector<int32_t> columns = BlockOffsets(size, true);
  cells.reserve(rows.size() * columns.size());
  for (const int32_t row : rows) {
    // 64-bit sums: a far centre or a big block stays exact.
    const int64_t rowStart = static_cast<int64_t>(center) + static_cast<int64_t>(row) * numRows;
    for (const int32_t column : columns) {
      const int64_t cell = rowStart + column;
      // With numRows 10, centre 29 and size 3, the centre's row gives 29, 28, -1: cell 30 lies in
      // row 3, not row 2.
      const bool sameRow = cell / numRows == rowStart / numRows;
      const bool fits = cell >= std::numeric_limits<int32_t>::min() &&
                        cell <= std::numeric_limits<int32_t>::max();
      // A rejected cell keeps its place as -1, so the result has size × size entries and an
      // entry's position still tells its offset.
      cells.push_back(sameRow && fits ? static_cast<int32_t>(cell) : -1);
    }
  }
  return cells;
}

}  // namespace orvessa
