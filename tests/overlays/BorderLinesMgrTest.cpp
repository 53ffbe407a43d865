#include "overlays/BorderLinesMgr.h"

#include <gtest/gtest.h>

namespace {

using orvessa::BorderLinesMgr;

// Snapping truncates toward zero to whole border cells; an odd positive range adds half a cell.
TEST(BorderLinesMgrTest, GridPositionsSnapToCellsAndCentreOnOddRanges) {
  struct Case {
    int32_t x, y, range;
    int32_t wantX, wantY;
  };
  const Case cases[] = {
      {7500, 4200, 3, 7500, 4500},
      {7500, 4200, 2, 6000, 3000},
      {2999, 3000, 0, 0, 3000},
      {-4500, -100, 2, -3000, 0},
      {-4500, 100, 1, -1500, 1500},
      // A negative odd range is not odd and positive.
      {6000, 6000, -1, 6000, 6000},
  };
  for (const Case& c : cases) {
    const auto [x, y] = BorderLinesMgr::GetFixGridPos(c.x, c.y, c.range);
    EXPECT_EQ(x, c.wantX) << c.x << ", " << c.y << " range " << c.range;
    EXPECT_EQ(y, c.wantY) << c.x << ", " << c.y << " range " << c.range;
  }
}

}  // namespace
