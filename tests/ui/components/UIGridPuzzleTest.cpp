#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/lua/ScriptFixture.h"
#include "platform/engine/core/ObjectStore.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Vector2.h"
#include "platform/ui/RectTransform.h"
#include "ui/components/UIGridPuzzle.h"

namespace orvessa_testing {
namespace {

using engine::SceneObject;
using engine::Vector2;
using engine::ui::RectTransform;

// A puzzle grid made by a script, with a cell and a piece template of its own and cells 10 × 20
// apart; `Shown(prefix)` lists the anchored places of the shown copies whose names start so,
// row by row from the bottom.
class UIGridPuzzleTest : public ScriptFixture {
 protected:
  UIGridPuzzleTest() {
    grid_ = Make("Grid");
    grid_->AddComponent<RectTransform>();
    Make("Cell", grid_)->AddComponent<RectTransform>();
    Make("Piece", grid_)->AddComponent<RectTransform>();
    Run(R"(
      puzzle = UIGridPuzzle.New(Grid)
      puzzle.cellItem, puzzle.pieceItem = Cell, Piece
      puzzle.cellSize = {x = 10, y = 20}
    )");
  }
  ~UIGridPuzzleTest() override { engine::DestroyImmediate(grid_); }
  void TearDown() override {
    Run("puzzle, Grid, Cell, Piece = nil, nil, nil, nil collectgarbage()");
    ScriptFixture::TearDown();
  }

  std::vector<Vector2> Shown(const std::string& prefix) const {
    std::vector<Vector2> places;
    engine::Transform* holder = grid_->GetTransform();
    for (int i = 0; i < holder->ChildCount(); ++i) {
      SceneObject* child = holder->GetChild(i)->GetSceneObject();
      if (child->ActiveSelf() && child->GetName().rfind(prefix + "(Clone)", 0) == 0) {
        places.push_back(child->GetComponent<RectTransform>()->GetAnchoredPosition());
      }
    }
    std::sort(places.begin(), places.end(), [](const Vector2& a, const Vector2& b) {
      return a.y != b.y ? a.y < b.y : a.x < b.x;
    });
    return places;
  }

  SceneObject* grid_ = nullptr;
};

TEST_F(UIGridPuzzleTest, BitsBecomeRowsFromTheBottomWithAPieceOnEachSetBit) {
  Run(R"(
    puzzle.colCount = 3
    puzzle:RefreshPiceState({false, true, false, true, true, false})
  )");
  // Bit i sits in column i mod 3 of row i ÷ 3, row 0 lowest.
  EXPECT_EQ(Shown("Cell"),
            (std::vector<Vector2>{{0, 0}, {10, 0}, {20, 0}, {0, 20}, {10, 20}, {20, 20}}));
  EXPECT_EQ(Shown("Piece"), (std::vector<Vector2>{{10, 0}, {0, 20}, {10, 20}}));
  EXPECT_FALSE(grid_->GetTransform()->GetChild(0)->GetSceneObject()->ActiveSelf());
  EXPECT_FALSE(grid_->GetTransform()->GetChild(1)->GetSceneObject()->ActiveSelf());
  EXPECT_EQ(Global("puzzle").AsObject().Get(), grid_->GetComponent<orvessa::UIGridPuzzle>());
}

TEST_F(UIGridPuzzleTest, ClearAndRefreshReuseThePooledCopies) {
  Run("puzzle.colCount = 2 puzzle:RefreshPiceState({true, true, true, true})");
  const int made = grid_->GetTransform()->ChildCount();
  EXPECT_EQ(made, 2 + 4 + 4);
  Run("puzzle:Clear()");
  EXPECT_TRUE(Shown("Cell").empty());
  EXPECT_TRUE(Shown("Piece").empty());
  // A smaller grid comes from the pool; a second refresh without a clear hides the old grid.
  Run("puzzle:RefreshPiceState({true, false, false}) puzzle:RefreshPiceState({false, true})");
  EXPECT_EQ(grid_->GetTransform()->ChildCount(), made);
  EXPECT_EQ(Shown("Cell"), (std::vector<Vector2>{{0, 0}, {10, 0}}));
  EXPECT_EQ(Shown("Piece"), (std::vector<Vector2>{{10, 0}}));
}

TEST_F(UIGridPuzzleTest, WithoutColumnsTheGridStaysAndAWarningSaysWhy) {
  Run("puzzle.colCount = 2 puzzle:RefreshPiceState({true, false})");
  Run("puzzle.colCount = 0 puzzle:RefreshPiceState({true, true, true})");
  EXPECT_TRUE(log_.Contains("UIGridPuzzle on Grid: 0 columns cannot lay out 3 bits"));
  EXPECT_EQ(Shown("Cell").size(), 2U);
  EXPECT_EQ(Shown("Piece"), (std::vector<Vector2>{{0, 0}}));
}

}  // namespace
}  // namespace orvessa_testing
