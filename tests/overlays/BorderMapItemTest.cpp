#include "overlays/BorderMapItem.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <limits>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "overlays/BorderLinesMgr.h"
#include "platform/navigation/ObjectPool.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace orvessa {

// The wall follower from a start of the test's choosing, which the tracing itself never makes.
struct BorderMapItemAccess {
  static void Walk(BorderMapItem& map, int32_t i, int32_t j, int search,
                   std::vector<engine::Vector2Int>& line) {
    map.Walk({i, j}, search, line, false);
  }
};

}  // namespace orvessa

namespace {

using engine::Vector2Int;
using orvessa::BorderItem;
using orvessa::BorderLinesMgr;
using orvessa::BorderMapItem;
using Outline = std::vector<Vector2Int>;
using Cells = std::vector<Vector2Int>;

// One border cell a side, in world units.
constexpr int32_t kCellSide = BorderLinesMgr::GridSizeX;

std::string Text(const Outline& line) {
  std::string text;
  for (const Vector2Int& p : line) {
    text += (text.empty() ? "(" : " (") + std::to_string(p.x) + "," + std::to_string(p.y) + ")";
  }
  return text;
}

std::vector<std::string> Texts(const std::vector<Outline>& lines) {
  std::vector<std::string> texts;
  texts.reserve(lines.size());
  for (const Outline& line : lines) texts.push_back(Text(line));
  return texts;
}

std::string Json(const Outline& points) {
  std::string text;
  for (const Vector2Int& p : points) {
    text += (text.empty() ? "[" : ", [") + std::to_string(p.x) + ", " + std::to_string(p.y) + "]";
  }
  return "[" + text + "]";
}

class BorderMapItemTest : public testing::Test {
 protected:
  ~BorderMapItemTest() override { BorderLinesMgr::ResetCheckDistance(); }

  // The bit map of the cells as the border manager samples them: cells of 18 world units over
  // their bounds, at the line step 9.
  static std::unique_ptr<BorderMapItem> Sampled(const Cells& cells) {
    int32_t minX = std::numeric_limits<int32_t>::max();
    int32_t minY = minX;
    int32_t maxX = std::numeric_limits<int32_t>::min();
    int32_t maxY = maxX;
    for (const Vector2Int& c : cells) {
      minX = std::min(minX, c.x * kCellSide);
      minY = std::min(minY, c.y * kCellSide);
      maxX = std::max(maxX, c.x * kCellSide + kCellSide);
      maxY = std::max(maxY, c.y * kCellSide + kCellSide);
    }
    auto map = std::make_unique<BorderMapItem>();
    EXPECT_TRUE(map->Init(maxX - minX, maxY - minY, minX, minY));
    for (const Vector2Int& c : cells) {
      map->AddPickedItem({0, c.x * kCellSide, c.y * kCellSide, c.x * kCellSide + kCellSide,
                          c.y * kCellSide + kCellSide});
    }
    return map;
  }

  // The outer outline first, then the inner ones.
  static std::vector<Outline> Traced(const Cells& cells) {
    std::unique_ptr<BorderMapItem> map = Sampled(cells);
    map->CalculateBorderLine();
    std::vector<Outline> lines{map->GetOutterBorderLine()};
    for (const Outline& inner : map->GetInnerTerritoryLines()) lines.push_back(inner);
    return lines;
  }

  static std::vector<Outline> Blocks(const Cells& cells) {
    BorderLinesMgr::checkDis = 1;
    int32_t minX = std::numeric_limits<int32_t>::max();
    int32_t minY = minX;
    int32_t maxX = std::numeric_limits<int32_t>::min();
    int32_t maxY = maxX;
    for (const Vector2Int& c : cells) {
      minX = std::min(minX, c.x);
      minY = std::min(minY, c.y);
      maxX = std::max(maxX, c.x);
      maxY = std::max(maxY, c.y);
    }
    BorderMapItem map;
    EXPECT_TRUE(map.Init(maxX - minX, maxY - minY, minX, minY));
    for (const Vector2Int& c : cells) map.AddPickedItem({0, c.x, c.y, c.x, c.y});
    map.CalculateQuadBlock();
    BorderLinesMgr::ResetCheckDistance();
    return map.GetQuadBlocks();
  }

