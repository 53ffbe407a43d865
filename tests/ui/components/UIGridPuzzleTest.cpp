#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/lua/ScriptFixture.h"
#include "platform/engine/core/ObjectStore.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Vector2.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "resources/cache/ClonePoolHelper.h"
#include "ui/components/UIGridPuzzle.h"

namespace orvessa_testing {
namespace {

using engine::SceneObject;
using engine::Vector2;
using engine::ui::RectTransform;

// A puzzle made by a script: a grid layout on "Grid", a cell template under it, a clone pool
// whose idle copies wait under the inactive "Cache", and one piece template of its own name
// for each place a piece can take; the inner piece sits at (3, -4) and is 20 wide.
class UIGridPuzzleTest : public ScriptFixture {
 protected:
  UIGridPuzzleTest() {
    grid_ = Make("Grid");
    grid_->AddComponent<RectTransform>();
    grid_->AddComponent<engine::ui::GridLayoutGroup>();
    cache_ = Make("Cache");
    cache_->SetActive(false);
    grid_->AddComponent<orvessa::ClonePoolHelper>()->cacheRoot = cache_->GetTransform();
    Make("Cell", grid_)->AddComponent<RectTransform>();
    for (const char* name : {"Corner", "LowCorner", "Side", "Inner", "TopEdge", "LowEdge"}) {
      Make(name, cache_)->AddComponent<RectTransform>();
    }
    Run(R"(
      puzzle = UIGridPuzzle.New(Grid)
      puzzle.grid = Grid:GetComponent('GridLayoutGroup')
      puzzle.cell = Cell
      puzzle.prefabTopLeft, puzzle.prefabBottomLeft, puzzle.perfabLeft = Corner, LowCorner, Side
      puzzle.prefab, puzzle.prefabTop, puzzle.prefabBottom = Inner, TopEdge, LowEdge
    )");
    puzzle_ = grid_->GetComponent<orvessa::UIGridPuzzle>();
    auto* inner = puzzle_->prefab->GetComponent<RectTransform>();
    inner->SetAnchoredPosition({3.0f, -4.0f});
    inner->SetSizeDelta({20.0f, 30.0f});
    Step();  // start: the pool is found on the object and the cell template hidden
  }
  ~UIGridPuzzleTest() override {
    engine::DestroyImmediate(grid_);
    engine::DestroyImmediate(cache_);
  }
  void TearDown() override {
    Run("puzzle = nil collectgarbage()");
    ScriptFixture::TearDown();
  }

  // The shown cells in order, each as the name of its piece ("" without one).
  std::vector<std::string> Cells() const {
    std::vector<std::string> cells;
    engine::Transform* holder = grid_->GetTransform();
    for (int i = 0; i < holder->ChildCount(); ++i) {
      engine::Transform* cell = holder->GetChild(i);
      if (!cell->GetSceneObject()->ActiveSelf()) continue;
      cells.push_back(cell->ChildCount() > 0 ? cell->GetChild(0)->GetSceneObject()->GetName() : "");
    }
    return cells;
  }
  // A bit set of `count` bits with only `set` on, in the script's form.
  void Refresh(int count, const std::vector<int>& set) {
    std::string table = "{";
    for (int i = 0; i < count; ++i) {
      bool on = false;
      for (int s : set) on = on || s == i;
      table += on ? "true," : "false,";
    }
    Run("puzzle:RefreshPiceState(" + table + "})");
  }
  RectTransform* PieceRect(int cellIndex) const {
    int seen = -1;
    engine::Transform* holder = grid_->GetTransform();
    for (int i = 0; i < holder->ChildCount(); ++i) {
      engine::Transform* cell = holder->GetChild(i);
      if (cell->GetSceneObject()->ActiveSelf() && ++seen == cellIndex) {
        return cell->GetChild(0)->GetSceneObject()->GetComponent<RectTransform>();
      }
    }
    return nullptr;
  }

