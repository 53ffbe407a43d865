// The block arithmetic of the formation builder, through the objects the scripts hold: a
// profession block's matrices from its table row, its rows under a column limit, its matrices
// spread over its rows, and the sharing of a row limit among the blocks of a march.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FormationTroopsFixture.h"

namespace formation_troops_test {
namespace {

using testing::ElementsAre;

// `Block(b)` describes a block as "rows=<needRow> matrices=<needMatrix> each=<soldiers per
// matrix> [<matrices of block row 0> <of row 1> ...]"; `Blocks(list)` describes a list as
// "<troopType>:<needRow>/<needMatrix>/<each>" joined by blanks; `MakeBlocks(spec)` makes a list
// of blocks without table rows from {troopType, soldierNum, needRow, needMatrix} entries, each
// starting with 99 soldiers per matrix so that a block left alone shows it.
constexpr const char* kDescribe = R"(
  function Block(b)
    local spread, dict = {}, b.rowMatrixDict
    for row = 0, 63 do
      if dict[row] ~= nil then spread[#spread + 1] = tostring(dict[row]) end
    end
    return 'rows=' .. b.needRow .. ' matrices=' .. b.needMatrix .. ' each=' ..
        b.oneMatrixSoldierNum .. ' [' .. table.concat(spread, ' ') .. ']'
  end
  function Blocks(list)
    local parts = {}
    for i, b in ipairs(list) do
      parts[i] = b.troopType .. ':' .. b.needRow .. '/' .. b.needMatrix .. '/' ..
          b.oneMatrixSoldierNum
    end
    return table.concat(parts, ' ')
  end
  function MakeBlocks(spec)
    local list = {}
    for i, s in ipairs(spec) do
      local b = StructFormationData.New()
      b.troopType, b.soldierNum, b.needRow, b.needMatrix = s[1], s[2], s[3], s[4]
      b.oneMatrixSoldierNum = 99
      list[i] = b
    end
    return list
  end
)";

class FormationBlocksTest : public FormationTroopsFixture {
 protected:
  FormationBlocksTest() { Run(kDescribe); }