  // What the shapely script says of each traced cell set, one line each.
  std::vector<std::string> AskShapely(const std::vector<Cells>& territories) {
    const std::string path = (dir_.Path() / "outlines.json").string();
    {
      std::ofstream question(path);
      question << "[";
      for (size_t t = 0; t < territories.size(); ++t) {
        question << (t ? ", " : "") << R"({"size": 18, "cells": )" << Json(territories[t])
                 << R"(, "outlines": [)";
        const std::vector<Outline> lines = Traced(territories[t]);
        for (size_t i = 0; i < lines.size(); ++i) question << (i ? ", " : "") << Json(lines[i]);
        question << "]}";
      }
      question << "]";
    }
    std::vector<std::string> answers;
    FILE* pipe = popen((std::string(ORVESSA_BORDER_UNION) + " " + path).c_str(), "r");
    if (!pipe) return answers;
    char line[512] = {};
    while (fgets(line, sizeof line, pipe) != nullptr) {
      std::string answer(line);
      if (!answer.empty() && answer.back() == '\n') answer.pop_back();
      answers.push_back(answer);
    }
    pclose(pipe);
    return answers;
  }

  testing_support::TempDir dir_;
};

// Corners only, closed at the middle of the last edge: the outer outline clockwise from the
// first sampled point, holes counter-clockwise, separate parts clockwise from their top-left
// corner (also when they reach the top of the area).
TEST_F(BorderMapItemTest, TracesTheOutlinesOfCellSets) {
  const Cells ring{{0, 0}, {1, 0}, {2, 0}, {0, 1}, {2, 1}, {0, 2}, {1, 2}, {2, 2}};
  const struct {
    const char* name;
    Cells cells;
    std::vector<std::string> lines;
  } cases[] = {
      {"one cell", {{0, 0}}, {"(9,0) (0,0) (0,18) (18,18) (18,0) (9,0)"}},
      {"cell (3, 4)", {{3, 4}}, {"(63,72) (54,72) (54,90) (72,90) (72,72) (63,72)"}},
      {"ring",
       ring,
       {"(27,0) (0,0) (0,54) (54,54) (54,0) (27,0)",
        "(18,27) (18,18) (36,18) (36,36) (18,36) (18,27)"}},
      {"L",
       {{0, 0}, {1, 0}, {0, 1}},
       {"(18,0) (0,0) (0,36) (18,36) (18,18) (36,18) (36,0) (18,0)"}},
      {"a column and a cell beside it",
       {{0, 0}, {0, 1}, {0, 2}, {2, 0}},
       {"(9,0) (0,0) (0,54) (18,54) (18,0) (9,0)", "(36,9) (36,18) (54,18) (54,0) (36,0) (36,9)"}},
      {"two cells side by side",
       {{0, 0}, {2, 0}},
       {"(9,0) (0,0) (0,18) (18,18) (18,0) (9,0)", "(36,9) (36,18) (54,18) (54,0) (36,0) (36,9)"}},
      {"a cell high on the left",
       {{0, 2}, {2, 0}},
       {"(45,0) (36,0) (36,18) (54,18) (54,0) (45,0)",
        "(0,45) (0,54) (18,54) (18,36) (0,36) (0,45)"}},
      {"negative cells", {{-1, -1}}, {"(-9,-18) (-18,-18) (-18,0) (0,0) (0,-18) (-9,-18)"}},
  };
  for (const auto& c : cases) EXPECT_EQ(Texts(Traced(c.cells)), c.lines) << c.name;
}

TEST_F(BorderMapItemTest, AnAreaWithNothingSampledGivesItsOriginAlone) {
  BorderMapItem map;
  ASSERT_TRUE(map.Init(36, 18, 5, -7));
  map.CalculateBorderLine();
  EXPECT_EQ(Text(map.GetOutterBorderLine()), "(5,-7)");
  EXPECT_TRUE(map.GetInnerTerritoryLines().empty());
  // A point with no sampled neighbour is an outline of that point alone, left open.
  map.SetAsPickedPoint(18, 9);
  map.OnEnterPool();
  map.CalculateOutterBorderLine();
  EXPECT_EQ(Text(map.GetOutterBorderLine()), "(23,2)");
}

// Random territories with holes, separate parts and cells touching only at a corner: the
// outlines are exactly the boundary of the cells' union.
TEST_F(BorderMapItemTest, OutlinesAreTheBoundaryOfTheCellsUnion) {
  std::mt19937 random(20270101);
  std::vector<Cells> territories;
  for (int t = 0; t < 60; ++t) {
    const int width = std::uniform_int_distribution<int>(1, 14)(random);
    const int height = std::uniform_int_distribution<int>(1, 14)(random);
    std::bernoulli_distribution filled(std::uniform_real_distribution<double>(0.45, 0.9)(random));
    const int offsetX = std::uniform_int_distribution<int>(-20, 20)(random);
    const int offsetY = std::uniform_int_distribution<int>(-20, 20)(random);
    Cells cells;
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        if (filled(random)) cells.emplace_back(x + offsetX, y + offsetY);
      }
    }
    if (cells.empty()) cells.emplace_back(offsetX, offsetY);
    territories.push_back(cells);
  }
  // A large square with a lattice of square holes, as the bench draws it.
  Cells holed;
  for (int y = 0; y < 60; ++y) {
    for (int x = 0; x < 60; ++x) {
      if (x % 6 < 4 || y % 6 < 4 || x >= 54 || y >= 54) holed.emplace_back(x, y);
    }
  }
  territories.push_back(holed);
  const std::vector<std::string> answers = AskShapely(territories);
  ASSERT_EQ(answers.size(), territories.size());
  for (size_t t = 0; t < territories.size(); ++t) {
    EXPECT_EQ(answers[t], "ok") << "territory " << t << ": " << Text(territories[t]);
  }
}

