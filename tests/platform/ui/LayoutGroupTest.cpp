/*
 * Checks where layout groups put their children and what sizes the groups report. A test builds a
 * panel with a group, adds children with known sizes, runs LayoutRebuilder on the panel and
 * compares each child's box, measured from the panel's left and top edges. Sizes come from
 * LayoutElement components where a group controls its children, and from the children's own
 * rectangles where it does not. Settings must be made before the rebuild that is to show them,
 * while the size queries are also read without a rebuild in between. The last test nests a row in
 * a column to check that one rebuild settles both.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/LayoutUtility.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTypes.h"
#include "support/PlayerFixture.h"

namespace {

using engine::SceneObject;
using engine::Vector2;
using engine::ui::GridLayoutGroup;
using engine::ui::HorizontalLayoutGroup;
using engine::ui::HorizontalOrVerticalLayoutGroup;
using engine::ui::LayoutElement;
using engine::ui::LayoutRebuilder;
using engine::ui::LayoutUtility;
using engine::ui::RectOffset;
using engine::ui::RectTransform;
using engine::ui::TextAnchor;
using engine::ui::VerticalLayoutGroup;
using Axis = engine::ui::RectTransform::Axis;

// Where a child sits in its parent's rectangle: from the parent's left and top edges.
struct Box {
  float left;
  // Grows downwards, unlike the y of the rectangles it is worked out from.
  float top;
  float width;
  float height;
};

// Both rectangles are relative to their own pivots, and the local position joins the two; y points
// up, so the top is the parent's upper edge minus the child's. With middle pivots in a 200 x 300
// panel, an 80 x 50 child at (-50, 120) gives left -50 - 40 + 100 = 10 and top 150 - (120 + 25) =
// 5. The child must have a parent with a RectTransform; neither is checked.
Box Placement(const RectTransform& child) {
  const RectTransform* parent =
      child.GetTransform()->GetParent()->GetSceneObject()->GetComponent<RectTransform>();
  const engine::Rect outer = parent->GetRect();
  const engine::Rect inner = child.GetRect();
  const engine::Vector3& at = child.GetTransform()->LocalPosition();
  return {at.x + inner.XMin() - outer.XMin(), outer.YMax() - (at.y + inner.YMax()), inner.width,
          inner.height};
}

// The tolerance leaves room for expected values in thirds, which the tables round to four
// decimals.
void ExpectBox(const RectTransform& child, const Box& expected) {
  const Box box = Placement(child);
  EXPECT_NEAR(box.left, expected.left, 1e-3f);
  EXPECT_NEAR(box.top, expected.top, 1e-3f);
  EXPECT_NEAR(box.width, expected.width, 1e-3f);
  EXPECT_NEAR(box.height, expected.height, 1e-3f);
}

// A panel of a given size at the scene root, and children placed under it.
class LayoutGroupTest : public testing_support::PlayerFixture {
 protected:
  LayoutGroupTest() { engine::ui::RegisterUiTypes(); }

  // With no parent to stretch against, the size delta is the panel's size.
  RectTransform* Panel(Vector2 size) {
    SceneObject* object = SceneObject::Create("Panel");
    auto* rect = object->AddComponent<RectTransform>();
    rect->SetSizeDelta(size);
    return rect;
  }

  // The size is a size delta, so it is the child's real size only while its anchors coincide.
  // Children are laid out in the order they are added here.
  static RectTransform* Child(RectTransform* parent, const std::string& name, Vector2 size) {
    SceneObject* object = SceneObject::Create(name);
    object->GetTransform()->SetParent(parent->GetTransform(), false);
    auto* rect = object->AddComponent<RectTransform>();
    rect->SetSizeDelta(size);
    return rect;
  }

  // A child asking for sizes through a layout element: min and preferred per axis.
  static RectTransform* Element(RectTransform* parent, const std::string& name, Vector2 min,
                                Vector2 preferred, float flexibleHeight = -1.0f) {
    // The own size of 40 x 25 differs from the sizes asked for, so a resulting box tells whether
    // the group used the layout element or left the child alone.
    RectTransform* rect = Child(parent, name, {40.0f, 25.0f});
    auto* element = rect->GetSceneObject()->AddComponent<LayoutElement>();
    element->SetMinWidth(min.x);
    element->SetMinHeight(min.y);
    element->SetPreferredWidth(preferred.x);
    element->SetPreferredHeight(preferred.y);
    // A negative value means no wish: it adds nothing to the group's flexible total, which stays 1
    // in a column where only one child asks for 1.
    element->SetFlexibleHeight(flexibleHeight);
    return rect;
  }

  static void Configure(HorizontalOrVerticalLayoutGroup* group, bool control, bool expandWidth,
                        bool expandHeight, TextAnchor alignment) {
    // The order is left, right, top, bottom: 30 across and 20 down in all, with the first child
    // starting at (10, 5).
    group->SetPadding(RectOffset{10, 20, 5, 15});
    group->SetSpacing(4.0f);
    group->SetChildControlWidth(control);
    group->SetChildControlHeight(control);
    group->SetChildForceExpandWidth(expandWidth);
    group->SetChildForceExpandHeight(expandHeight);
    group->SetChildAlignment(alignment);
  }
};

// When there is more room than the preferred sizes need, the rest goes to the flexible children.
// At height 300 the inner 280 less 50 + 30 + 20 and 8 of spacing leaves 172, all for B: 30 + 172 =
// 202. B starts at 5 + 50 + 4 = 59 and C at 59 + 202 + 4 = 265.
TEST_F(LayoutGroupTest, AColumnStacksItsChildrenWithinPaddingAndSpacing) {
  struct ColumnCase {
    const char* name;
    float height;
    // When false, the group only places the children, and they keep their own 40 x 25.
    bool control;
    bool expandWidth;
    // Forced expansion counts each child as flexible by at least 1, so the 172 left over is split
    // in three: A gets 50 + 57.3333 = 107.3333, and B has no advantage from its own flexible 1.
    bool expandHeight;
    std::vector<Box> boxes;
  };
  // Inner rectangle 170 x (height - 20); preferred heights 50, 30, 20 (the second flexible 1),
  // minimum heights 20, 10, 10; preferred widths 80, 120, 60; own sizes 40 x 25.
  const ColumnCase cases[] = {
      {"ControlledRoomGoesToTheFlexibleChild",
       300.0f,
       true,
       false,
       false,
       {{10, 5, 80, 50}, {10, 59, 120, 202}, {10, 265, 60, 20}}},
      {"ForceExpandSharesTheRoomAndFillsTheWidth",
       300.0f,
       true,
       true,
       true,
       {{10, 5, 170, 107.3333f}, {10, 116.3333f, 170, 87.3333f}, {10, 207.6667f, 170, 77.3333f}}},
      {"TooLittleRoomShrinksTowardsTheMinimum",
       100.0f,
       true,
       false,
       false,
       {{10, 5, 80, 36}, {10, 45, 120, 20.6667f}, {10, 69.6667f, 60, 15.3333f}}},
      {"UncontrolledChildrenKeepTheirSizesInExpandedSlots",
       300.0f,
       false,
       false,
       true,
       {{10, 5, 40, 25}, {10, 99.6667f, 40, 25}, {10, 194.3333f, 40, 25}}},
  };
  // At height 100 the children share 80 - 8 = 72, between their minimum total of 40 and preferred
  // total of 100. Each goes the same fraction of its way, 32 / 60: A gets 20 + 30 * 0.5333 = 36.
  // In the uncontrolled case the sizes of 25 leave 280 - 83 = 197, so each slot is 25 + 65.6667
  // high and the second child starts at 5 + 90.6667 + 4 = 99.6667.
  for (const ColumnCase& c : cases) {
    SCOPED_TRACE(c.name);
    RectTransform* panel = Panel({200.0f, c.height});
    auto* group = panel->GetSceneObject()->AddComponent<VerticalLayoutGroup>();
    Configure(group, c.control, c.expandWidth, c.expandHeight, TextAnchor::UpperLeft);
    std::vector<RectTransform*> children = {
        Element(panel, "A", {0, 20}, {80, 50}),
        Element(panel, "B", {0, 10}, {120, 30}, 1.0f),
        Element(panel, "C", {0, 10}, {60, 20}),
    };
    LayoutRebuilder::ForceRebuildLayoutImmediate(panel);
    for (size_t i = 0; i < children.size(); ++i) {
      SCOPED_TRACE(i);
      ExpectBox(*children[i], c.boxes[i]);
    }
  }
}

// The 370 of inner width less 268 leaves 102. Centred, half of it goes in front: 10 + 51 = 61; to
// the right, all of it: 10 + 102 = 112. Across the row each child is aligned by its own height, so
// in the centred case A starts at 5 + (80 - 50) / 2 = 20 and C at 5 + (80 - 20) / 2 = 35.
TEST_F(LayoutGroupTest, ARowPlacesWhatIsLeftByItsChildAlignment) {
  struct RowCase {
    const char* name;
    TextAnchor alignment;
    // Expansion gives each child a third of the 102, so A becomes 80 + 34 = 114 wide and the row
    // is full. Horizontal alignment then has nothing to move, while the vertical part still
    // applies.
    bool expandWidth;
    std::vector<Box> boxes;
  };
  // Inner rectangle 370 x 80; preferred widths 80, 120, 60 (268 with spacing), heights 50, 30,
  // 20.
  const RowCase cases[] = {
      {"UpperLeft",
       TextAnchor::UpperLeft,
       false,
       {{10, 5, 80, 50}, {94, 5, 120, 30}, {218, 5, 60, 20}}},
      {"MiddleCenter",
       TextAnchor::MiddleCenter,
       false,
       {{61, 20, 80, 50}, {145, 30, 120, 30}, {269, 35, 60, 20}}},
      {"LowerRight",
       TextAnchor::LowerRight,
       false,
       {{112, 35, 80, 50}, {196, 55, 120, 30}, {320, 65, 60, 20}}},
      {"ExpandedWidthsLeaveNothingToAlign",
       TextAnchor::LowerRight,
       true,
       {{10, 35, 114, 50}, {128, 55, 154, 30}, {286, 65, 94, 20}}},
  };
  for (const RowCase& c : cases) {
    SCOPED_TRACE(c.name);
    RectTransform* panel = Panel({400.0f, 100.0f});
    auto* group = panel->GetSceneObject()->AddComponent<HorizontalLayoutGroup>();
    // Height expansion stays off, since children filling the 80 would leave the vertical alignment
    // nothing to show.
    Configure(group, true, c.expandWidth, false, c.alignment);
    std::vector<RectTransform*> children = {
        Element(panel, "A", {40, 0}, {80, 50}),
        Element(panel, "B", {60, 0}, {120, 30}),
        Element(panel, "C", {30, 0}, {60, 20}),
    };
    LayoutRebuilder::ForceRebuildLayoutImmediate(panel);
    for (size_t i = 0; i < children.size(); ++i) {
      SCOPED_TRACE(i);
      ExpectBox(*children[i], c.boxes[i]);
    }
  }
}

TEST_F(LayoutGroupTest, AChildTheGroupDoesNotSizeKeepsItsStretchedSize) {
  RectTransform* panel = Panel({200.0f, 100.0f});
  auto* group = panel->GetSceneObject()->AddComponent<HorizontalLayoutGroup>();
  group->SetChildForceExpandWidth(false);
  group->SetChildForceExpandHeight(false);
  // The negative deltas only make sense with the anchors stretched below: 200 - 20 = 180 wide and
  // 100 - 40 = 60 high.
  RectTransform* stretched = Child(panel, "Stretched", {-20.0f, -40.0f});
  stretched->SetAnchorMin({0.0f, 0.0f});
  stretched->SetAnchorMax({1.0f, 1.0f});
  LayoutRebuilder::ForceRebuildLayoutImmediate(panel);
  // Placing the child must not lose the size its anchors gave it. Padding was not set, so the box
  // starts at the panel's corner.
  ExpectBox(*stretched, {0, 0, 180, 60});
}

TEST_F(LayoutGroupTest, AGroupsSizesComeFromItsChildren) {
  RectTransform* panel = Panel({200.0f, 300.0f});
  auto* group = panel->GetSceneObject()->AddComponent<VerticalLayoutGroup>();
  Configure(group, true, false, false, TextAnchor::UpperLeft);
  Element(panel, "A", {40, 20}, {80, 50});
  Element(panel, "B", {60, 10}, {120, 30}, 1.0f);
  Element(panel, "C", {30, 10}, {60, 20});
  // Along the column: padding 20 + the children + two spacings; across: padding 30 + the
  // largest child.
  EXPECT_FLOAT_EQ(LayoutUtility::GetMinSize(*panel, Axis::Vertical), 68.0f);
  EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredSize(*panel, Axis::Vertical), 128.0f);
  EXPECT_FLOAT_EQ(LayoutUtility::GetFlexibleSize(*panel, Axis::Vertical), 1.0f);
  EXPECT_FLOAT_EQ(LayoutUtility::GetMinSize(*panel, Axis::Horizontal), 90.0f);
  EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredSize(*panel, Axis::Horizontal), 150.0f);

  // A layout element on the group's own object overrides what the children give.
  auto* element = panel->GetSceneObject()->AddComponent<LayoutElement>();
  element->SetPreferredHeight(90.0f);
  EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredSize(*panel, Axis::Vertical), 90.0f);
  element->SetMinHeight(100.0f);
  // A preferred size is not reported below the minimum, so the element's minimum of 100 wins over
  // its preferred 90.
  EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredSize(*panel, Axis::Vertical), 100.0f);
  element->SetEnabled(false);
  // Disabling the element brings back the children's 128, so the override is looked up for each
  // query and not stored in the group.
  EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredSize(*panel, Axis::Vertical), 128.0f);

  // Without a group the graphics give the preferred size: a label of size 20 is 10 a unit.
  RectTransform* label = Panel({0.0f, 0.0f});
  auto* text = label->GetSceneObject()->AddComponent<engine::ui::Text>();
  text->SetFontSize(20);
  text->SetText("abcd");
  EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredSize(*label, Axis::Horizontal), 40.0f);
  // A label asks for a preferred width but no minimum, so a group may shrink it to nothing.
  EXPECT_FLOAT_EQ(LayoutUtility::GetMinSize(*label, Axis::Horizontal), 0.0f);
  text->SetEnabled(false);
  EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredSize(*label, Axis::Horizontal), 0.0f);
}

TEST_F(LayoutGroupTest, InactiveAndIgnoringChildrenAreLeftOut) {
  RectTransform* panel = Panel({100.0f, 200.0f});
  auto* group = panel->GetSceneObject()->AddComponent<VerticalLayoutGroup>();
  // Expansion would spread the spare height over the slots; without it, each top is the sum of the
  // heights before it.
  group->SetChildForceExpandHeight(false);
  RectTransform* first = Child(panel, "First", {40.0f, 30.0f});
  RectTransform* middle = Child(panel, "Middle", {40.0f, 50.0f});
  RectTransform* last = Child(panel, "Last", {40.0f, 20.0f});

  middle->GetSceneObject()->SetActive(false);
  LayoutRebuilder::ForceRebuildLayoutImmediate(panel);
  // The inactive child leaves no gap: the last one follows the first directly at 30, and the group
  // asks for 30 + 20 = 50.
  EXPECT_NEAR(Placement(*last).top, 30.0f, 1e-4f);
  EXPECT_FLOAT_EQ(group->GetPreferredSize(Axis::Vertical), 50.0f);

  middle->GetSceneObject()->SetActive(true);
  // This position is the marker: a group that still placed the child would overwrite it during the
  // rebuild.
  middle->SetAnchoredPosition({7.0f, 9.0f});
  auto* ignore = middle->GetSceneObject()->AddComponent<LayoutElement>();
  ignore->SetIgnoreLayout(true);
  LayoutRebuilder::ForceRebuildLayoutImmediate(panel);
  EXPECT_NEAR(Placement(*last).top, 30.0f, 1e-4f);
  EXPECT_EQ(middle->GetAnchoredPosition(), Vector2(7.0f, 9.0f));
  EXPECT_EQ(group->GetLayoutChildren(), (std::vector<RectTransform*>{first, last}));

  // A disabled element asks for nothing, not even to be left out.
  ignore->SetEnabled(false);
  LayoutRebuilder::ForceRebuildLayoutImmediate(panel);
  EXPECT_NEAR(Placement(*middle).top, 30.0f, 1e-4f);
  // With the middle child back in the column, the last one moves down to 30 + 50 = 80.
  EXPECT_NEAR(Placement(*last).top, 80.0f, 1e-4f);
}

TEST_F(LayoutGroupTest, AGridFillsItsCellsByConstraintStartCornerAndAxis) {
  using Corner = GridLayoutGroup::Corner;
  using Constraint = GridLayoutGroup::Constraint;
  using StartAxis = GridLayoutGroup::StartAxis;
  // Counted from the left and top of the grid whatever the start corner is, so a start at the
  // lower right with two columns and three rows puts the first child in {1, 2}.
  struct Cell {
    int column;
    int row;
  };
  struct GridCase {
    const char* name;
    Constraint constraint;
    // Columns or rows, depending on the constraint; a flexible grid ignores it, as its rows of
    // four show with a count of 2.
    int count;
    Corner corner;
    // Chooses whether a row or a column is filled first. With two fixed columns, five children
    // need three rows, so filling downwards puts the fourth child at the top of the second column.
    // The flexible grid filled downwards has room for five rows, as 5 * 40 + 4 * 5 = 220 fits in
    // 240, and uses a single column.
    StartAxis axis;
    std::vector<Cell> cells;
    // Includes the padding of 10: two columns and three rows ask for 10 + 2 * 50 + 5 = 115 by 10 +
    // 3 * 40 + 2 * 5 = 140. A flexible grid asks for the width of three columns, 170, even though
    // four fit in this panel.
    Vector2 preferred;
  };
  // Five children in 50 x 40 cells, 5 apart, padding 10 at the left and top of a 250 x 250
  // panel: four columns fit a flexible grid.
  const GridCase cases[] = {
      {"FixedColumns",
       Constraint::FixedColumnCount,
       2,
       Corner::UpperLeft,
       StartAxis::Horizontal,
       {{0, 0}, {1, 0}, {0, 1}, {1, 1}, {0, 2}},
       {115, 140}},
      {"FixedRows",
       Constraint::FixedRowCount,
       2,
       Corner::UpperLeft,
       StartAxis::Horizontal,
       {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}},
       {170, 95}},
      {"FlexibleFillsTheWidth",
       Constraint::Flexible,
       2,
       Corner::UpperLeft,
       StartAxis::Horizontal,
       {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {0, 1}},
       {170, 95}},
      {"FlexibleColumnsFirstFillTheHeight",
       Constraint::Flexible,
       2,
       Corner::UpperLeft,
       StartAxis::Vertical,
       {{0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 4}},
       {170, 95}},
      {"ColumnsFirst",
       Constraint::FixedColumnCount,
       2,
       Corner::UpperLeft,
       StartAxis::Vertical,
       {{0, 0}, {0, 1}, {0, 2}, {1, 0}, {1, 1}},
       {115, 140}},
      {"UpperRight",
       Constraint::FixedColumnCount,
       2,
       Corner::UpperRight,
       StartAxis::Horizontal,
       {{1, 0}, {0, 0}, {1, 1}, {0, 1}, {1, 2}},
       {115, 140}},
      {"LowerLeft",
       Constraint::FixedColumnCount,
       2,
       Corner::LowerLeft,
       StartAxis::Horizontal,
       {{0, 2}, {1, 2}, {0, 1}, {1, 1}, {0, 0}},
       {115, 140}},
      {"LowerRight",
       Constraint::FixedColumnCount,
       2,
       Corner::LowerRight,
       StartAxis::Horizontal,
       {{1, 2}, {0, 2}, {1, 1}, {0, 1}, {1, 0}},
       {115, 140}},
  };
  for (const GridCase& c : cases) {
    SCOPED_TRACE(c.name);
    RectTransform* panel = Panel({250.0f, 250.0f});
    auto* grid = panel->GetSceneObject()->AddComponent<GridLayoutGroup>();
    grid->SetPadding(RectOffset{10, 0, 10, 0});
    grid->SetCellSize({50.0f, 40.0f});
    grid->SetSpacing({5.0f, 5.0f});
    grid->SetConstraint(c.constraint);
    grid->SetConstraintCount(c.count);
    grid->SetStartCorner(c.corner);
    grid->SetStartAxis(c.axis);
    std::vector<RectTransform*> children;
    children.reserve(5);
    // The 7 x 7 must not survive, because a grid gives each child the cell size and takes no
    // account of the child's own.
    for (int i = 0; i < 5; ++i) children.push_back(Child(panel, std::to_string(i), {7, 7}));
    LayoutRebuilder::ForceRebuildLayoutImmediate(panel);
    for (size_t i = 0; i < children.size(); ++i) {
      SCOPED_TRACE(i);
      // One step is a cell plus its spacing, 50 + 5 across and 40 + 5 down, after the padding of
      // 10.
      ExpectBox(*children[i], {10.0f + 55.0f * static_cast<float>(c.cells[i].column),
                               10.0f + 45.0f * static_cast<float>(c.cells[i].row), 50, 40});
    }
    EXPECT_FLOAT_EQ(grid->GetPreferredSize(Axis::Horizontal), c.preferred.x);
    EXPECT_FLOAT_EQ(grid->GetPreferredSize(Axis::Vertical), c.preferred.y);
  }
}

TEST_F(LayoutGroupTest, AGridCentresItsUsedCellsAndRefusesBadSettings) {
  RectTransform* panel = Panel({250.0f, 250.0f});
  auto* grid = panel->GetSceneObject()->AddComponent<GridLayoutGroup>();
  grid->SetCellSize({50.0f, 40.0f});
  grid->SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
  grid->SetChildAlignment(TextAnchor::MiddleCenter);
  // The start is (250 - 100) / 2 = 75 from the left and (250 - 40) / 2 = 105 from the top. Only
  // the cells in use are centred, and they lie side by side because the default count allows two
  // columns.
  RectTransform* a = Child(panel, "A", {7, 7});
  Child(panel, "B", {7, 7});
  LayoutRebuilder::ForceRebuildLayoutImmediate(panel);
  // Two cells, 100 wide and 40 high, in the middle of 250 x 250.
  ExpectBox(*a, {75, 105, 50, 40});

  // A huge count gives one row of what there is.
  grid->SetConstraintCount(2147483647);
  EXPECT_FLOAT_EQ(grid->GetPreferredSize(Axis::Vertical), 40.0f);
  // A valid count comes first, so the refused 0 has a known value to leave in place instead of the
  // huge one.
  grid->SetConstraintCount(2);
  grid->SetConstraintCount(0);
  grid->SetConstraint(static_cast<GridLayoutGroup::Constraint>(7));
  grid->SetStartCorner(static_cast<GridLayoutGroup::Corner>(-1));
  grid->SetChildAlignment(static_cast<TextAnchor>(9));
  // Each refused value leaves the earlier setting as it was: the count, constraint and alignment
  // set above, and the start corner's default.
  EXPECT_EQ(grid->GetConstraintCount(), 2);
  EXPECT_EQ(grid->GetConstraint(), GridLayoutGroup::Constraint::FixedColumnCount);
  EXPECT_EQ(grid->GetStartCorner(), GridLayoutGroup::Corner::UpperLeft);
  EXPECT_EQ(grid->GetChildAlignment(), TextAnchor::MiddleCenter);
  // An axis that is neither horizontal nor vertical gives a size of 0.
  EXPECT_FLOAT_EQ(grid->GetMinSize(static_cast<Axis>(2)), 0.0f);
}

TEST_F(LayoutGroupTest, NestedGroupsSettleInnerRowsBeforeTheOuterColumnPlacesThem) {
  // The height of 10 is far too small for the content, so the right result depends on the fitter
  // growing the column before the children's heights are shared out.
  RectTransform* column = Panel({300.0f, 10.0f});
  auto* outer = column->GetSceneObject()->AddComponent<VerticalLayoutGroup>();
  outer->SetSpacing(10.0f);
  outer->SetChildControlWidth(true);
  outer->SetChildControlHeight(true);
  outer->SetChildForceExpandWidth(false);
  outer->SetChildForceExpandHeight(false);
  // Only the height is fitted; the width of 300 stays as given.
  column->GetSceneObject()->AddComponent<engine::ui::ContentSizeFitter>()->SetVerticalFit(
      engine::ui::ContentSizeFitter::FitMode::PreferredSize);

  // The row has no size of its own; what it asks for comes from its children: 50 + 5 + 60 = 115
  // wide and 30, the taller child, high.
  RectTransform* row = Child(column, "Row", {0, 0});
  auto* inner = row->GetSceneObject()->AddComponent<HorizontalLayoutGroup>();
  inner->SetSpacing(5.0f);
  inner->SetChildControlWidth(true);
  inner->SetChildControlHeight(true);
  inner->SetChildForceExpandWidth(false);
  inner->SetChildForceExpandHeight(false);
  RectTransform* a = Element(row, "A", {0, 0}, {50, 20});
  RectTransform* b = Element(row, "B", {0, 0}, {60, 30});

  RectTransform* caption = Child(column, "Caption", {0, 0});
  auto* text = caption->GetSceneObject()->AddComponent<engine::ui::Text>();
  text->SetFontSize(20);
  text->SetText("abcd");

  // The rebuild is asked for on the outer column only and has to reach the inner row as well.
  LayoutRebuilder::ForceRebuildLayoutImmediate(column);
  ExpectBox(*row, {0, 0, 115, 30});
  ExpectBox(*a, {0, 0, 50, 20});
  // Boxes of the inner children are relative to the row, not the column: B starts after A and the
  // spacing, at 50 + 5 = 55.
  ExpectBox(*b, {55, 0, 60, 30});
  // The caption follows the row and the spacing at 30 + 10 = 40. Four characters of 10 make it 40
  // wide, and one line at size 20 is 24 high.
  ExpectBox(*caption, {0, 40, 40, 24});
  // The fitted height is the row, the spacing and the caption: 30 + 10 + 24 = 64.
  EXPECT_FLOAT_EQ(column->GetRectSize().y, 64.0f);
}

}  // namespace