  std::string Text(const std::string& chunk) { return Run(chunk)[0].AsString(); }
};

// The matrix count grows from modMinNum by one for every addMatrixNeedNum soldiers above
// rangeDown, up to modMaxNum; a fixed row (addMatrixNeedNum 0) gives modMinNum; the soldiers per
// matrix are the whole-number share, 0 without matrices. The block takes its rows from the row.
TEST_F(FormationBlocksTest, TheMatrixCountFollowsTheSoldiersWithinTheTableRow) {
  struct Case {
    const char* row;  // TroopMatrixCfg.New arguments
    int soldiers;
    const char* expected;
  };
  const std::vector<Case> cases = {
      {"1, 0, 1000, 2, 4, 1, 0", 0, "rows=1 matrices=2 each=0 []"},
      {"1, 0, 1000, 2, 4, 1, 0", 499, "rows=1 matrices=2 each=249 []"},
      {"1, 0, 1000, 2, 4, 1, 0", 500, "rows=1 matrices=3 each=166 []"},
      {"1, 0, 1000, 2, 4, 1, 0", 1000, "rows=1 matrices=4 each=250 []"},
      {"1, 0, 1000, 2, 4, 1, 0", 5000, "rows=1 matrices=4 each=1250 []"},
      {"1, 200, 1000, 1, 5, 2, 0", 100, "rows=2 matrices=1 each=100 []"},
      {"1, 200, 1000, 1, 5, 2, 0", 600, "rows=2 matrices=3 each=200 []"},
      {"1, 100, -1, 3, 3, 2, 0", 50000, "rows=2 matrices=3 each=16666 []"},
      {"1, 0, 0, 0, 0, 1, 0", 30, "rows=1 matrices=0 each=0 []"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Text(std::string("return Block(StructFormationData.New(1, ") +
                   std::to_string(c.soldiers) + ", TroopMatrixCfg.New(" + c.row + ")))"),
              c.expected)
        << c.row << " with " << c.soldiers;
  }
  // A block made with its matrix count keeps it, one soldier to a matrix.
  EXPECT_EQ(Text("return Block(StructFormationData.New(0, 0, TroopMatrixCfg.New(0, 0, 0, 1, 2, 1, "
                 "0), 1))"),
            "rows=1 matrices=1 each=1 []");
}

// A new row count caps the matrices at rows x column limit and takes a new share; the same row
// count changes nothing, even under a smaller limit.
TEST_F(FormationBlocksTest, ANewRowCountCapsTheMatricesByTheColumnLimit) {
  struct Case {
    int newRow;
    int limitCol;
    const char* expected;
  };
  const std::vector<Case> cases = {
      {1, 1, "rows=1 matrices=4 each=300 []"},
      {2, 1, "rows=2 matrices=2 each=600 []"},
      {3, 6, "rows=3 matrices=4 each=300 []"},
      {0, 6, "rows=0 matrices=0 each=0 []"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(
        Text("local b = StructFormationData.New(1, 1200, TroopMatrixCfg.New(1, 0, 1000, 2, "
             "4, 1, 0)) b:RefreshNeedRow(" +
             std::to_string(c.newRow) + ", " + std::to_string(c.limitCol) + ") return Block(b)"),
        c.expected)
        << c.newRow << " rows of " << c.limitCol;
  }
}

// The matrices are spread evenly over the rows, the remainder one at a time from the last row
// toward the first, at most 21 steps; negative counts take the excess from the first row. One
// row or fewer keeps the block's counts and lists its matrices on row 0. Each call starts from
// an empty spread.
TEST_F(FormationBlocksTest, SpreadsTheMatricesOverTheRows) {
  // 24 matrices on 25 rows: none each, and the 21 steps reach back only to row 4.
  std::string twentyOneSteps = "rows=25 matrices=21 each=2 [0 0 0 0";
  for (int row = 4; row < 25; ++row) twentyOneSteps += " 1";
  twentyOneSteps += "]";
  struct Case {
    int rows;
    int matrices;
    const char* expected;
  };
  const std::vector<Case> cases = {
      {1, 5, "rows=1 matrices=5 each=0 [5]"},
      {0, 3, "rows=0 matrices=3 each=0 [3]"},
      {3, 7, "rows=3 matrices=7 each=8 [2 2 3]"},
      {3, 8, "rows=3 matrices=8 each=7 [2 3 3]"},
      {4, 2, "rows=4 matrices=2 each=30 [0 0 1 1]"},
      {4, 6, "rows=4 matrices=6 each=10 [1 1 2 2]"},
      {25, 24, twentyOneSteps.c_str()},
      {2, -3, "rows=2 matrices=-3 each=-20 [-2 -1]"},
      {3, 0, "rows=3 matrices=0 each=0 [0 0 0]"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Text("local b = StructFormationData.New() b.soldierNum = 60 b.needRow = " +
                   std::to_string(c.rows) + " b.needMatrix = " + std::to_string(c.matrices) +
                   " b:CalculateRowMatrix() return Block(b)"),
              c.expected)
        << c.rows << " rows, " << c.matrices << " matrices";
  }
  EXPECT_EQ(Text(R"(
    local b = StructFormationData.New()
    b.soldierNum, b.needRow, b.needMatrix = 60, 3, 7
    b:CalculateRowMatrix()
    b:CalculateRowMatrix()
    local twice = Block(b)
    b.needRow = 1
    b:CalculateRowMatrix()
    return twice .. ' / ' .. Block(b))"),
            "rows=3 matrices=7 each=8 [2 2 3] / rows=1 matrices=7 each=8 [7]");
  EXPECT_EQ(Run("return StructFormationData.New():CalculateMatrixByAverage({[0] = 2, [1] = 3, "
                "[5] = -1})")[0]
                .AsInteger(),
            4);
}

// The row limit is shared among the blocks by their soldiers; rows come off the smallest share
// that has more than one, or go to the largest share, at most 11 times; each block then takes
// its share under the column limit. Mass marches and dungeon marches have limits of their own.
TEST_F(FormationBlocksTest, SharesTheRowLimitAmongTheBlocks) {
  struct Case {
    const char* name;
    const char* spec;
    const char* args;
    const char* expected;
  };
  const std::vector<Case> cases = {
      {"within the limit: left alone", "{{1, 100, 2, 5}, {2, 100, 2, 5}}", "false, 0",
       "1:2/5/99 2:2/5/99"},
      {"shares adding up to the limit", "{{1, 300, 3, 12}, {2, 100, 2, 4}}", "false, 0",
       "1:3/12/99 2:1/4/25"},
      {"one row off the first smallest share above 1",
       "{{1, 500, 3, 12}, {2, 500, 3, 12}, {3, 0, 1, 1}}", "false, 0",
       "1:1/6/83 2:2/12/41 3:1/1/99"},
      {"no soldiers at all: every share 1, the first block gets the missing row",
       "{{1, 0, 2, 4}, {2, 0, 2, 4}, {3, 0, 2, 4}}", "false, 0", "1:2/4/99 2:1/4/0 3:1/4/0"},
      {"every share down to 1 still exceeds the limit",
       "{{1, 1000, 5, 30}, {2, 0, 1, 1}, {3, 0, 1, 1}, {4, 0, 1, 1}, {5, 0, 1, 1}}", "false, 0",
       "1:1/6/166 2:1/1/99 3:1/1/99 4:1/1/99 5:1/1/99"},
      {"a mass march: 6 rows of at most 8", "{{1, 600, 4, 30}, {2, 600, 4, 20}}", "true, 0",
       "1:3/24/25 2:3/20/30"},
      {"an ordinary march: 4 rows of at most 6", "{{1, 600, 4, 30}, {2, 600, 4, 20}}", "false, 0",
       "1:2/12/50 2:2/12/50"},
      {"a dungeon march, mass or not: 4 rows of at most 3", "{{1, 600, 4, 30}, {2, 600, 4, 20}}",
       "true, 5", "1:2/6/100 2:2/6/100"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Text(std::string("local list = MakeBlocks(") + c.spec +
                   ") local same = FormationTroops.Instance:CalculateFormationAllocation(list, " +
                   c.args + ") assert(rawequal(same, list)) return Blocks(list)"),
              c.expected)
        << c.name;
  }
}

// The passes stop after 11 each way, short of the limit: here a row limit of 20.
TEST_F(FormationBlocksTest, TheSharingStopsAfterElevenPasses) {
  Load("", "t.CommonMarchFormationRowUpperLimit = 20");
  std::string tinyBlocks;
  std::string tinyExpected;
  for (int type = 2; type <= 16; ++type) {
    tinyBlocks += ", {" + std::to_string(type) + ", 0, 1, 1}";
    tinyExpected += " " + std::to_string(type) + ":1/1/99";
  }
  // 20 + 15 rows wanted: 11 come off the large block, which keeps 9.
  EXPECT_EQ(Text("local list = MakeBlocks({{1, 1000, 21, 40}" + tinyBlocks +
                 "}) FormationTroops.Instance:CalculateFormationAllocation(list, false, 0) "
                 "return Blocks(list)"),
            "1:9/40/25" + tinyExpected);
  // 3 rows given for 20: the first block gets 11 more.
  EXPECT_EQ(Text("local list = MakeBlocks({{1, 0, 7, 4}, {2, 0, 7, 4}, {3, 0, 7, 4}}) "
                 "FormationTroops.Instance:CalculateFormationAllocation(list, false, 0) "
                 "return Blocks(list)"),
            "1:12/4/0 2:1/4/0 3:1/4/0");
}

// A list that holds one troop type twice, or an entry that is no block, is answered unchanged
// with a warning.
TEST_F(FormationBlocksTest, AnUnsharableListIsLeftAlone) {
  const std::vector<std::string> lists = {
      "MakeBlocks({{1, 500, 3, 12}, {2, 500, 3, 12}, {1, 10, 1, 1}})",
      "(function() local l = MakeBlocks({{1, 500, 3, 12}, {2, 500, 3, 12}}) l[3] = 'x' "
      "return l end)()"};
  for (const std::string& list : lists) {
    log_.Clear();
    EXPECT_EQ(Text("local list = " + list +
                   " FormationTroops.Instance:CalculateFormationAllocation(list, false, 0) "
                   "list[3] = nil return Blocks(list)"),
              "1:3/12/99 2:3/12/99")
        << list;
    EXPECT_EQ(log_.Warnings().size(), 1u) << list;
  }
}

// A copied block takes the counts and its own copy of the table row and starts without a row
// spread; a copied table row keeps all eight values. A block without a table row keeps its
// counts when asked for its matrix count, with a warning.
TEST_F(FormationBlocksTest, CopiesAndABlockWithoutTableRow) {
  const auto copied = Run(R"(
    local b = StructFormationData.New(3, 1200, TroopMatrixCfg.New(3, 0, 1000, 2, 4, 2, 0))
    b:CalculateRowMatrix()
    local c = StructFormationData.New(b)
    c.troopMatrixCfg.modMinNum = 9
    local row = TroopMatrixCfg.New(1, 5, 6, 7, 8, 9, 10)
    row.addMatrixNeedNum = 77
    local rowCopy = TroopMatrixCfg.New(row)
    return Block(c), c.troopType, c.soldierNum, b.troopMatrixCfg.modMinNum,
        c.troopMatrixCfg.modMinNum, rowCopy:ToString())");
  EXPECT_EQ(copied[0].AsString(), "rows=2 matrices=4 each=300 []");
  EXPECT_EQ(copied[1].AsInteger(), 3);
  EXPECT_EQ(copied[2].AsInteger(), 1200);
  EXPECT_EQ(copied[3].AsInteger(), 2) << "the original's table row is its own";
  EXPECT_EQ(copied[4].AsInteger(), 9);
  EXPECT_EQ(copied[5].AsString(),
            "troopType:1, rangeDown:5, rangeUp:6, modMinNum:7, modMaxNum:8, needRow:9, "
            "useTroopType:10, addMatrixNeedNum:77");

  log_.Clear();
  EXPECT_EQ(Text("local b = StructFormationData.New() b.soldierNum, b.needMatrix = 10, 4 "
                 "b.oneMatrixSoldierNum = 3 b:RefreshNeedMatrixNum() return Block(b)"),
            "rows=0 matrices=4 each=3 []");
  EXPECT_THAT(
      log_.Warnings(),
      ElementsAre("StructFormationData.RefreshNeedMatrixNum: troop type 0 has no table row"));
}

// The texts of a table row and a block.
TEST_F(FormationBlocksTest, DescribesTableRowsAndBlocks) {
  const auto texts = Run(R"(
    local row = TroopMatrixCfg.New(1, 0, 1000, 2, 4, 1, 7)
    return row:ToString(), StructFormationData.New(1, 1200, row):ToString(),
        TroopMatrixCfg.New():ToString())");
  EXPECT_EQ(texts[0].AsString(),
            "troopType:1, rangeDown:0, rangeUp:1000, modMinNum:2, modMaxNum:4, needRow:1, "
            "useTroopType:7, addMatrixNeedNum:500");
  EXPECT_EQ(texts[1].AsString(),
            "troopType:1,soldierNum:1200,needRow:1,needMatrix:4,oneMatrixSoldierNum:300");
  EXPECT_EQ(texts[2].AsString(),
            "troopType:0, rangeDown:0, rangeUp:0, modMinNum:0, modMaxNum:0, needRow:0, "
            "useTroopType:0, addMatrixNeedNum:0");
}

}  // namespace
}  // namespace formation_troops_test
