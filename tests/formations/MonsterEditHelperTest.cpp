// The editing grid of a monster layout: rows and columns to local positions and back, and a
// dragged unit's place written into the layout of the zoom level being edited.
#include "formations/MonsterEditHelper.h"

#include <gtest/gtest.h>

#include <string>

#include "core/lua/ScriptFixture.h"
#include "formations/MonsterEditUnitPosition.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/math/Vector3.h"

namespace {

using orvessa::MonsterEditHelper;
using orvessa::MonsterEditUnitPosition;

// One cell of the grid, as the grid computes it.
constexpr float kGridColumnWidth = 7.0f / 15.0f;
constexpr float kGridRowLength = 6.0f / 13.0f;

class MonsterEditHelperTest : public orvessa_testing::ScriptFixture {
 protected:
  MonsterEditHelperTest()
      : grid_(Make("LayoutRoot")->AddComponent<MonsterEditHelper>()),
        unit_(Make("Unit", grid_->GetSceneObject())->AddComponent<MonsterEditUnitPosition>()) {}

  MonsterEditHelper* grid_;
  MonsterEditUnitPosition* unit_;
};

// Cell centres at whole rows and columns, kept to 4 places: the corners, the middle, and a half
// column at the very edge.
TEST_F(MonsterEditHelperTest, RowsAndColumnsGivePositionsToFourPlaces) {
  struct Case {
    float place;
    float column;  // GetColumnValue(place)
    float row;     // GetRowValue(place)
  };
  const Case cases[] = {
      {1.0f, -3.2667f, 2.7692f},  {8.0f, 0.0f, -0.4615f},     {7.0f, -0.4667f, 0.0f},
      {13.0f, 2.3333f, -2.7692f}, {15.0f, 3.2667f, -3.6923f}, {0.5f, -3.5f, 3.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.place);
    EXPECT_EQ(grid_->GetColumnValue(c.place), c.column);
    EXPECT_EQ(grid_->GetRowValue(c.place), c.row);
  }
  // Row first, column second; the grid lies flat.
  EXPECT_EQ(grid_->GetPosition(1.0f, 15.0f), engine::Vector3(3.2667f, 0.0f, 2.7692f));
}

// The unrounded way back: the leftmost and foremost cell centres are 1, and every cell centre
// comes back to its own place (to the 4 places the positions keep).
TEST_F(MonsterEditHelperTest, PositionsGiveRowsAndColumnsBack) {
  EXPECT_FLOAT_EQ(grid_->GetColumnByPosition(-3.5f + kGridColumnWidth / 2.0f), 1.0f);
  EXPECT_FLOAT_EQ(grid_->GetRowByPosition(3.0f - kGridRowLength / 2.0f), 1.0f);
  EXPECT_FLOAT_EQ(grid_->GetColumnByPosition(-3.5f), 0.5f);
  EXPECT_FLOAT_EQ(grid_->GetRowByPosition(3.0f), 0.5f);
  for (int place = 1; place <= 15; ++place) {
    SCOPED_TRACE(place);
    EXPECT_NEAR(grid_->GetColumnByPosition(grid_->GetColumnValue(place)), place, 1e-3);
    EXPECT_NEAR(grid_->GetRowByPosition(grid_->GetRowValue(place)), place, 1e-3);
  }
}

// A dragged unit's column and row, rounded to one place, and its local position go to the level
// being edited; the other level's fields stay as they were.
TEST_F(MonsterEditHelperTest, DraggedUnitsWriteTheLevelBeingEdited) {
  struct Case {
    const char* what;
    bool editingLod0;
    engine::Vector3 local;
    float column;
    float row;
  };
  const Case cases[] = {
      {"first level, a cell centre", true, {-3.2667f, 0.25f, 2.7692f}, 1.0f, 1.0f},
      {"second level, between cells", false, {0.1f, 0.0f, -1.0f}, 8.2f, 9.2f},
      // Column 1.35 and row 0.65 come back as 1.3499998 and 0.65000004: ties in 7 digits.
      {"second level, ties in the seventh digit go to even",
       false,
       {1.35f * kGridColumnWidth - kGridColumnWidth / 2.0f - 3.5f, 0.0f,
        3.0f - (0.65f * kGridRowLength - kGridRowLength / 2.0f)},
       1.4f,
       0.6f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MonsterEditUnitPosition* unit = Make(std::string("Unit ") + c.what, grid_->GetSceneObject())
                                        ->AddComponent<MonsterEditUnitPosition>();
    unit->trans()->SetLocalPosition(c.local);
    grid_->IsLod0 = c.editingLod0;
    grid_->SetOverInterfaceEditPosition(unit);

    const float editedColumn = c.editingLod0 ? unit->lod0_column : unit->lod1_column;
    const float editedRow = c.editingLod0 ? unit->lod0_row : unit->lod1_row;
    const engine::Vector3 edited =
        c.editingLod0 ? unit->lod0_localPosition : unit->lod1_localPosition;
    EXPECT_EQ(editedColumn, c.column);
    EXPECT_EQ(editedRow, c.row);
    EXPECT_EQ(edited, c.local);

    const float otherColumn = c.editingLod0 ? unit->lod1_column : unit->lod0_column;
    const float otherRow = c.editingLod0 ? unit->lod1_row : unit->lod0_row;
    const engine::Vector3 other =
        c.editingLod0 ? unit->lod1_localPosition : unit->lod0_localPosition;
    EXPECT_EQ(otherColumn, 0.0f);
    EXPECT_EQ(otherRow, 0.0f);
    EXPECT_EQ(other, engine::Vector3::Zero());
  }
  EXPECT_TRUE(log_.Warnings().empty());
}

TEST_F(MonsterEditHelperTest, NoUnitIsAWarningAndNothingElse) {
  grid_->SetOverInterfaceEditPosition(nullptr);
  EXPECT_TRUE(log_.Contains("MonsterEditHelper.SetOverInterfaceEditPosition: no unit given"));
}

// The scripts read the grid's size on the class table, convert on the object and hand it units.
TEST_F(MonsterEditHelperTest, ScriptsUseTheGrid) {
  const auto results = Run(R"(
    local grid = LayoutRoot:GetComponent('MonsterEditHelper')
    local unit = Unit:GetComponent('MonsterEditUnitPosition')
    grid.monsters = {unit}
    unit.trans.LocalPosition = grid:GetPosition(2, 3)
    grid.IsLod0 = true
    grid:SetOverInterfaceEditPosition(unit)
    return MonsterEditHelper.MaxColumn / MonsterEditHelper.Width, MonsterEditHelper.MaxRow,
           MonsterEditHelper.Length, #grid.monsters, unit.lod0_column, unit.lod0_row,
           unit.lod1Active, pcall(function() MonsterEditHelper.Width = 8 end)
  )");
  ASSERT_EQ(results.size(), 9u);
  EXPECT_DOUBLE_EQ(results[0].AsNumber(), 15.0 / 7.0);
  EXPECT_EQ(results[1].AsNumber(), 13.0);
  EXPECT_EQ(results[2].AsNumber(), 6.0);
  EXPECT_EQ(results[3].AsInteger(), 1);
  EXPECT_EQ(results[4].AsNumber(), 3.0);
  EXPECT_EQ(results[5].AsNumber(), 2.0);
  EXPECT_TRUE(results[6].AsBool());
  EXPECT_FALSE(results[7].AsBool());
  EXPECT_NE(results[8].AsString().find("read-only"), std::string::npos);
  EXPECT_EQ(grid_->monsters.front().Get(), unit_);
}

}  // namespace
