// The rows and matrices of a formation build on their own: how each takes its soldiers from the
// table above it, which soldier id a unit shows, what a row keeps once it has laid out its
// matrices, and their diagnostic lines.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "FormationTroopsFixture.h"
#include "formations/FormationTroopsMatrix.h"
#include "formations/FormationTroopsRow.h"
#include "marches/UnitType.h"

namespace formation_troops_test {
namespace {

using orvessa::FormationTroopsMatrix;
using orvessa::FormationTroopsRow;
using orvessa::UnitType;
using testing::ElementsAre;
using testing::IsEmpty;
using Table = orvessa::TroopsUnitData::SoldierMap;
using Entries = std::vector<std::pair<int32_t, int32_t>>;

Table TableOf(const Entries& entries) {
  Table table;
  for (const auto& [id, count] : entries) table.Add(id, count);
  return table;
}

Entries EntriesOf(const Table& table) {
  return Entries(table.begin(), table.end());
}

class FormationRowsTest : public FormationTroopsFixture {};

// A row gives a matrix, and a matrix gives a unit, its soldiers by one rule: the table's ids in
// order while soldiers are still needed, each giving what it has (a spent id is listed with 0)
// or what is still needed; what is taken leaves the table.
TEST_F(FormationRowsTest, RowsAndMatricesHandOutTheirSoldiersInTableOrder) {
  struct Case {
    Entries table;
    int32_t need;
    Entries taken;
    Entries left;
  };
  const std::vector<Case> cases = {
      {{{11, 5}, {12, 5}}, 3, {{11, 3}}, {{11, 2}, {12, 5}}},
      {{{11, 5}, {12, 5}}, 5, {{11, 5}}, {{11, 0}, {12, 5}}},
      {{{11, 5}, {12, 5}}, 7, {{11, 5}, {12, 2}}, {{11, 0}, {12, 3}}},
      {{{11, 0}, {12, 5}}, 2, {{11, 0}, {12, 2}}, {{11, 0}, {12, 3}}},
      {{{11, 2}}, 5, {{11, 2}}, {{11, 0}}},
      {{{11, 5}}, 0, {}, {{11, 5}}},
      {{{11, 5}}, -2, {}, {{11, 5}}},
  };
  for (const Case& c : cases) {
    FormationTroopsRow row;
    row.m_rowSoldierData = TableOf(c.table);
    FormationTroopsMatrix matrix;
    matrix.soldiers = TableOf(c.table);
    EXPECT_EQ(EntriesOf(row.GetMatrixNeedSoldierID(c.need)), c.taken) << c.need;
    EXPECT_EQ(EntriesOf(row.m_rowSoldierData), c.left) << c.need;
    EXPECT_EQ(EntriesOf(matrix.GetUnitSoliders(c.need)), c.taken) << c.need;
    EXPECT_EQ(EntriesOf(matrix.soldiers), c.left) << c.need;
  }
}

// A unit shows the largest soldier id of its table, ids without soldiers included; -1 when the
// table is empty.
TEST_F(FormationRowsTest, AUnitShowsItsLargestSoldierId) {
  const std::vector<std::pair<Entries, int32_t>> cases = {
      {{}, -1}, {{{7, 1}}, 7}, {{{3, 2}, {5, 0}}, 5}, {{{-9, 2}, {-4, 1}}, -4}};
  const FormationTroopsMatrix matrix;
  for (const auto& [entries, shown] : cases) {
    EXPECT_EQ(matrix.GetUnitViewSoliderID(TableOf(entries)), shown)
        << testing::PrintToString(entries);
  }
}

// A soldier row keeps its matrices and its leftover soldiers, hands each matrix's records to the
// callback as the matrix is done, and tells them in its diagnostic lines; Destroy drops them.
TEST_F(FormationRowsTest, ASoldierRowKeepsItsMatricesUntilDestroyed) {
  std::vector<std::size_t> handed;
  FormationTroopsRow row;
  row.Init(
      2, TableOf({{11, 13}}), 2, 1.5f, -0.5f, 0.0f,
      [&handed](const auto& records) { handed.push_back(records.size()); }, UnitType::Troop);
  EXPECT_THAT(handed, ElementsAre(2u, 3u));
  ASSERT_EQ(row.m_troopMatrices.size(), 2u);
  EXPECT_EQ(row.m_rowSoldierNum, 13);
  EXPECT_EQ(row.m_maxRowMatrixNum, 2);
  EXPECT_EQ(row.m_rowY, -0.5f);
  EXPECT_EQ(row.m_troopMatrices[1]->matrixIndex, 2);

  log_.Clear();
  row.DebugInfo();
  row.m_troopMatrices[1]->DebugInfo();
  EXPECT_THAT(log_.Warnings(),
              ElementsAre("` Row-m_rowIndex:2,m_maxRowMatrixNum:2,m_rowSoldierNum:13,m_startY:1.5,"
                          "m_startX:-0.5,m_rowY:-0.5",
                          "ToDebugInfo  sid:11 - s num:1",
                          "` matrix-index:1,row:2,rowY:-0.5,startX:-0.5,matrixX:0.5,unitCount:3"));

  row.Destroy();
  EXPECT_THAT(row.m_troopMatrices, IsEmpty());
  EXPECT_TRUE(row.m_rowSoldierData.empty());
}

// The hero row lays its heroes out in one matrix that it does not keep, whatever matrix count it
// is given.
TEST_F(FormationRowsTest, TheHeroRowKeepsNoMatrix) {
  std::vector<std::size_t> handed;
  FormationTroopsRow row;
  row.Init(
      0, TableOf({{501, 1}, {502, 1}}), 4, 0.5f, 0.0f, 0.0f,
      [&handed](const auto& records) { handed.push_back(records.size()); }, UnitType::Troop);
  EXPECT_THAT(handed, ElementsAre(2u));
  EXPECT_THAT(row.m_troopMatrices, IsEmpty());
  EXPECT_EQ(row.m_maxRowMatrixNum, 2);
  EXPECT_EQ(row.m_rowY, 0.5f);
}

// The same from the scripts: a row made and laid out by a script calls its function with each
// matrix's array of records, and its tables read as {id = count}.
TEST_F(FormationRowsTest, ScriptsLayOutARow) {
  const auto results = Run(R"(
    local sizes = {}
    local row = FormationTroopsRow.New()
    row:Init(1, {[11] = 10}, 2, 0.5, -0.5, 0, function(records) sizes[#sizes + 1] = #records end, 0)
    local second = row.m_troopMatrices[2]
    local unit = second.troopUnitDatas[3]
    return table.concat(sizes, ','), #row.m_troopMatrices, row.m_rowSoldierData[11],
        second.matrixX, unit.soldierNum, unit.isSub, second:GetUnitViewSoliderID({[4] = 0, [9] = 1})
  )");
  EXPECT_EQ(results[0].AsString(), "2,3");
  EXPECT_EQ(results[1].AsInteger(), 2);
  EXPECT_EQ(results[2].AsInteger(), 0);
  EXPECT_EQ(results[3].AsNumber(), 0.5);
  EXPECT_EQ(results[4].AsInteger(), 1);
  EXPECT_TRUE(results[5].AsBool());
  EXPECT_EQ(results[6].AsInteger(), 9);
}

}  // namespace
}  // namespace formation_troops_test
