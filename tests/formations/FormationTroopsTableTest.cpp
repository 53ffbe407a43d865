// The formation builder's process-wide state as the scripts load and read it: the spacings,
// offsets and limits with their defaults, the soldier-matrix table with its lookup, the per-row
// matrix caps and the spacing change that lays every march out again.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "FormationTroopsFixture.h"
#include "formations/FormationTroops.h"
#include "marches/UnitType.h"

namespace formation_troops_test {
namespace {

using orvessa::FormationTroops;
using orvessa::UnitType;
using testing::Each;
using testing::ElementsAreArray;
using testing::StartsWith;

// Every value the scripts read, in the order of the list, as "<name>=<tostring(value)>": floats
// print with a decimal point, the limits as whole numbers.
std::string ReadAllChunk() {
  return std::string("local names = {") + formation_table_support::kParameterNames + R"(}
  local values = {}
  for i, name in ipairs(names) do values[i] = name .. '=' .. tostring(FormationTroops[name]) end
  return table.concat(values, ' ')
)";
}

const std::vector<std::string> kDefaults = {
    "RowInterval=1.0",
    "MatrixInterval=1.0",
    "UnitToMatrixCenterInterval_x=0.5",
    "UnitToMatrixCenterInterval_y=0.25",
    "RowInterval_hero=1.0",
    "MatrixInterval_hero=0.5",
    "UnitToMatrixCenterInterval_x_hero=0.5",
    "UnitToMatrixCenterInterval_y_hero=0.5",
    "UnitToMatrixCenterInterval_x_flagman=1.0",
    "UnitToMatrixCenterInterval_y_flagman=-0.5",
    "CommonMarchFormationColumnUpperLimit=6",
    "CommonMarchFormationRowUpperLimit=4",
    "CommonMarchFormationColumnUpperLimit_Mass=8",
    "CommonMarchFormationRowUpperLimit_Mass=6",
    "ViceHeroOffsetX=0.5",
    "ViceHeroOffsetY=0.5",
    "DungeonRowInterval=2.0",
    "DungeonMatrixInterval=2.0",
    "DungeonUnitToMatrixCenterInterval_x=1.0",
    "DungeonUnitToMatrixCenterInterval_y=0.5",
    "DungeonRowInterval_hero=2.0",
    "DungeonMatrixInterval_hero=1.0",
    "DungeonUnitToMatrixCenterInterval_x_hero=1.0",
    "DungeonUnitToMatrixCenterInterval_y_hero=1.0",
    "DungeonUnitToMatrixCenterInterval_x_flagman=2.0",
    "DungeonUnitToMatrixCenterInterval_y_flagman=-1.0",
    "DungeonCommonMarchFormationColumnUpperLimit=3",
    "DungeonCommonMarchFormationRowUpperLimit=4",
};

constexpr const char* kLoadError =
    "Error: init soldierMatrixRelation fail! now use the backup data replace! ex=:";

class FormationTroopsTableTest : public FormationTroopsFixture {
 protected:
  // The values as "<name>=<value>" entries, in the list's order.
  std::vector<std::string> Values() {
    std::vector<std::string> entries;
    const std::string all = Run(ReadAllChunk())[0].AsString();
    std::size_t from = 0;
    while (from <= all.size()) {
      const std::size_t blank = all.find(' ', from);
      entries.push_back(all.substr(from, blank == std::string::npos ? blank : blank - from));
      if (blank == std::string::npos) break;
      from = blank + 1;
    }
    return entries;
  }

  // The ModMinNum of the row the lookup gives (the tests tell rows apart by it), -1 for none.
  int64_t LookUp(int profession, int count) {
    return Run("local row = FormationTroops.GetTroopMatrixCfgConfig(" + std::to_string(profession) +
               ", " + std::to_string(count) + ") return row and row.modMinNum or -1")[0]
        .AsInteger();
  }

