#include "overlays/BorderLinesMgr.h"

#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "core/lua/ScriptFixture.h"

namespace {

// The snapping as the building mover's scripts reach it: two results from the class table.
class BorderLinesMgrTest : public orvessa_testing::ScriptFixture {};

TEST_F(BorderLinesMgrTest, SnapsBothCoordinatesToTheBorderGridAndCentresOddRanges) {
  const struct {
    int32_t x, y, range;
    int64_t wantX, wantY;
  } cases[] = {
      {7500, 4200, 3, 7500, 4500},  // 6000 + half a cell, 3000 + half a cell
      {7500, 4200, 2, 6000, 3000},
      {2999, 3000, 0, 0, 3000},
      {0, 0, 1, 1500, 1500},
      {-4500, -100, 2, -3000, 0},     // truncation toward zero, not floor
      {-4500, -100, -1, -3000, 0},    // a negative odd range adds nothing
      {-4500, -100, 5, -1500, 1500},  // the half unit is added after the truncation
      {2147483647, -2147483647 - 1, 1, 2147482500, -2147479500},  // the ends of the range
  };
  for (const auto& c : cases) {
    const auto values = Run("return BorderLinesMgr.GetFixGridPos(" + std::to_string(c.x) + ", " +
                            std::to_string(c.y) + ", " + std::to_string(c.range) + ")");
    ASSERT_EQ(values.size(), 2u);
    EXPECT_EQ(values[0].AsInteger(), c.wantX) << c.x << "," << c.y << " range " << c.range;
    EXPECT_EQ(values[1].AsInteger(), c.wantY) << c.x << "," << c.y << " range " << c.range;
  }
  EXPECT_EQ(Run("return BorderLinesMgr.GridCoordUnit")[0].AsInteger(), 3000);
}

}  // namespace