  SceneObject* grid_ = nullptr;
  SceneObject* cache_ = nullptr;
  orvessa::UIGridPuzzle* puzzle_ = nullptr;
};

// With three a side each cell lies in its own kind of place. Each case sets one bit and finds
// the one piece on the cell reading it, from the right template, mirrored on the right side
// and then moved right by the inner piece's width.
TEST_F(UIGridPuzzleTest, EachBitShowsThePieceOfItsCellsPlace) {
  struct Case {
    int bit;
    int cell;
    const char* piece;
    bool mirrored;
  };
  const Case cases[] = {
      {6, 0, "Corner", false},    {7, 1, "TopEdge", false}, {8, 2, "Corner", true},
      {3, 3, "Side", false},      {4, 4, "Inner", false},   {5, 5, "Side", true},
      {0, 6, "LowCorner", false}, {1, 7, "LowEdge", false}, {2, 8, "LowCorner", true},
  };
  Run("puzzle.colCount = 3");
  for (const Case& c : cases) {
    Refresh(9, {c.bit});
    std::vector<std::string> expected(9, "");
    expected[static_cast<size_t>(c.cell)] = c.piece;
    EXPECT_EQ(Cells(), expected) << "bit " << c.bit;
    RectTransform* rect = PieceRect(c.cell);
    ASSERT_NE(rect, nullptr);
    EXPECT_FLOAT_EQ(rect->GetTransform()->LocalScale().x, c.mirrored ? -1.0f : 1.0f);
    EXPECT_EQ(rect->GetAnchoredPosition(), Vector2(c.mirrored ? 23.0f : 3.0f, -4.0f));
  }
}

// All nine bits set: a piece on every cell. The copies come back from the pool on the next
// refresh instead of being made again.
TEST_F(UIGridPuzzleTest, AFullGridAndItsRefreshReuseTheSameCopies) {
  Run("puzzle.colCount = 3");
  Refresh(9, {0, 1, 2, 3, 4, 5, 6, 7, 8});
  const std::vector<std::string> full = {"Corner", "TopEdge",   "Corner",  "Side",     "Inner",
                                         "Side",   "LowCorner", "LowEdge", "LowCorner"};
  EXPECT_EQ(Cells(), full);
  const int made = grid_->GetTransform()->ChildCount() + cache_->GetTransform()->ChildCount();
  Refresh(9, {0, 1, 2, 3, 4, 5, 6, 7, 8});
  EXPECT_EQ(Cells(), full);
  EXPECT_EQ(grid_->GetTransform()->ChildCount() + cache_->GetTransform()->ChildCount(), made);
  Run("puzzle:Clear()");
  EXPECT_TRUE(Cells().empty());
  // An empty bit set only clears.
  Refresh(9, {4});
  Run("puzzle:RefreshPiceState({})");
  EXPECT_TRUE(Cells().empty());
}

// A fog's 30 bits give five a side: rows read from the top bits 20-24, 15-19, ... 0-4; bits
// 25-29 are never read. A set shorter than the grid shows pieces where its bits run out.
TEST_F(UIGridPuzzleTest, RowsReadTheBitsFromTheBottomRowUp) {
  for (int i = 0; i < 25; ++i) {
    EXPECT_EQ(puzzle_->ConvertGridIdex(i, 5), (i % 5) + 5 * (4 - i / 5)) << "cell " << i;
  }
  EXPECT_EQ(Run("return puzzle:ConvertGridIdex(5, 5)")[0].AsInteger(), 15);
  Run("puzzle.colCount = 5");
  Refresh(30, {25, 26, 27, 28, 29});
  EXPECT_EQ(Cells(), std::vector<std::string>(25, ""));
  Refresh(30, {20});
  EXPECT_EQ(Cells()[0], "Corner");
  Run("puzzle.colCount = 3");
  Refresh(4, {});
  EXPECT_EQ(Cells(), (std::vector<std::string>{"Corner", "TopEdge", "Corner", "", "Inner", "Side",
                                               "", "", ""}));
}

// The grid is scaled to the view size: the defaults with five a side give (1.46, 1.2, 1); the
// layout gets the cell size and a fixed column count.
TEST_F(UIGridPuzzleTest, TheGridIsScaledToTheViewSize) {
  Refresh(25, {});
  const engine::Vector3 scale = grid_->GetTransform()->LocalScale();
  EXPECT_NEAR(scale.x, 1.46f, 1e-5f);
  EXPECT_NEAR(scale.y, 1.2f, 1e-5f);
  EXPECT_FLOAT_EQ(scale.z, 1.0f);
  auto* layout = grid_->GetComponent<engine::ui::GridLayoutGroup>();
  EXPECT_EQ(layout->GetConstraint(), engine::ui::GridLayoutGroup::Constraint::FixedColumnCount);
  EXPECT_EQ(layout->GetConstraintCount(), 5);
  EXPECT_EQ(layout->GetCellSize(), Vector2(38.0f, 46.0f));
}

// The random fill seeds the engine's generator from the UTC clock: the same moment gives the
// same grid.
TEST_F(UIGridPuzzleTest, TheRandomFillFollowsTheClock) {
  Run("puzzle.colCount = 4 puzzle:Refresh()");
  const std::vector<std::string> first = Cells();
  EXPECT_EQ(first.size(), 16U);
  Run("puzzle:Refresh()");
  EXPECT_EQ(Cells(), first);
}

// Without cells a row nothing can be laid out: a warning, and the grid stays cleared.
TEST_F(UIGridPuzzleTest, NoColumnsIsRefused) {
  Run("puzzle.colCount = 3");
  Refresh(9, {4});
  Run("puzzle.colCount = 0");
  Refresh(9, {4});
  EXPECT_TRUE(Cells().empty());
  EXPECT_TRUE(log_.Contains("UIGridPuzzle on Grid: 0 columns cannot lay out 9 bits"));
}

}  // namespace
}  // namespace orvessa_testing
