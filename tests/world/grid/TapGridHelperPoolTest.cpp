#include <gtest/gtest.h>

#include <vector>

#include "platform/engine/core/Transform.h"
#include "world/grid/TapGridHelperFixture.h"

namespace {

using engine::LineRenderer;
using engine::SceneObject;
using orvessa_testing::TapGridHelperFixture;

class TapGridHelperPoolTest : public TapGridHelperFixture {
 protected:
  // Every shown line of the grid is one of its own children.
  static void ExpectShownLinesUnder(const SceneObject& grid) {
    for (LineRenderer* line : ShownLines(grid)) {
      EXPECT_EQ(line->GetTransform()->GetParent(), grid.GetTransform());
    }
  }
};

// Grids share one pool of lines. A line one grid gave back and another takes moves under the
// taker, so it stays when the giver goes: the taker keeps every line it shows.
TEST_F(TapGridHelperPoolTest, ALineTakenFromAnotherGridMovesUnderTheTaker) {
  SceneObject* giver = MakeGrid("giver", R"("_width": 2, "_height": 2)");
  SceneObject* taker = MakeGrid("taker", R"("_width": 2, "_height": 2)");
  ASSERT_EQ(ShownLines(*giver).size(), 6u);
  ASSERT_EQ(ShownLines(*taker).size(), 6u);

  Run("giver:ChangeSize(1, 1)");  // 6 back, 4 out: 2 of the giver's lines wait in the pool
  Run("taker:ChangeSize(3, 2)");  // 6 back, 7 out: its own 6 and one of the giver's
  ASSERT_EQ(ShownLines(*giver).size(), 4u);
  ASSERT_EQ(ShownLines(*taker).size(), 7u);
  ExpectShownLinesUnder(*taker);
  EXPECT_EQ(LineObjects(*taker), 8u) << "7 shown and its template: nothing new was copied";

  engine::Destroy(giver);
  Step();
  EXPECT_EQ(ShownLines(*taker).size(), 7u) << "the taker keeps every line it shows";
  Run("taker:ChangeSize(3, 3)");
  EXPECT_EQ(ShownLines(*taker).size(), 8u);
  ExpectShownLinesUnder(*taker);
}

// A grid that goes clears the shared pool for every grid: lines another grid had put away stay
// below it, inactive, and that grid copies new lines at its next size.
TEST_F(TapGridHelperPoolTest, AGridThatGoesClearsThePoolForEveryGrid) {
  SceneObject* keeper = MakeGrid("keeper", R"("_width": 3, "_height": 3)");
  SceneObject* leaver = MakeGrid("leaver", R"("_width": 1, "_height": 1)");
  Run("keeper:ChangeSize(1, 1)");  // 8 back, 4 out: 4 put away
  ASSERT_EQ(LineObjects(*keeper), 9u);

  engine::Destroy(leaver);
  Step();
  Run("keeper:ChangeSize(3, 3)");  // 4 back, 8 out: the 4 put away before were forgotten
  EXPECT_EQ(ShownLines(*keeper).size(), 8u);
  EXPECT_EQ(LineObjects(*keeper), 13u) << "8 shown, 4 forgotten and the template";
}

}  // namespace