// Grown as a square while the corner allows, then along the one axis that still can; a block
// of one cell holds its corner alone.
TEST_F(BorderMapItemTest, SplitsCellsIntoGreedyBlocks) {
  const struct {
    const char* name;
    Cells cells;
    std::vector<std::string> blocks;
  } cases[] = {
      {"an L", {{0, 0}, {1, 0}, {0, 1}}, {"(0,0) (1,0)", "(0,1)"}},
      {"2 x 2", {{0, 0}, {1, 0}, {0, 1}, {1, 1}}, {"(0,0) (1,1)"}},
      {"a column", {{4, 0}, {4, 1}, {4, 2}}, {"(4,0) (4,2)"}},
      {"3 x 2", {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}, {2, 1}}, {"(0,0) (2,1)"}},
      {"3 x 3 without its centre",
       {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {2, 1}, {0, 2}, {1, 2}, {2, 2}},
       {"(0,0) (2,0)", "(0,1) (0,2)", "(2,1) (2,2)", "(1,2)"}},
      {"away from the origin", {{-5, 7}, {-4, 7}}, {"(-5,7) (-4,7)"}},
  };
  for (const auto& c : cases) EXPECT_EQ(Texts(Blocks(c.cells)), c.blocks) << c.name;
}

// A walk that can never come back (here: from an unsampled point inside a ring, which it never
// steps on again) stops after four steps per lattice point, warns and leaves its outline open.
TEST_F(BorderMapItemTest, AWalkThatNeverComesBackStopsAtItsBound) {
  std::unique_ptr<BorderMapItem> map =
      Sampled({{0, 0}, {1, 0}, {2, 0}, {0, 1}, {2, 1}, {0, 2}, {1, 2}, {2, 2}});
  testing_support::LogCapture log;
  std::vector<Vector2Int> line{{27, 27}};
  orvessa::BorderMapItemAccess::Walk(*map, 3, 3, 3, line);
  EXPECT_EQ(log.CountContaining(
                "BorderMapItem: the walk from (27, 27) did not come back within 196 steps"),
            1);
  ASSERT_GT(line.size(), 2u);
  EXPECT_NE(line.front(), line.back());
}

// Areas that would need a step below 1, a negative size, a corner past the 32-bit range or more
// than 2^26 lattice points are refused; the item keeps its earlier area.
TEST_F(BorderMapItemTest, RefusesAreasItCannotHold) {
  const struct {
    int32_t width, height, minX, minY, step;
  } refused[] = {
      {-1, 18, 0, 0, 9},
      {18, -9, 0, 0, 9},
      {18, 18, 0, 0, 0},
      {18, 18, 0, 0, -9},
      {18, 18, std::numeric_limits<int32_t>::max() - 20, 0, 9},
      {18, std::numeric_limits<int32_t>::max(), 0, 0, 9},
      {8192, 8191, 0, 0, 1},
  };
  for (const auto& c : refused) {
    BorderLinesMgr::ResetCheckDistance();
    BorderMapItem map;
    ASSERT_TRUE(map.Init(18, 18, 0, 0));
    map.SetAsPickedPoint(9, 9);
    BorderLinesMgr::checkDis = c.step;
    testing_support::LogCapture log;
    EXPECT_FALSE(map.Init(c.width, c.height, c.minX, c.minY)) << c.width << "x" << c.height;
    EXPECT_EQ(log.CountContaining("BorderMapItem.Init: the area"), 1);
    EXPECT_TRUE(map.IsPickedPoint(9, 9));
  }
  BorderLinesMgr::checkDis = 1;
  BorderMapItem largest;
  EXPECT_TRUE(largest.Init(8191, 8191, -4000, -4000));
  largest.SetAsPickedPoint(8191, 8191);
  EXPECT_TRUE(largest.IsPickedPoint(8191, 8191));
}

