#pragma once

#include "platform/engine/math/Vector2.h"
#include "platform/ui/LayoutGroup.h"

namespace engine::ui {

// Lays its children out in cells of one size, `spacing` apart, filling lines along the start
// axis (rows for horizontal, columns for vertical) from the start corner. The line length is
// set by the constraint:
//   - fixed column count: `constraintCount` columns (rows as many as needed);
//   - fixed row count: `constraintCount` rows (columns as many as needed);
//   - flexible: as many cells as fit the inner rectangle along the start axis (at least one).
// The block of used cells sits in the inner rectangle by the child alignment. Children always
// get the cell size. Its sizes: width from the columns and height from the rows the
// constraint gives (flexible: one column at least, the square root of the child count rounded
// up preferred, and the rows that the current width leaves); never flexible.
// Scene fields, besides the group's: "cellSize" (100, 100), "spacing" (0, 0), "startCorner",
// "startAxis", "constraint", "constraintCount" (2).
class GridLayoutGroup : public LayoutGroup {
  ENGINE_COMPONENT(GridLayoutGroup)

 public:
  enum class Corner { UpperLeft = 0, UpperRight = 1, LowerLeft = 2, LowerRight = 3 };
  enum class StartAxis { Horizontal = 0, Vertical = 1 };
  enum class Constraint { Flexible = 0, FixedColumnCount = 1, FixedRowCount = 2 };

  const Vector2& GetCellSize() const { return cellSize_; }
  void SetCellSize(Vector2 size) { cellSize_ = size; }
  const Vector2& GetSpacing() const { return spacing_; }
  void SetSpacing(Vector2 spacing) { spacing_ = spacing; }
  // Values outside the enumerations are refused with a log line, as is a count below 1.
  Corner GetStartCorner() const { return startCorner_; }
  void SetStartCorner(Corner corner);
  StartAxis GetStartAxis() const { return startAxis_; }
  void SetStartAxis(StartAxis axis);
  Constraint GetConstraint() const { return constraint_; }
  void SetConstraint(Constraint constraint);
  int GetConstraintCount() const { return constraintCount_; }
  void SetConstraintCount(int count);

  LayoutSizes CalculateSizes(RectTransform::Axis axis) const override;
  void SetLayout(RectTransform::Axis axis) override;

 private:
  // The cells that fit the inner rectangle along an axis (at least one).
  int CellsThatFit(RectTransform::Axis axis) const;
  float SpanOf(int cells, RectTransform::Axis axis) const;

  Vector2 cellSize_{100.0f, 100.0f};
  Vector2 spacing_{0.0f, 0.0f};
  Corner startCorner_ = Corner::UpperLeft;
  StartAxis startAxis_ = StartAxis::Horizontal;
  Constraint constraint_ = Constraint::Flexible;
  int constraintCount_ = 2;
};

}  // namespace engine::ui
