/*
 * Runs Lua chunks against the bound classes and compares what they return with fixed expectations,
 * so the bindings are checked together with the C++ behind them. One test feeds a table of
 * coordinates through the grid snapping, one call per row. The other builds two bit maps in a
 * single chunk, one traced for outlines and one split into blocks, and hands everything back as
 * one flat list read by position. The sampling step is shared by the whole class, so the chunk
 * puts it back after changing it.
 */
#include "overlays/BorderLinesMgr.h"

#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "core/lua/ScriptFixture.h"

namespace {

// The snapping as the building mover's scripts reach it: two results from the class table.
class BorderLinesMgrTest : public orvessa_testing::ScriptFixture {};

// Only the parity and sign of the range matter in these rows: 1, 3 and 5 all add 1500, while 0, 2
// and -1 add nothing. In the last row 2147483647 holds 715827 whole units, giving 2147481000, and
// the half unit makes 2147482500. Rounding its y down instead of toward zero would give
// -2147484000, below the 32-bit range.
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
    // Stops the test before the indexing below if the two coordinates do not arrive as separate
    // results.
    ASSERT_EQ(values.size(), 2u);
    EXPECT_EQ(values[0].AsInteger(), c.wantX) << c.x << "," << c.y << " range " << c.range;
    EXPECT_EQ(values[1].AsInteger(), c.wantY) << c.x << "," << c.y << " range " << c.range;
  }
  EXPECT_EQ(Run("return BorderLinesMgr.GridCoordUnit")[0].AsInteger(), 3000);
}

}  // namespace

namespace {

// The bit map and its rectangles as scripts use them: a ring of cells traced, points given as
// tables or as two numbers, the blocks at step 1, and the manager's settings as values.
TEST_F(BorderLinesMgrTest, ScriptsTraceWithTheBitMapAndReadTheSettings) {
  // The step must be 1 before the second map's Init, since its cells are single points one unit
  // apart. It is back at the default before CalculateQuadBlock, yet the blocks still come out at
  // step 1, so the map does not follow later changes of the setting.
  const auto values = Run(R"(
    local function text(line)
      local parts = {}
      for _, p in ipairs(line) do parts[#parts + 1] = '(' .. p.x .. ',' .. p.y .. ')' end
      return table.concat(parts, ' ')
    end
    local map = BorderMapItem.New()
    local ok = map:Init(54, 54, 0, 0)
    for y = 0, 2 do
      for x = 0, 2 do
        if x ~= 1 or y ~= 1 then
          local item = BorderItem.New()
          item.startPosX, item.startPosY = x * 18, y * 18
          item.endPosX, item.endPosY = x * 18 + 18, y * 18 + 18
          map:AddPickedItem(item)
        end
      end
    end
    map:CalculateBorderLine()
    local inner = map:GetInnerTerritoryLines()
    local picked = tostring(map:IsPickedPoint({x = 18, y = 18})) .. tostring(map:IsPickedPoint(27, 27))
      .. tostring(map:IsDirty(27, 18)) .. tostring(map:IsDirty({x = 9, y = 9}))
    map:SetAsDirty({x = 9, y = 9})
    map:SetAsPickedPoint(27, 27)
    picked = picked .. tostring(map:IsDirty(9, 9)) .. tostring(map:IsPickedPoint(27, 27))
    local absolute = map:GetAbsolutePos({x = 1, y = 2})
    map:OnEnterPool()

    BorderLinesMgr.checkDis = 1
    local step = BorderLinesMgr.checkDis
    local blocks = BorderMapItem.New()
    blocks:Init(1, 1, 0, 0)
    for _, cell in ipairs({{0, 0}, {1, 0}, {0, 1}}) do
      local item = BorderItem.New()
      item.propId = 4
      item.startPosX, item.startPosY, item.endPosX, item.endPosY = cell[1], cell[2], cell[1], cell[2]
      blocks:AddPickedItem(item)
    end
    BorderLinesMgr.checkDis = BorderLinesMgr.DefualtCheckDistance
    blocks:CalculateQuadBlock()
    local quads = blocks:GetQuadBlocks()
    local item = BorderItem.New()
    item.propId = 7
    return ok, text(inner[1]), #inner, picked, absolute.x .. ',' .. absolute.y,
      #map:GetOutterBorderLine(), step, #quads, text(quads[1]), text(quads[2]), map:ToStr(180),
      item.propId, item.endPosY, BorderLinesMgr.checkDis, BorderLinesMgr.GridSizeX,
      BorderLinesMgr.GridSizeY, BorderLinesMgr.PrefabLineTemp
  )");
  ASSERT_EQ(values.size(), 17u);
  EXPECT_TRUE(values[0].AsBool());
  // At step 9 the hole's only unpicked point is (27,27), so the outline runs through the picked
  // points around it.
  EXPECT_EQ(values[1].AsString(), "(18,27) (18,18) (36,18) (36,36) (18,36) (18,27)");
  EXPECT_EQ(values[2].AsInteger(), 1);
  // In order: a ring corner is picked, the hole's centre is not; (27,18) was marked dirty by the
  // tracing, (9,9) inside a cell was not; the last two are true after being set by hand.
  EXPECT_EQ(values[3].AsString(), "truefalsetruefalsetruetrue");
  EXPECT_EQ(values[4].AsString(), "1,2");
  // Zero because OnEnterPool ran before the return list was evaluated.
  EXPECT_EQ(values[5].AsInteger(), 0);
  EXPECT_EQ(values[6].AsInteger(), 1);
  EXPECT_EQ(values[7].AsInteger(), 2);
  // (1,1) is unpicked, so the block from (0,0) grows along x only and leaves (0,1) on its own.
  EXPECT_EQ(values[8].AsString(), "(0,0) (1,0)");
  EXPECT_EQ(values[9].AsString(), "(0,1)");
  EXPECT_EQ(values[10].AsString(), "↓");
  EXPECT_EQ(values[11].AsInteger(), 7);
  // The chunk never assigns this field, so a new item starts with it at zero.
  EXPECT_EQ(values[12].AsInteger(), 0);
  EXPECT_EQ(values[13].AsInteger(), 9);
  EXPECT_EQ(values[14].AsInteger(), 18);
  EXPECT_EQ(values[15].AsInteger(), 18);
  EXPECT_EQ(values[16].AsString(), "Prefabs/Lines/BorderLineObj.prefab");
}

}  // namespace