// Only lattice points exist: a point past the last column or row (also where the area is a
// partial step wider than the lattice) is outside, reads false and is never written, so it can
// neither alias the next row nor run past the bits.
TEST_F(BorderMapItemTest, PointsOutsideTheLatticeAreOutside) {
  BorderMapItem map;
  ASSERT_TRUE(map.Init(20, 20, 100, 100));  // 29 x 29 units: columns and rows 0, 9, 18
  const struct {
    int32_t x, y;
  } outside[] = {{-1, 0}, {0, -1}, {27, 0}, {0, 27}, {28, 28}, {-9, 9}};
  testing_support::LogCapture log;
  for (const auto& p : outside) {
    map.SetAsPickedPoint(p.x, p.y);
    map.SetAsDirty(p.x, p.y);
    EXPECT_FALSE(map.IsPickedPoint(p.x, p.y)) << p.x << "," << p.y;
    EXPECT_FALSE(map.IsDirty(Vector2Int(p.x, p.y))) << p.x << "," << p.y;
  }
  EXPECT_EQ(log.CountContaining("lies outside the area"), static_cast<int>(2 * std::size(outside)));
  for (int32_t y = 0; y < 27; y += 9) {
    for (int32_t x = 0; x < 27; x += 9) EXPECT_FALSE(map.IsPickedPoint(x, y)) << x << "," << y;
  }
  // Off-lattice points share the bit of the lattice point at or below them.
  map.SetAsPickedPoint(10, 17);
  EXPECT_TRUE(map.IsPickedPoint(Vector2Int(9, 9)));
  EXPECT_EQ(map.GetAbsolutePos({9, 9}), Vector2Int(109, 109));
  EXPECT_EQ(map.GetAbsolutePos({std::numeric_limits<int32_t>::max(), 0}),
            Vector2Int(std::numeric_limits<int32_t>::min() + 99, 100));
}

// A rectangle marks its corners and every step between them that lies in the area, however far
// it reaches beyond; one whose end lies below its start marks nothing.
TEST_F(BorderMapItemTest, RectanglesMarkTheirStepsInsideTheArea) {
  const auto marked = [](const BorderItem& item) {
    BorderMapItem map;
    EXPECT_TRUE(map.Init(36, 18, 0, 0));
    map.AddPickedItem(item);
    std::string text;
    for (int32_t y = 0; y <= 18; y += 9) {
      for (int32_t x = 0; x <= 36; x += 9) text += map.IsPickedPoint(x, y) ? '#' : '.';
      text += '/';
    }
    return text;
  };
  constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
  constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
  const struct {
    BorderItem item;
    const char* marks;
  } cases[] = {
      {{0, 0, 0, 18, 18}, "###../###../###../"},
      {{0, 18, 9, 36, 9}, "...../..###/...../"},
      {{0, -18, -9, 9, 0}, "##.../...../...../"},
      // Off the lattice: each step marks the lattice point at or below it.
      {{0, 4, 0, 31, 0}, "####./...../...../"},
      {{0, kMin, kMin, kMax, kMax}, "#####/#####/#####/"},
      {{0, 0, 9, 36, 0}, "...../...../...../"},
      {{0, 18, 0, 0, 18}, "...../...../...../"},
      {{0, 45, 0, 90, 18}, "...../...../...../"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(marked(c.item), c.marks) << c.item.startPosX << "," << c.item.startPosY << " to "
                                       << c.item.endPosX << "," << c.item.endPosY;
  }
}

TEST_F(BorderMapItemTest, NamesDirectionsByTheirArrows) {
  const BorderMapItem map;
  const struct {
    float direction;
    const char* text;
  } cases[] = {{0, "↑"},      {90, "→"},        {180, "↓"},          {270, "←"},
               {360, "↑"},    {-90, "←"},       {89.6f, "→"},        {450, "→"},
               {45, "45_45"}, {-45, "-45_315"}, {12.25f, "12.25_12"}};
  for (const auto& c : cases) EXPECT_EQ(map.ToStr(c.direction), c.text) << c.direction;
}

// Given back to the pool, an item is emptied for its next user, who gets the same object.
TEST_F(BorderMapItemTest, ComesBackFromThePoolEmpty) {
  using Pool = navigation::ObjectPool<BorderMapItem>;
  std::unique_ptr<BorderMapItem> map = Pool::Claim();
  ASSERT_TRUE(map->Init(54, 54, 0, 0));
  for (int32_t y = 0; y < 3; ++y) {
    for (int32_t x = 0; x < 3; ++x) {
      if (x != 1 || y != 1)
        map->AddPickedItem({0, x * kCellSide, y * kCellSide, x * kCellSide + kCellSide,
                            y * kCellSide + kCellSide});
    }
  }
  map->CalculateBorderLine();
  ASSERT_EQ(map->GetInnerTerritoryLines().size(), 1u);
  const BorderMapItem* used = map.get();
  Pool::Release(std::move(map));
  std::unique_ptr<BorderMapItem> again = Pool::Claim();
  EXPECT_EQ(again.get(), used);
  EXPECT_TRUE(again->GetOutterBorderLine().empty());
  EXPECT_TRUE(again->GetInnerTerritoryLines().empty());
  Pool::Release(std::move(again));
}

}  // namespace
