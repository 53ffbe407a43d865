#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <tuple>
#include <unordered_set>
#include <vector>

#include <gtest/gtest.h>

#include "FogPickFixture.h"
#include "support/TempDir.h"

namespace fog_testing {
namespace {

using engine::Vector2Int;
using orvessa::FogMgr;
using orvessa::FogPickAccess;

// The nearest fogged cells by the networkx script beside this test: "none", or the ring (steps
// on the grid), the squared distance and every cell that wins.
struct Nearest {
  bool any = false;
  int64_t ring = 0;
  int64_t squared = 0;
  std::vector<Vector2Int> cells;
};

// Searches on a grid of 80 × 80 cells (2 cells a ground tile), small enough for the script to
// answer at once.
class FogMgrSearch : public FogPickFixture {
 protected:
  FogMgrSearch() {
    orvessa::World::TileCellCount = 2;
    FogMgr::OnMapSizeChanged();
  }

  Nearest AskScript(const Vector2Int& start, const std::vector<Vector2Int>& fogged,
                    const std::unordered_set<Vector2Int>& expected) {
    const auto list = [](auto&& cells) {
      std::string text;
      for (const Vector2Int& c : cells) {
        text +=
            (text.empty() ? "[" : ", [") + std::to_string(c.x) + ", " + std::to_string(c.y) + "]";
      }
      return "[" + text + "]";
    };
    const std::string path = (dir_.Path() / "question.json").string();
    std::ofstream(path) << "{\"size\": " << FogMgr::CellCount() << ", \"start\": [" << start.x
                        << ", " << start.y << "], \"fogged\": " << list(fogged)
                        << ", \"expected\": " << list(expected) << "}";
    FILE* pipe = popen((std::string(ORVESSA_NEAREST_FOG) + " " + path).c_str(), "r");
    Nearest answer;
    if (!pipe) return answer;
    char line[4096] = {};
    const bool read = fgets(line, sizeof line, pipe) != nullptr;
    pclose(pipe);
    if (!read || std::string(line).rfind("none", 0) == 0) return answer;
    std::istringstream words(line);
    words >> answer.ring >> answer.squared;
    std::string cell;
    while (words >> cell) {
      const size_t comma = cell.find(',');
      answer.cells.emplace_back(std::stoi(cell.substr(0, comma)),
                                std::stoi(cell.substr(comma + 1)));
    }
    answer.any = true;
    return answer;
  }

  testing_support::TempDir dir_;
};

// On random grids the flood finds a fogged cell of the nearest ring outside the expected cells,
// one of those nearest in a straight line, as networkx's breadth-first rings say.
TEST_F(FogMgrSearch, TheFloodFindsTheNearestRingsNearestFoggedCell) {
  StartFog();
  std::mt19937 random(49);
  const int32_t side = FogMgr::CellCount();
  std::uniform_int_distribution<int32_t> any(0, side - 1);
  for (int round = 0; round < 12; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    orvessa::FogMgrAccess::Bits(*fog_).SetAll(true);
    std::vector<Vector2Int> fogged;
    const int count = round == 0 ? 0 : 1 + round * 3;
    fogged.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) fogged.emplace_back(any(random), any(random));
    std::unordered_set<Vector2Int> expected;
    for (const Vector2Int& c : fogged) {
      orvessa::FogMgrAccess::Bits(*fog_).Set(FogMgr::ToFogIndex(c.x, c.y), false);
      if (random() % 3 == 0) expected.insert(c);
    }
    // Cells cleared for a while are open to the search.
    if (!fogged.empty()) {
      orvessa::FogMgrAccess::SetTempCount(*fog_, FogMgr::ToFogIndex(fogged[0].x, fogged[0].y), 1);
    }
    const Vector2Int start(any(random), any(random));

    std::vector<Vector2Int> searchable;
    for (const Vector2Int& c : fogged) {
      if (fog_->IsInFog(FogMgr::ToFogIndex(c.x, c.y), true)) searchable.push_back(c);
    }
    const Nearest want = AskScript(start, searchable, expected);
    const auto [found, x, y] = fog_->FindFogNeaset(start.x, start.y, expected);
    ASSERT_EQ(found, want.any);
    orvessa::FogMgrAccess::ClearTempCounts(*fog_);
    if (!found) continue;
    const int64_t dx = x - start.x;
    const int64_t dy = y - start.y;
    EXPECT_EQ(std::abs(dx) + std::abs(dy), want.ring);
    EXPECT_EQ(dx * dx + dy * dy, want.squared);
    EXPECT_NE(std::find(want.cells.begin(), want.cells.end(), Vector2Int(x, y)), want.cells.end());
  }
}

// Within the nearest ring a tie goes to the cell visited first (the layer is walked from the
// cell pushed last); the start cell counts; with every fogged cell expected nothing is found.
TEST_F(FogMgrSearch, TiesGoToTheFirstVisitedAndExpectedCellsAreSkipped) {
  StartFog();
  orvessa::FogMgrAccess::Bits(*fog_).SetAll(true);
  orvessa::FogMgrAccess::Bits(*fog_).Set(FogMgr::ToFogIndex(8, 10), false);
  orvessa::FogMgrAccess::Bits(*fog_).Set(FogMgr::ToFogIndex(12, 10), false);
  EXPECT_EQ(fog_->FindFogNeaset(10, 10, {}), std::make_tuple(true, 12, 10));
  EXPECT_EQ(fog_->FindFogNeaset(8, 10, {}), std::make_tuple(true, 8, 10));
  EXPECT_EQ(fog_->FindFogNeaset(10, 10, {{12, 10}}), std::make_tuple(true, 8, 10));
  EXPECT_EQ(fog_->FindFogNeaset(10, 10, {{12, 10}, {8, 10}}), std::make_tuple(false, 0, 0));

  // Scripts pass the expected cells as a list of {x, y} and get three results.
  const auto result = Run("return FogMgr.Instance:FindFogNeaset(10, 10, {{12, 10}, {8, 10}})");
  ASSERT_EQ(result.size(), 3U);
  EXPECT_FALSE(result[0].AsBool());
}

// Without readiness the search answers (0, 0); the last search's (0, 0) makes the group click
// report that no fog was found, and a found cell is picked like a group by coordinates.
TEST_F(FogMgrSearch, TheLastFoundCellIsPickedOrReportedMissing) {
  EXPECT_EQ(FogMgr::FindUnlockFogGroup({}), Vector2Int(0, 0));
  StartFog();
  Run("FogMgr.ClickLastFogGroup()");
  EXPECT_EQ(Events(), "EVT.Fog.NotFoundFog");

  Open(14, 12);
  const int32_t sizeX = FogMgr::FogCellSizeXByMeter();
  const int32_t sizeY = FogMgr::FogCellSizeYByMeter();
  FogPickAccess::LastFindFogCoord(*fog_) = {12 * sizeX + sizeX / 2, 12 * sizeY + sizeY / 2};
  Run("FogMgr.ClickLastFogGroup()");
  EXPECT_EQ(Events(), "EVT.Fog.Clicked (" + std::to_string(10 * sizeX) + "," +
                          std::to_string(10 * sizeY) + ") (" +
                          std::to_string(12 * sizeX + sizeX / 2) + "," +
                          std::to_string(12 * sizeY + sizeY / 2) + ") 5");
  EXPECT_EQ(orvessa::FogMgrAccess::PickedGroup(*fog_).size(), 25U);
}

}  // namespace
}  // namespace fog_testing