  static std::vector<int32_t> Caps() {
    return {FormationTroops::GetOneMaxtrixMaxNum(UnitType::Troop, false),
            FormationTroops::GetOneMaxtrixMaxNum(UnitType::Troop, true),
            FormationTroops::GetOneMaxtrixMaxNum(UnitType::Dungeon, false),
            FormationTroops::GetOneMaxtrixMaxNum(UnitType::Dungeon, true)};
  }
};

// Before any load: the defaults, read as values on the class table (read-only), the caps 6 and
// 8 (3 in a dungeon) and no table rows.
TEST_F(FormationTroopsTableTest, TheDefaultsHoldBeforeALoad) {
  EXPECT_THAT(Values(), ElementsAreArray(kDefaults));
  EXPECT_THAT(Caps(), ElementsAreArray({6, 8, 3, 3}));
  EXPECT_EQ(LookUp(1, 10), -1);
  EXPECT_THAT(ErrorOf("FormationTroops.RowInterval = 3"), testing::HasSubstr("read-only"));
  EXPECT_EQ(FormationTroops::RowInterval(), 1.0f);
  // A load or a spacing change without a table changes nothing.
  log_.Clear();
  Run("FormationTroops.InitRowMatrixNumConfig(nil) FormationTroops.SetDynamicParams(nil)");
  EXPECT_THAT(Values(), ElementsAreArray(kDefaults));
  EXPECT_TRUE(log_.Errors().empty());
}

// A load sets every value from the key of its name and the caps from the two column limits; a
// dungeon row still shows at most 3 matrices. A later load without the keys sets them all to 0.
TEST_F(FormationTroopsTableTest, ALoadSetsEveryValueAndAbsentKeysSetZero) {
  std::string changes;
  std::vector<std::string> loaded;
  for (const std::string& entry : kDefaults) {
    const std::string name = entry.substr(0, entry.find('='));
    const bool isLimit = name.find("UpperLimit") != std::string::npos;
    // Floats: a quarter more than the default plus 0.125; limits: 10 more.
    const std::string value = isLimit ? "FormationTroops." + name + " + 10"
                                      : "FormationTroops." + name + " * 1.25 + 0.125";
    changes += "t." + name + " = " + value + "\n";
    loaded.push_back(name + "=" + Run("return tostring(" + value + ")")[0].AsString());
  }
  Load("", changes);
  EXPECT_THAT(Values(), ElementsAreArray(loaded));
  EXPECT_THAT(Caps(), ElementsAreArray({16, 18, 3, 3}));

  Run("FormationTroops.InitRowMatrixNumConfig({soldierMatrixRelation = {}})");
  std::vector<std::string> zeros;
  for (const std::string& entry : kDefaults) {
    const std::string name = entry.substr(0, entry.find('='));
    zeros.push_back(name + (name.find("UpperLimit") != std::string::npos ? "=0" : "=0.0"));
  }
  EXPECT_THAT(Values(), ElementsAreArray(zeros));
  EXPECT_THAT(Caps(), ElementsAreArray({0, 0, 3, 3}));
}

// With every value at 0 the layout still runs: all rows at one z and one matrix per row, each
// matrix holding the soldiers of all the matrices its row asked for.
TEST_F(FormationTroopsTableTest, ALayoutWithEveryValueAtZero) {
  Run("FormationTroops.InitRowMatrixNumConfig({soldierMatrixRelation = {" + FixedRow(1, 3, 1) +
      FixedRow(2, 3, 1) + "}})");
  const auto records = Build(*March({{1, 11, 20}, {2, 21, 20}}, {501}));
  EXPECT_THAT(DescribeAll(records),
              ElementsAreArray(
                  {"0,0,0,0 view=501 n=1 (0,1) {501:1}", "1,0,0,1 view=21 n=6 (0,1) {21:6}",
                   "1,0,1,1 view=21 n=6 (0,1) sub {21:6}", "1,0,2,1 view=21 n=6 (0,1) sub {21:6}",
                   "2,0,0,1 view=11 n=6 (0,1) {11:6}", "2,0,1,1 view=11 n=6 (0,1) sub {11:6}",
                   "2,0,2,1 view=11 n=6 (0,1) sub {11:6}"}));
}

// The lookup takes the first row in load order that is for the profession and whose range holds
// the count; RangeUp -1 stands for 99,999,999. A second load appends, so the first load's row
// keeps winning. The lookup gives the table's own row.
TEST_F(FormationTroopsTableTest, TheLookupTakesTheFirstRowWhoseRangeHoldsTheCount) {
  Load(
      "{Type = 1, RangeDown = 10, RangeUp = 20, ModMinNum = 1, ModMaxNum = 1, NeedRow = 1},"
      "{Type = 1, RangeDown = 15, RangeUp = -1, ModMinNum = 2, ModMaxNum = 2, NeedRow = 1},"
      "{Type = 2, ModMinNum = 3, ModMaxNum = 3, NeedRow = 1},");
  Load(
      "{Type = 1, RangeDown = 10, RangeUp = 20, ModMinNum = 4, ModMaxNum = 4, NeedRow = 1},"
      "{Type = 3, RangeDown = 1, RangeUp = 5, ModMinNum = 5, ModMaxNum = 5, NeedRow = 1},");
  const std::vector<std::pair<std::pair<int, int>, int64_t>> cases = {
      {{1, 9}, -1},         {{1, 10}, 1}, {{1, 20}, 1}, {{1, 21}, 2}, {{1, 99999999}, 2},
      {{1, 100000000}, -1}, {{2, 0}, 3},  {{2, 1}, -1}, {{3, 5}, 5},  {{4, 15}, -1},
  };
  for (const auto& [query, row] : cases) {
    EXPECT_EQ(LookUp(query.first, query.second), row) << query.first << ", " << query.second;
  }
  Run("FormationTroops.GetTroopMatrixCfgConfig(1, 12).needRow = 9");
  EXPECT_EQ(FormationTroops::GetTroopMatrixCfgConfig(1, 12)->needRow, 9);
}

// A loaded row derives the soldiers that add one matrix from its range and matrix counts.
TEST_F(FormationTroopsTableTest, ALoadedRowDerivesItsMatrixStep) {
  Load(
      "{Type = 1, RangeDown = 0, RangeUp = 1000, ModMinNum = 2, ModMaxNum = 4, NeedRow = 1},"
      "{Type = 2, RangeDown = 0, RangeUp = 1000, ModMinNum = 3, ModMaxNum = 3, NeedRow = 1},"
      "{Type = 3, RangeDown = 1, RangeUp = -1, ModMinNum = 1, ModMaxNum = 3, NeedRow = 1},"
      "{Type = 4, RangeDown = 0, RangeUp = 100, ModMinNum = 5, ModMaxNum = 1, NeedRow = 1},");
  const std::vector<std::pair<int, int32_t>> cases = {{1, 500}, {2, 0}, {3, 49999999}, {4, -25}};
  for (const auto& [profession, step] : cases) {
    EXPECT_EQ(FormationTroops::GetTroopMatrixCfgConfig(profession, 1)->addMatrixNeedNum, step)
        << profession;
  }
}

// A row that cannot be read is skipped with the error line and the load goes on: the other rows
// and every value still load. A load without the sequence loads the values alone.
TEST_F(FormationTroopsTableTest, AnUnreadableRowIsSkippedAndTheLoadGoesOn) {
  const std::string good1 = FixedRow(1, 1, 1);
  const std::string good2 = FixedRow(2, 2, 1);
  struct Case {
    const char* name;
    std::string relation;  // the value of soldierMatrixRelation, "" for none
    int errors;
    std::vector<int64_t> rows;  // the lookups of professions 1 and 2
  };
  const std::vector<Case> cases = {
      {"a text, a number and a row with a text in it among good rows",
       "{" + good1 + "'row', 7, {Type = 'x'}," + good2 + "}",
       3,
       {1, 2}},
      {"no sequence", "", 0, {-1, -1}},
      {"a sequence that is no table", "'rows'", 1, {-1, -1}},
  };
  for (const Case& c : cases) {
    FormationTroops::ResetStatics();
    log_.Clear();
    Run("FormationTroops.InitRowMatrixNumConfig({RowInterval = 3" +
        (c.relation.empty() ? std::string() : ", soldierMatrixRelation = " + c.relation) + "})");
    EXPECT_EQ(log_.Errors().size(), static_cast<std::size_t>(c.errors)) << c.name;
    EXPECT_THAT(log_.Errors(), Each(StartsWith(kLoadError))) << c.name;
    EXPECT_EQ((std::vector<int64_t>{LookUp(1, 5), LookUp(2, 5)}), c.rows) << c.name;
    EXPECT_EQ(FormationTroops::RowInterval(), 3.0f) << c.name;
    EXPECT_EQ(FormationTroops::MatrixInterval(), 0.0f) << c.name;
  }
}

// A spacing change takes each of its five spacings that is above 0 and then lays every ready
// march out again (seen in the registered march's rows: its layout has two soldier rows); with
// none above 0 nothing changes and no march is laid out.
TEST_F(FormationTroopsTableTest, ASpacingChangeTakesPositiveSpacingsAndRedeploys) {
  struct Case {
    const char* change;
    std::vector<float> spacings;  // RowInterval, MatrixInterval, MatrixInterval_hero, x, y
    bool laidOut;
  };
  const std::vector<Case> cases = {
      {"{MatrixInterval_hero = 2}", {1.0f, 1.0f, 2.0f, 0.5f, 0.25f}, true},
      {"{RowInterval = 0, MatrixInterval = -1, MatrixInterval_hero = 0, "
       "UnitToMatrixCenterInterval_x = -2, UnitToMatrixCenterInterval_y = 0}",
       {1.0f, 1.0f, 0.5f, 0.5f, 0.25f},
       false},
      {"{RowInterval = 3, MatrixInterval = -1, UnitToMatrixCenterInterval_y = 0.75, "
       "DungeonRowInterval = 9, RowInterval_hero = 9}",
       {3.0f, 1.0f, 0.5f, 0.5f, 0.75f},
       true},
  };
  int64_t id = 700;
  for (const Case& c : cases) {
    FormationTroops::ResetStatics();
    Load(FixedRow(1, 1, 2));
    const auto march = March({{1, 11, 30}}, {501});
    orvessa::TroopsMgrSettingsAccess::Register(*manager_, id++, march);
    ASSERT_EQ(march->RowNumber(), 0);
    Run(std::string("FormationTroops.SetDynamicParams(") + c.change + ")");
    EXPECT_EQ((std::vector<float>{FormationTroops::RowInterval(), FormationTroops::MatrixInterval(),
                                  FormationTroops::MatrixInterval_hero(),
                                  FormationTroops::UnitToMatrixCenterInterval_x(),
                                  FormationTroops::UnitToMatrixCenterInterval_y()}),
              c.spacings)
        << c.change;
    EXPECT_EQ(FormationTroops::DungeonRowInterval(), 2.0f) << c.change;
    EXPECT_EQ(FormationTroops::RowInterval_hero(), 1.0f) << c.change;
    EXPECT_EQ(march->RowNumber(), c.laidOut ? 2 : 0) << c.change;
  }
}

// A dungeon march shows at most 3 matrices per row even under a higher dungeon column limit.
TEST_F(FormationTroopsTableTest, ADungeonRowShowsAtMostThreeMatrices) {
  Load(FixedRow(1, 5, 1), "t.DungeonCommonMarchFormationColumnUpperLimit = 10");
  std::set<int32_t> columns;
  for (const auto& record : Build(*March({{1, 11, 50}}), UnitType::Dungeon)) {
    columns.insert(record->column);
  }
  EXPECT_EQ(columns, (std::set<int32_t>{0, 1, 2}));
}

}  // namespace
}  // namespace formation_troops_test
