/*
 * Sizes a grid and places its children, one axis per call. CalculateSizes turns the child count
 * and the constraint into a number of cells, and SpanOf turns that into a length with padding and
 * gaps. SetLayout works out the cells again, aligns the used block and hands each child to
 * PlaceChild. In flexible mode the height depends on the current width through CellsThatFit, so
 * the width has to be settled before the vertical sizes are asked for.
 */
#include "platform/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/app/Debug.h"
#include "platform/engine/serial/FieldBinding.h"
#include "platform/ui/EnumCheck.h"

namespace engine::ui {

using Axis = RectTransform::Axis;

namespace {

// value / by rounded up, for a value of 0 or more and a divisor of 1 or more.
int CeilDiv(int value, int by) {
  // 7 by 3 gives 1 + 6 / 3 = 3, and 6 by 3 gives 1 + 5 / 3 = 2. Unlike adding the divisor first,
  // this cannot overflow.
  return value > 0 && by > 0 ? 1 + (value - 1) / by : 0;
}

}  // namespace

const TypeInfo& GridLayoutGroup::StaticType() {
  static const TypeInfo type = [] {
    using G = GridLayoutGroup;
    TypeInfo info("GridLayoutGroup", &LayoutGroup::StaticType(),
                  [] { return std::make_unique<GridLayoutGroup>(); });
    info.AddField(MakeField("cellSize", &G::cellSize_))
        .AddField(MakeField("spacing", &G::spacing_))
        .AddField(MakeProperty("startCorner", &G::GetStartCorner, &G::SetStartCorner))
        .AddField(MakeProperty("startAxis", &G::GetStartAxis, &G::SetStartAxis))
        .AddField(MakeProperty("constraint", &G::GetConstraint, &G::SetConstraint))
        .AddField(MakeProperty("constraintCount", &G::GetConstraintCount, &G::SetConstraintCount));
    return info;
  }();
  return type;
}

void GridLayoutGroup::SetStartCorner(Corner corner) {
  if (IsKnownValue(corner, Corner::LowerRight, "GridLayoutGroup", "start corner", GetName())) {
    startCorner_ = corner;
  }
}

void GridLayoutGroup::SetStartAxis(StartAxis axis) {
  if (IsKnownValue(axis, StartAxis::Vertical, "GridLayoutGroup", "start axis", GetName())) {
    startAxis_ = axis;
  }
}

void GridLayoutGroup::SetConstraint(Constraint constraint) {
  if (IsKnownValue(constraint, Constraint::FixedRowCount, "GridLayoutGroup", "constraint",
                   GetName())) {
    constraint_ = constraint;
  }
}

void GridLayoutGroup::SetConstraintCount(int count) {
  // A refused count leaves the old one in place, so constraintCount_ stays a usable divisor for
  // CeilDiv.
  if (count < 1) {
    Debug::LogWarning("GridLayoutGroup: a constraint count must be 1 or more, not " +
                      std::to_string(count) + " (on '" + GetName() + "')");
    return;
  }
  constraintCount_ = count;
}

int GridLayoutGroup::CellsThatFit(Axis axis) const {
  const float inner = OwnSize(axis) - PaddingAlong(axis);
  // n cells have n - 1 gaps, so one spacing is added to the inner length before dividing by the
  // step: 320 inside, cells of 100 and gaps of 10 give 330 / 110 = 3.
  const float step = Along(cellSize_, axis) + Along(spacing_, axis);
  // The slack lets cells that exactly fill the rectangle count as fitting.
  const float cells =
      step > 0.0f ? std::floor((inner + Along(spacing_, axis) + 0.001f) / step) : 1.0f;
  // The negated test also turns a NaN into one cell; the cap below keeps the conversion to int in
  // range.
  if (!(cells >= 1.0f)) return 1;
  return static_cast<int>(std::min(cells, 1.0e6f));
}

float GridLayoutGroup::SpanOf(int cells, Axis axis) const {
  // Without this case, zero cells would count a gap of minus one spacing.
  if (cells <= 0) return PaddingAlong(axis);
  return PaddingAlong(axis) + static_cast<float>(cells) * Along(cellSize_, axis) +
         static_cast<float>(cells - 1) * Along(spacing_, axis);
}

LayoutSizes GridLayoutGroup::CalculateSizes(Axis axis) const {
  if (!IsKnownValue(axis, Axis::Vertical, "GridLayoutGroup", "axis", GetName())) return {};
  const int count = static_cast<int>(GetLayoutChildren().size());
  const bool horizontal = axis == Axis::Horizontal;
  int minCells = 0;
  int preferredCells = 0;
  switch (constraint_) {
    case Constraint::FixedColumnCount:
      minCells = horizontal ? constraintCount_ : CeilDiv(count, constraintCount_);
      preferredCells = minCells;
      break;
    case Constraint::FixedRowCount:
      minCells = horizontal ? CeilDiv(count, constraintCount_) : constraintCount_;
      preferredCells = minCells;
      break;
    case Constraint::Flexible:
      if (horizontal) {
        // An empty group needs no column, hence 0 rather than 1. Ten children prefer 4 columns,
        // the root 3.16 rounded up.
        minCells = std::min(count, 1);
        preferredCells = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(count))));
      } else {
        // Ten children with room for three across need 4 rows.
        minCells = CeilDiv(count, CellsThatFit(Axis::Horizontal));
        preferredCells = minCells;
      }
      break;
  }
  return {SpanOf(minCells, axis), SpanOf(preferredCells, axis), 0.0f};
}

