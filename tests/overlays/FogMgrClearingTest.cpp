#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "FogPickFixture.h"

namespace fog_testing {
namespace {

using engine::Vector2Int;
using orvessa::FogMgr;
using orvessa::FogMgrAccess;

class FogMgrClearing : public FogPickFixture {
 protected:
  static int32_t Idx(int32_t x, int32_t y) { return FogMgr::ToFogIndex(x, y); }
  // The cells with a temporary count, row by row, as "x,y:count".
  std::vector<std::string> Counts() {
    std::vector<std::pair<int32_t, int32_t>> entries(FogMgrAccess::TempCounts(*fog_).begin(),
                                                     FogMgrAccess::TempCounts(*fog_).end());
    std::sort(entries.begin(), entries.end());
    std::vector<std::string> text;
    for (const auto& entry : entries) {
      const Vector2Int cell = FogMgr::FromFogIndex(entry.first);
      text.push_back(std::to_string(cell.x) + "," + std::to_string(cell.y) + ":" +
                     std::to_string(entry.second));
    }
    return text;
  }
  std::vector<Vector2Int> Dirtied() {
    std::vector<Vector2Int> cells;
    for (const int32_t idx : FogMgrAccess::Dirtied(*fog_))
      cells.push_back(FogMgr::FromFogIndex(idx));
    std::sort(cells.begin(), cells.end(), [](const Vector2Int& a, const Vector2Int& b) {
      return a.x != b.x ? a.x < b.x : a.y < b.y;
    });
    return cells;
  }
  // The map coordinates of a cell's lower corner, plus a little.
  static std::string CoordOf(int32_t x, int32_t y) {
    return std::to_string(x * FogMgr::FogCellSizeXByMeter() + 10) + ", " +
           std::to_string(y * FogMgr::FogCellSizeYByMeter() + 10);
  }
  // A manager that woke but has not started: the fog is not ready.
  FogMgr& SleepingFog() {
    fog_ = MakeFog();
    FogAll();
    return *fog_;
  }
};

// A unit of depth 1 moving one cell east over fogged land redraws only the column it leaves
// and the column it enters; two units on one cell keep it clear until both are gone.
TEST_F(FogMgrClearing, MovingUnitsRedrawOnlyTheCellsThatFlip) {
  StartFog();
  Run("FogMgr.MoveableAdd(1, " + std::to_string(Idx(10, 10)) + ", 1)");
  EXPECT_EQ(Counts().size(), 9U);
  EXPECT_EQ(Dirtied().size(), 9U);
  FogMgrAccess::Dirtied(*fog_).clear();

  Run("FogMgr.MoveableUpdate(1, " + std::to_string(Idx(11, 10)) + ", 1, " +
      std::to_string(Idx(10, 10)) + ")");
  EXPECT_EQ(Dirtied(),
            (std::vector<Vector2Int>{{9, 9}, {9, 10}, {9, 11}, {12, 9}, {12, 10}, {12, 11}}));
  EXPECT_EQ(Counts(), (std::vector<std::string>{"10,9:1", "11,9:1", "12,9:1", "10,10:1", "11,10:1",
                                                "12,10:1", "10,11:1", "11,11:1", "12,11:1"}));
  EXPECT_FALSE(fog_->IsInFog(Idx(12, 11), true));
  EXPECT_TRUE(fog_->IsInFog(Idx(9, 10), true));

  // A second unit on (11, 10); the first leaves it, the cell stays clear until the second does.
  FogMgrAccess::Dirtied(*fog_).clear();
  Run("FogMgr.MoveableAdd(2, " + std::to_string(Idx(11, 10)) + ", 0)");
  Run("FogMgr.MoveableRemove(1, " + std::to_string(Idx(11, 10)) + ", 1)");
  EXPECT_EQ(Counts(), (std::vector<std::string>{"11,10:1"}));
  EXPECT_FALSE(fog_->IsInFog(Idx(11, 10), true));
  EXPECT_EQ(Dirtied().size(), 8U);
  Run("FogMgr.MoveableRemove(2, " + std::to_string(Idx(11, 10)) + ", 0)");
  EXPECT_TRUE(Counts().empty());
  EXPECT_TRUE(fog_->IsInFog(Idx(11, 10), true));
  EXPECT_EQ(Dirtied().size(), 9U);
}

// A square at the grid's corner is clipped; an update without an old position only adds; a
// move over open land redraws nothing.
TEST_F(FogMgrClearing, SquaresAreClippedAndOpenLandIsNotRedrawn) {
  StartFog();
  Run("FogMgr.MoveableUpdate(5, 0, 2, 0)");
  EXPECT_EQ(Counts().size(), 9U);
  EXPECT_EQ(Dirtied().size(), 9U);
  const int32_t last = FogMgr::CellCount() - 1;
  EXPECT_TRUE(fog_->IsInFog(Idx(last, 0), true));
  EXPECT_TRUE(fog_->IsInFog(Idx(0, last), true));

  FogMgrAccess::Dirtied(*fog_).clear();
  for (int32_t x = 28; x <= 33; ++x) {
    for (int32_t y = 28; y <= 32; ++y) Open(x, y);
  }
  Run("FogMgr.MoveableAdd(6, " + std::to_string(Idx(30, 30)) + ", 1)");
  Run("FogMgr.MoveableUpdate(6, " + std::to_string(Idx(31, 30)) + ", 1, " +
      std::to_string(Idx(30, 30)) + ")");
  EXPECT_TRUE(Dirtied().empty());
}

// Add, update and remove all act on a manager that is not ready yet, so a unit that comes and
// goes before the fog starts leaves no count behind.
TEST_F(FogMgrClearing, UnitsBeforeReadinessKeepTheirCountsPaired) {
  SleepingFog();
  ASSERT_FALSE(FogMgr::IsReady());
  Run("FogMgr.MoveableAdd(7, " + std::to_string(Idx(50, 50)) + ", 1)");
  EXPECT_EQ(Counts().size(), 9U);
  Run("FogMgr.MoveableUpdate(7, " + std::to_string(Idx(51, 50)) + ", 1, " +
      std::to_string(Idx(50, 50)) + ")");
  EXPECT_EQ(Counts().size(), 9U);
  Run("FogMgr.MoveableRemove(7, " + std::to_string(Idx(51, 50)) + ", 1)");
  EXPECT_TRUE(Counts().empty());
  EXPECT_TRUE(fog_->IsInFog(Idx(51, 50), true));
}

// A member city clears the 5 × 5 cells around its cell (fewer at the edge) and releases them
// again; its cells join the pending list, and the batch notifies once without dirtying cells.
TEST_F(FogMgrClearing, AMemberCityClearsItsSquareAndReleasesIt) {
  StartFog();
  int changes = 0;
  fog_->OnStateChanged().AddListener([&changes] { ++changes; });
  Run("FogMgr.UpdateMemeberCityBatch({{'a', " + CoordOf(20, 30) + ", 0, 0}, {'b', 0, 0, 0, 0}, " +
      "{'c', " + CoordOf(1, 0) + ", 0, 0}})");
  EXPECT_EQ(changes, 1);
  std::vector<std::string> counts = Counts();
  EXPECT_EQ(counts.size(), 25U + 12U);
  EXPECT_NE(std::find(counts.begin(), counts.end(), "22,32:1"), counts.end());
  EXPECT_NE(std::find(counts.begin(), counts.end(), "0,0:1"), counts.end());
  EXPECT_TRUE(FogMgrAccess::Dirtied(*fog_).empty());
  const auto& pending = FogMgrAccess::PendingCells();
  ASSERT_TRUE(pending.has_value());
  EXPECT_NE(std::find(pending->begin(), pending->end(), Idx(18, 28)), pending->end());
  EXPECT_FALSE(
      FogMgr::IsInFog(20 * FogMgr::FogCellSizeXByMeter(), 30 * FogMgr::FogCellSizeYByMeter()));

  Run("FogMgr.UpdateMemeberCityBatch({{'a', 0, 0, " + CoordOf(20, 30) + "}, {'c', 0, 0, " +
      CoordOf(1, 0) + "}})");
  EXPECT_EQ(changes, 2);
  EXPECT_TRUE(Counts().empty());
  EXPECT_EQ(log_.CountContaining("-- Delete faild"), 0);
  // The pending list keeps the cells of a ready fog.
  EXPECT_NE(std::find(pending->begin(), pending->end(), Idx(18, 28)), pending->end());
}

// Releasing a member city that holds no count warns per cell and still leaves a count of 1.
// While the fog is not ready (as a batch finds it) such cells join the pending list, and
// released counted cells leave it; once ready the list keeps what it has.
TEST_F(FogMgrClearing, AReleaseWithoutACountWarnsAndCountsOne) {
  const auto pending = [](int32_t x, int32_t y) {
    const auto& list = FogMgrAccess::PendingCells();
    return list.has_value() && std::find(list->begin(), list->end(), Idx(x, y)) != list->end();
  };
  SleepingFog();
  ASSERT_FALSE(FogMgr::IsReady());
  Run("FogMgr.UpdateMemeberCityBatch({{'a', 0, 0, " + CoordOf(40, 40) + "}})");
  EXPECT_EQ(log_.CountContaining("-- Delete faild, not found."), 25);
  EXPECT_TRUE(log_.Contains("-- Delete faild, not found.38,38\n"));
  const std::vector<std::string> counts = Counts();
  ASSERT_EQ(counts.size(), 25U);
  EXPECT_EQ(counts.front(), "38,38:1");
  EXPECT_TRUE(pending(42, 42));
  EXPECT_TRUE(pending(38, 38));

  // A fresh fog: a city that comes and goes in one batch before readiness leaves no cell behind.
  engine::DestroyImmediate(fog_->GetSceneObject());
  ResetAll();
  SleepingFog();
  Run("FogMgr.UpdateMemeberCityBatch({{'a', " + CoordOf(60, 60) + ", 0, 0}, {'a', 0, 0, " +
      CoordOf(60, 60) + "}})");
  EXPECT_TRUE(Counts().empty());
  EXPECT_FALSE(pending(60, 60));
  EXPECT_FALSE(pending(58, 62));
  // Now ready (the pending list exists): a release without a count no longer joins it.
  ASSERT_TRUE(FogMgr::IsReady());
  Run("FogMgr.UpdateMemeberCityBatch({{'a', 0, 0, " + CoordOf(60, 60) + "}})");
  EXPECT_EQ(Counts().size(), 25U);
  EXPECT_FALSE(pending(60, 60));
}

}  // namespace
}  // namespace fog_testing
