// The march formation builder end to end: real march data, the soldier-matrix table loaded
// through the scripts, the records as the march would draw them.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "FormationTroopsFixture.h"
#include "formations/FormationTroops.h"
#include "marches/UnitType.h"

namespace formation_troops_test {
namespace {

using orvessa::UnitType;
using testing::ElementsAreArray;

class FormationTroopsBuilderTest : public FormationTroopsFixture {};

// Every field the builder sets, record by record, for layouts that each show one rule: the
// small-march start row and its limit of 8 soldiers, the per-unit shares and their leftovers,
// drawing from the last soldier id back, the descending order inside a matrix, the shown id
// counting empty entries, matrices from left to right with the last one a triangle, the dungeon
// spacings and cap, a row asking for more matrices than the cap, and a profession without a table
// row.
TEST_F(FormationTroopsBuilderTest, LaysOutHeroesRowsMatricesAndUnits) {
  struct Case {
    const char* name;
    std::string rows;
    std::vector<Soldier> soldiers;
    std::vector<int32_t> heroes;
    UnitType kind;
    std::vector<std::string> layout;
  };
  const std::vector<Case> cases = {
      {"6 soldiers and a hero: the hero in front, one matrix of 3 units of 2",
       FixedRow(1, 1, 1),
       {{1, 11, 6}},
       {501},
       UnitType::Troop,
       {"0,0,0,0 view=501 n=1 (0,1) {501:1}", "1,0,0,1 view=11 n=2 (0,-0.75) {11:2}",
        "1,0,1,1 view=11 n=2 (-0.5,-0.25) sub {11:2}",
        "1,0,2,1 view=11 n=2 (0.5,-0.25) sub {11:2}"}},
      {"2 soldiers: the third unit stands for none but still shows the id",
       FixedRow(1, 1, 1),
       {{1, 11, 2}},
       {501},
       UnitType::Troop,
       {"0,0,0,0 view=501 n=1 (0,1) {501:1}", "1,0,0,1 view=11 n=1 (0,-0.75) {11:1}",
        "1,0,1,1 view=11 n=1 (-0.5,-0.25) sub {11:1}",
        "1,0,2,1 view=11 n=1 (0.5,-0.25) sub {11:0}"}},
      {"8 soldiers: one row of one matrix, whatever the table row asks",
       FixedRow(1, 2, 2),
       {{1, 11, 8}},
       {501},
       UnitType::Troop,
       {"0,0,0,0 view=501 n=1 (0,1) {501:1}", "1,0,0,1 view=11 n=2 (0,-0.75) {11:2}",
        "1,0,1,1 view=11 n=2 (-0.5,-0.25) sub {11:2}",
        "1,0,2,1 view=11 n=2 (0.5,-0.25) sub {11:2}"}},
      {"9 soldiers: the table row's two rows, centred on the march",
       FixedRow(1, 2, 2),
       {{1, 11, 9}},
       {501},
       UnitType::Troop,
       {"0,0,0,0 view=501 n=1 (0,1.5) {501:1}", "1,0,0,1 view=11 n=1 (0,-0.25) {11:1}",
        "1,0,1,1 view=11 n=1 (-0.5,0.25) sub {11:1}", "1,0,2,1 view=11 n=1 (0.5,0.25) sub {11:1}",
        "2,0,0,1 view=11 n=1 (0,-1.25) {11:1}", "2,0,1,1 view=11 n=1 (-0.5,-0.75) sub {11:1}",
        "2,0,2,1 view=11 n=1 (0.5,-0.75) sub {11:1}"}},
      {"a small march of two professions starts at 0.5 with either number of rows",
       FixedRow(1, 1, 1) + FixedRow(2, 1, 1),
       {{1, 11, 3}, {2, 21, 3}},
       {},
       UnitType::Troop,
       {"1,0,0,1 view=21 n=1 (0,-0.75) {21:1}", "1,0,1,1 view=21 n=1 (-0.5,-0.25) sub {21:1}",
        "1,0,2,1 view=21 n=1 (0.5,-0.25) sub {21:1}", "2,0,0,1 view=11 n=1 (0,-1.75) {11:1}",
        "2,0,1,1 view=11 n=1 (-0.5,-1.25) sub {11:1}",
        "2,0,2,1 view=11 n=1 (0.5,-1.25) sub {11:1}"}},
      {"no heroes: the first soldier row is still row 1, behind an empty hero row",
       FixedRow(1, 1, 1),
       {{1, 11, 20}},
       {},
       UnitType::Troop,
       {"1,0,0,1 view=11 n=6 (0,-0.75) {11:6}", "1,0,1,1 view=11 n=6 (-0.5,-0.25) sub {11:6}",
        "1,0,2,1 view=11 n=6 (0.5,-0.25) sub {11:6}"}},
      {"two rows draw from the last soldier id back; the second shows the emptied id",
       FixedRow(1, 2, 2),
       {{1, 11, 10}, {1, 12, 10}},
       {},
       UnitType::Troop,
       {"1,0,0,1 view=12 n=3 (0,-0.25) {12:3}", "1,0,1,1 view=12 n=3 (-0.5,0.25) sub {12:3}",
        "1,0,2,1 view=12 n=3 (0.5,0.25) sub {12:3}", "2,0,0,1 view=12 n=3 (0,-1.25) {12:0 11:3}",
        "2,0,1,1 view=12 n=3 (-0.5,-0.75) sub {12:0 11:3}",
        "2,0,2,1 view=12 n=3 (0.5,-0.75) sub {12:0 11:3}"}},
      {"three matrices left to right, pairs then a triangle, ids in descending order",
       FixedRow(1, 3, 1),
       {{1, 11, 5}, {1, 13, 5}, {1, 12, 5}},
       {},
       UnitType::Troop,
       {"1,0,0,1 view=12 n=2 (-1,-0.75) {12:2}", "1,0,1,1 view=12 n=2 (-1.5,-0.25) sub {12:2}",
        "1,1,0,2 view=13 n=2 (0,-0.75) {13:2}", "1,1,1,2 view=13 n=2 (-0.5,-0.25) sub {13:2}",
        "1,2,0,3 view=13 n=1 (1,-0.75) {13:0 12:0 11:1}",
        "1,2,1,3 view=13 n=1 (0.5,-0.25) sub {13:0 12:0 11:1}",
        "1,2,2,3 view=13 n=1 (1.5,-0.25) sub {13:0 12:0 11:1}"}},
      {"a dungeon march: doubled spacings, at most 3 of 5 matrices, each with a larger share",
       FixedRow(1, 5, 1),
       {{1, 11, 50}},
       {501},
       UnitType::Dungeon,
       {"0,0,0,0 view=501 n=1 (0,1.5) {501:1}", "1,0,0,1 view=11 n=8 (-2,-2) {11:8}",
        "1,0,1,1 view=11 n=8 (-3,-1) sub {11:8}", "1,1,0,2 view=11 n=8 (0,-2) {11:8}",
        "1,1,1,2 view=11 n=8 (-1,-1) sub {11:8}", "1,2,0,3 view=11 n=5 (2,-2) {11:5}",
        "1,2,1,3 view=11 n=5 (1,-1) sub {11:5}", "1,2,2,3 view=11 n=5 (3,-1) sub {11:5}"}},
      {"8 matrices asked, 6 shown: the soldiers of all 8 share the 6",
       FixedRow(1, 8, 1),
       {{1, 11, 80}},
       {},
       UnitType::Troop,
       {"1,0,0,1 view=11 n=6 (-2.5,-0.75) {11:6}", "1,0,1,1 view=11 n=6 (-3,-0.25) sub {11:6}",
        "1,1,0,2 view=11 n=6 (-1.5,-0.75) {11:6}", "1,1,1,2 view=11 n=6 (-2,-0.25) sub {11:6}",
        "1,2,0,3 view=11 n=6 (-0.5,-0.75) {11:6}", "1,2,1,3 view=11 n=6 (-1,-0.25) sub {11:6}",
        "1,3,0,4 view=11 n=6 (0.5,-0.75) {11:6}", "1,3,1,4 view=11 n=6 (0,-0.25) sub {11:6}",
        "1,4,0,5 view=11 n=6 (1.5,-0.75) {11:6}", "1,4,1,5 view=11 n=6 (1,-0.25) sub {11:6}",
        "1,5,0,6 view=11 n=4 (2.5,-0.75) {11:4}", "1,5,1,6 view=11 n=4 (2,-0.25) sub {11:4}",
        "1,5,2,6 view=11 n=4 (3,-0.25) sub {11:4}"}},
      {"a profession without a table row is not shown, but counts toward the total",
       FixedRow(1, 1, 1),
       {{2, 21, 30}, {1, 11, 6}},
       {},
       UnitType::Troop,
       {"1,0,0,1 view=11 n=2 (0,-0.75) {11:2}", "1,0,1,1 view=11 n=2 (-0.5,-0.25) sub {11:2}",
        "1,0,2,1 view=11 n=2 (0.5,-0.25) sub {11:2}"}},
  };
  for (const Case& c : cases) {
    orvessa::FormationTroops::ResetStatics();
    Load(c.rows);
    auto march = March(c.soldiers, c.heroes);
    EXPECT_THAT(DescribeAll(Build(*march, c.kind)), ElementsAreArray(c.layout)) << c.name;
  }
}

// The hero places: the flag man at his own offset and not sub wherever he stands in the list,
// the second and third heroes behind to the sides, a fourth back at the front; a hero listed
// twice stands once. Every hero carries the whole hero table.
TEST_F(FormationTroopsBuilderTest, PlacesTheHeroesAndTheFlagMan) {
  manager_->flagManID = 900;
  struct Case {
    std::vector<int32_t> heroes;
    std::vector<std::string> layout;
  };
  const std::string all = " {900:1 501:1 502:1}";
  const std::string noFlag = " {501:1 502:1 503:1 504:1}";
  const std::vector<Case> cases = {
      {{900, 501, 502},
       {"0,0,0,0 view=900 n=1 (1,0)" + all, "0,0,1,0 view=501 n=1 (-1,0.5) sub {900:1 501:1 502:1}",
        "0,0,2,0 view=502 n=1 (-0.5,-0.5) sub {900:1 501:1 502:1}"}},
      {{501, 900, 502},
       {"0,0,0,0 view=501 n=1 (0,1) {501:1 900:1 502:1}",
        "0,0,1,0 view=900 n=1 (1,0) {501:1 900:1 502:1}",
        "0,0,2,0 view=502 n=1 (-0.5,-0.5) sub {501:1 900:1 502:1}"}},
      {{501, 502, 900},
       {"0,0,0,0 view=501 n=1 (0,1) {501:1 502:1 900:1}",
        "0,0,1,0 view=502 n=1 (-1,0.5) sub {501:1 502:1 900:1}",
        "0,0,2,0 view=900 n=1 (1,0) {501:1 502:1 900:1}"}},
      {{501, 501}, {"0,0,0,0 view=501 n=1 (0,1) {501:1}"}},
      {{501, 502, 503, 504},
       {"0,0,0,0 view=501 n=1 (0,1)" + noFlag, "0,0,1,0 view=502 n=1 (-1,0.5) sub" + noFlag,
        "0,0,2,0 view=503 n=1 (-0.5,-0.5) sub" + noFlag, "0,0,3,0 view=504 n=1 (0,1)" + noFlag}},
  };
  for (const Case& c : cases) {
    auto march = March({}, c.heroes);
    EXPECT_THAT(DescribeAll(Build(*march)), ElementsAreArray(c.layout))
        << testing::PrintToString(c.heroes);
  }
}

// Professions come in ascending number, except that Cavalry goes before Infantry when the march
// has both; a profession outside 1 to 5 with a table row takes its sorted place. Read off the
// soldier id each row shows (profession p shows p * 10 + 1).
TEST_F(FormationTroopsBuilderTest, OrdersTheProfessionRows) {
  std::string rows;
  for (const int32_t profession : {1, 2, 3, 4, 5, 7}) rows += FixedRow(profession, 1, 1);
  Load(rows);
  const std::vector<std::pair<std::vector<int32_t>, std::vector<int32_t>>> cases = {
      {{3, 1, 2}, {21, 11, 31}}, {{3, 1}, {11, 31}},        {{3, 2}, {21, 31}},
      {{7, 4, 2}, {21, 41, 71}}, {{5, 2, 1}, {21, 11, 51}},
  };
  for (const auto& [professions, shown] : cases) {
    std::vector<Soldier> soldiers;
    for (const int32_t p : professions) soldiers.emplace_back(p, p * 10 + 1, 10);
    std::vector<int32_t> rowViews;
    for (const auto& record : Build(*March(soldiers))) {
      if (record->index == 0) rowViews.push_back(record->viewSoldierID);
    }
    EXPECT_THAT(rowViews, ElementsAreArray(shown)) << testing::PrintToString(professions);
  }
}

// A mass march (more than 399,999 soldiers and formation type 1) takes the mass row and column
// limits; one soldier fewer, or formation type 0, takes the ordinary ones. One profession asking
// for 10 rows of 48 matrices is fitted to the limits.
TEST_F(FormationTroopsBuilderTest, AMassMarchTakesTheMassLimits) {
  Load(FixedRow(1, 48, 10));
  struct Case {
    int32_t soldiers;
    int32_t formationType;
    std::size_t rows;
    std::size_t matricesPerRow;
  };
  for (const Case& c : std::vector<Case>{{400000, 1, 6, 8}, {399999, 1, 4, 6}, {400000, 0, 4, 6}}) {
    std::map<int32_t, std::set<int32_t>> columnsByRow;
    for (const auto& record : Build(*March({{1, 11, c.soldiers}}, {}, 0.0f, c.formationType))) {
      columnsByRow[record->row].insert(record->column);
    }
    EXPECT_EQ(columnsByRow.size(), c.rows) << c.soldiers << " type " << c.formationType;
    for (const auto& [row, columns] : columnsByRow) {
      EXPECT_EQ(columns.size(), c.matricesPerRow) << c.soldiers << " row " << row;
    }
  }
}

// Six professions of one row each against a row limit of 4: every share is already 1, so the
// evening passes change nothing and all six soldier rows are laid out, centred on the march
// (start row 3 for the seven rows with the hero row).
TEST_F(FormationTroopsBuilderTest, RowsAtOneEachStayAboveTheLimit) {
  std::string rows;
  std::vector<Soldier> soldiers;
  for (const int32_t profession : {1, 2, 3, 4, 5, 7}) {
    rows += FixedRow(profession, 1, 1);
    soldiers.emplace_back(profession, profession * 10 + 1, 10);
  }
  Load(rows);
  std::map<int32_t, float> frontZByRow;
  for (const auto& record : Build(*March(soldiers))) {
    if (record->index == 0) frontZByRow[record->row] = record->initPosition.z;
  }
  const std::map<int32_t, float> expected = {{1, 1.75f},  {2, 0.75f},  {3, -0.25f},
                                             {4, -1.25f}, {5, -2.25f}, {6, -3.25f}};
  EXPECT_EQ(frontZByRow, expected);
}

// The heading turns every place about the march centre (clockwise from +z); the laid-out place
// stays in initPosition and the heading in dire.
TEST_F(FormationTroopsBuilderTest, TurnsThePlacesToTheHeading) {
  Load(FixedRow(1, 1, 1));
  struct Case {
    float heading;
    float heroX, heroZ;
    float leftUnitX, leftUnitZ;  // laid out at (-0.5, -0.25)
  };
  for (const Case& c : std::vector<Case>{{0.0f, 0.0f, 1.0f, -0.5f, -0.25f},
                                         {90.0f, 1.0f, 0.0f, -0.25f, 0.5f},
                                         {180.0f, 0.0f, -1.0f, 0.5f, 0.25f},
                                         {270.0f, -1.0f, 0.0f, 0.25f, -0.5f}}) {
    const auto records = Build(*March({{1, 11, 6}}, {501}, c.heading));
    ASSERT_EQ(records.size(), 4u);
    EXPECT_NEAR(records[0]->position.x, c.heroX, 1e-5f) << c.heading;
    EXPECT_NEAR(records[0]->position.z, c.heroZ, 1e-5f) << c.heading;
    EXPECT_NEAR(records[2]->position.x, c.leftUnitX, 1e-5f) << c.heading;
    EXPECT_NEAR(records[2]->position.z, c.leftUnitZ, 1e-5f) << c.heading;
    for (const auto& record : records) {
      EXPECT_EQ(record->dire, c.heading);
      EXPECT_EQ(record->position.y, 0.0f);
    }
    EXPECT_EQ(records[2]->initPosition, engine::Vector3(-0.5f, 0.0f, -0.25f));
  }
  // (1, 0, 0) at 90 degrees comes out at (0, 0, -1); the height is dropped.
  const auto turned = Run(R"(
    local p = FormationTroopsMatrix.New():GetNewPosition(90, Vector3.New(1, 5, 0))
    return p.x, p.y, p.z)");
  EXPECT_NEAR(turned[0].AsNumber(), 0.0, 1e-6);
  EXPECT_EQ(turned[1].AsNumber(), 0.0);
  EXPECT_NEAR(turned[2].AsNumber(), -1.0, 1e-6);
}

// A Guide march is laid out exactly as a Troop; the march's own soldier map keeps its counts; a
// build logs nothing.
TEST_F(FormationTroopsBuilderTest, GuideIsATroopAndTheMarchDataStays) {
  Load(FixedRow(1, 3, 2) + FixedRow(2, 2, 1));
  auto march = March({{1, 11, 40}, {1, 12, 25}, {2, 21, 30}}, {501, 502}, 30.0f);
  log_.Clear();
  const auto asTroop = DescribeAll(Build(*march, UnitType::Troop));
  EXPECT_EQ(DescribeAll(Build(*march, UnitType::Guide)), asTroop);
  EXPECT_FALSE(asTroop.empty());
  EXPECT_EQ(log_.Count(), 0u);
  const auto& army = *march->troopsData()->GetAllData();
  EXPECT_EQ(*army.Find(1)->get()->Find(11), 40);
  EXPECT_EQ(*army.Find(1)->get()->Find(12), 25);
  EXPECT_EQ(*army.Find(2)->get()->Find(21), 30);
}

// The script form: the builder object's Embattle with a kind given as a number; nil and a march
// without data give an empty array.
TEST_F(FormationTroopsBuilderTest, ScriptsCallEmbattleOnTheInstance) {
  Load(FixedRow(1, 1, 1));
  SetGlobal("march", March({{1, 11, 6}}, {501}));
  SetGlobal("bare", std::make_shared<troops_item_test::TestMarch>());
  const auto results = Run(R"(
    local list = FormationTroops.Instance:Embattle(march, false, 0)
    local unit = list[3]
    return #list, unit.row, unit.matrixIndex, unit.viewSoldierID, unit.soldierNum, unit.isSub,
      unit.soldiers[11], unit.initPosition.x, #FormationTroops.Instance:Embattle(nil, false, 0),
      #FormationTroops.Instance:Embattle(bare, false, 0)
  )");
  EXPECT_EQ(results[0].AsInteger(), 4);
  EXPECT_EQ(results[1].AsInteger(), 1);
  EXPECT_EQ(results[2].AsInteger(), 1);
  EXPECT_EQ(results[3].AsInteger(), 11);
  EXPECT_EQ(results[4].AsInteger(), 2);
  EXPECT_TRUE(results[5].AsBool());
  EXPECT_EQ(results[6].AsInteger(), 2);
  EXPECT_EQ(results[7].AsNumber(), -0.5);
  EXPECT_EQ(results[8].AsInteger(), 0);
  EXPECT_EQ(results[9].AsInteger(), 0);
  Run("march = nil bare = nil");
}

}  // namespace
}  // namespace formation_troops_test