void GridLayoutGroup::SetLayout(Axis axis) {
  if (!IsKnownValue(axis, Axis::Vertical, "GridLayoutGroup", "axis", GetName())) return;
  const std::vector<RectTransform*> children = GetLayoutChildren();
  const int count = static_cast<int>(children.size());
  if (count == 0) return;
  int cellsX = 1;
  int cellsY = 1;
  switch (constraint_) {
    case Constraint::FixedColumnCount:
      cellsX = constraintCount_;
      cellsY = CeilDiv(count, constraintCount_);
      break;
    case Constraint::FixedRowCount:
      cellsY = constraintCount_;
      cellsX = CeilDiv(count, constraintCount_);
      break;
    case Constraint::Flexible:
      cellsX = CellsThatFit(Axis::Horizontal);
      cellsY = CellsThatFit(Axis::Vertical);
      break;
  }
  const bool rowsFirst = startAxis_ == StartAxis::Horizontal;
  // The number of cells in one line along the start axis; at least 1, because the loop below
  // divides by it.
  const int perLine = std::max(1, rowsFirst ? cellsX : cellsY);
  // Only occupied cells count, so that alignment moves the visible block: two children with room
  // for five columns use 2 columns and 1 row, while five children in lines of three use 3 and 2.
  const int usedX = rowsFirst ? std::min(perLine, count) : CeilDiv(count, perLine);
  const int usedY = rowsFirst ? CeilDiv(count, perLine) : std::min(perLine, count);
  const bool horizontal = axis == Axis::Horizontal;
  const int used = horizontal ? usedX : usedY;
  const float inner = OwnSize(axis) - PaddingAlong(axis);
  // SpanOf includes the padding, which inner has already lost, so it is taken off here too.
  const float block = SpanOf(used, axis) - PaddingAlong(axis);
  const float start = PaddingStart(axis) + (inner - block) * AlignmentAlong(axis);
  const float cell = Along(cellSize_, axis);
  const float step = cell + Along(spacing_, axis);
  const int corner = static_cast<int>(startCorner_);
  // Relies on the numbers of Corner: odd values are on the right, 2 and above at the bottom.
  const bool flipped = horizontal ? corner % 2 == 1 : corner >= 2;
  for (int i = 0; i < count; ++i) {
    // Child 4 in rows of three lands at x = 1, y = 1.
    int x = rowsFirst ? i % perLine : i / perLine;
    int y = rowsFirst ? i / perLine : i % perLine;
    int index = horizontal ? x : y;
    // Mirrors within the used cells, so the block itself stays put: of three columns, index 0
    // becomes 2 and 1 stays.
    if (flipped) index = used - 1 - index;
    PlaceChild(*children[static_cast<size_t>(i)], axis, start + static_cast<float>(index) * step,
               cell);
  }
}

}  // namespace engine::ui
