// The stance layout: the scale search, the widening past the stance table, three units per
// stance, the two-way soldier split, and the positions of the records.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "OlderLayoutMarch.h"
#include "formations/Formation.h"
#include "marches/TroopsItem.h"
#include "support/PlayerFixture.h"

namespace older_layout_test {
namespace {

using orvessa::Formation;

class FormationTest : public testing_support::PlayerFixture {
 protected:
  const Formation& layout_ = *Formation::Instance();
};

// "value value ... value", n times.
std::string Times(int32_t n, int32_t value) {
  std::string text;
  for (int32_t i = 0; i < n; ++i) text += (i ? " " : "") + std::to_string(value);
  return text;
}

// "row:profession:[soldierNum ...]:[shown id ...]:z" for a row of `units` equal units.
std::string Row(int32_t row, int32_t profession, int32_t units, int32_t count, int32_t shown,
                const char* z) {
  return std::to_string(row) + ":" + std::to_string(profession) + ":[" + Times(units, count) +
         "]:[" + Times(units, shown) + "]:" + z;
}

TEST_F(FormationTest, LaysRowsOutAtTheSmallestScaleThatFitsFiveRows) {
  struct Case {
    const char* name;
    std::vector<int32_t> heroes;
    std::vector<Soldier> soldiers;
    std::vector<std::string> rows;
  };
  const std::vector<Case> cases = {
      {"4 x 600 and one hero: 9 rows at scale 0, 5 at scale 1; 600 / 1000 stances raised to 1",
       {901},
       {{1, 11, 600}, {2, 21, 600}, {3, 31, 600}, {4, 41, 600}},
       {"0:0:[1]:[901]:2", Row(1, 1, 3, 600, 11, "1"), Row(2, 2, 3, 600, 21, "0"),
        Row(3, 3, 3, 600, 31, "-1"), Row(4, 4, 3, 600, 41, "-2")}},
      {"no heroes: professions 1 to 5 in that order from row 0, which shows its soldiers",
       {},
       {{3, 31, 600}, {1, 11, 600}, {4, 41, 600}, {2, 21, 600}},
       {Row(0, 1, 3, 600, 11, "1.5"), Row(1, 2, 3, 600, 21, "0.5"), Row(2, 3, 3, 600, 31, "-0.5"),
        Row(3, 4, 3, 600, 41, "-1.5")}},
      {"2500 soldiers: full rows of 1000 and a last row with the rest",
       {901},
       {{1, 11, 2500}},
       {"0:0:[1]:[901]:1.5", Row(1, 1, 3, 1000, 11, "0.5"), Row(2, 1, 3, 1000, 11, "-0.5"),
        Row(3, 1, 3, 500, 11, "-1.5")}},
      {"9000 soldiers: scale 2, rows of two stances of 1500",
       {901},
       {{1, 11, 9000}},
       {"0:0:[1]:[901]:1.5", Row(1, 1, 6, 3000, 11, "0.5"), Row(2, 1, 6, 3000, 11, "-0.5"),
        Row(3, 1, 6, 3000, 11, "-1.5")}},
      {"past scale 9 the one row is widened to five: pieces of 22,500, the last with the rest",
       {901},
       {{1, 11, 100001}},
       {"0:0:[1]:[901]:2", Row(1, 1, 12, 22500, 11, "1"), Row(2, 1, 12, 22500, 11, "0"),
        Row(3, 1, 12, 22500, 11, "-1"), Row(4, 1, 15, 32501, 11, "-2")}},
      {"widening splits the later of equal rows; the rows before it keep their places",
       {901},
       {{1, 11, 30000}, {2, 21, 30000}, {3, 31, 30000}},
       {"0:0:[1]:[901]:2", Row(1, 1, 15, 30000, 11, "1"), Row(2, 2, 15, 30000, 21, "0"),
        Row(3, 3, 12, 22500, 31, "-1"), Row(4, 3, 3, 7500, 31, "-2")}},
      {"six whole rows past scale 9: stances of 5000, five to a row",
       {901},
       {{1, 11, 12000}, {2, 21, 4999}, {3, 31, 5000}, {4, 41, 30000}, {5, 51, 1}},
       {"0:0:[1]:[901]:2.5", Row(1, 1, 6, 12000, 11, "1.5"), Row(2, 2, 3, 4999, 21, "0.5"),
        Row(3, 3, 3, 5000, 31, "-0.5"), Row(4, 4, 15, 30000, 41, "-1.5"),
        Row(5, 5, 3, 1, 51, "-2.5")}},
      {"no soldiers: the hero row alone", {901, 902}, {}, {"0:0:[2 2]:[901 902]:0"}},
      {"a profession outside 1 to 5 is not laid out",
       {901},
       {{7, 71, 500}, {1, 11, 100}},
       {"0:0:[1]:[901]:0.5", Row(1, 1, 3, 100, 11, "-0.5")}},
      {"two soldier ids split a row by their tenths, the first id from the left",
       {901, 902},
       {{1, 11, 700}, {1, 12, 300}, {2, 21, 500}, {2, 22, 300}, {2, 23, 200}, {3, 31, 100}},
       {"0:0:[2 2]:[901 902]:1.5", "1:1:[1000 1000 1000]:[11 11 12]:0.5",
        "2:2:[1000 1000 1000]:[21 22 22]:-0.5", Row(3, 3, 3, 100, 31, "-1.5")}},
      {"a six-unit row split 7 to 3",
       {901},
       {{1, 11, 4200}, {1, 12, 1800}},
       {"0:0:[1]:[901]:1", "1:1:[3000 3000 3000 3000 3000 3000]:[11 11 11 11 12 12]:0",
        "2:1:[3000 3000 3000 3000 3000 3000]:[11 11 11 11 12 12]:-1"}},
  };
  for (const Case& c : cases) {
    const auto march = MarchOf(c.heroes, c.soldiers);
    EXPECT_EQ(RowsOf(layout_.Embattle(*march, false)), c.rows) << c.name;
  }
  EXPECT_TRUE(log_.Warnings().empty());
}

// The records stand at their local points turned by the heading; a first layout keeps the
// initial positions unturned. Every record faces the heading, has no soldier table, no index
// and is no substitute.
TEST_F(FormationTest, RecordsStandAtTheirPointsTurnedByTheHeading) {
  using engine::Vector3;
  struct Case {
    float dire;
    bool isInit;
    std::vector<Vector3> positions;
    std::vector<Vector3> initPositions;
  };
  // Hero row of one at z 0.5, then a row of three at z -0.5.
  const std::vector<Vector3> local = {
      {0, 0, 0.5f}, {-0.5f, 0, -0.5f}, {0, 0, -0.5f}, {0.5f, 0, -0.5f}};
  const std::vector<Vector3> at90 = {
      {0.5f, 0, 0}, {-0.5f, 0, 0.5f}, {-0.5f, 0, 0}, {-0.5f, 0, -0.5f}};
  const std::vector<Vector3> at180 = {
      {0, 0, -0.5f}, {0.5f, 0, 0.5f}, {0, 0, 0.5f}, {-0.5f, 0, 0.5f}};
  const std::vector<Case> cases = {
      {0.0f, false, local, local}, {0.0f, true, local, local},   {90.0f, false, at90, at90},
      {90.0f, true, at90, local},  {180.0f, true, at180, local},
  };
  for (const Case& c : cases) {
    const auto march = MarchOf({901}, {{1, 11, 100}}, c.dire);
    const auto records = layout_.Embattle(*march, c.isInit);
    ASSERT_EQ(records.size(), local.size());
    for (std::size_t i = 0; i < records.size(); ++i) {
      const auto& record = *records[i];
      SCOPED_TRACE("heading " + Number(c.dire) + (c.isInit ? " first" : "") + ", record " +
                   std::to_string(i));
      EXPECT_NEAR(record.position.x, c.positions[i].x, 1e-6f);
      EXPECT_NEAR(record.position.z, c.positions[i].z, 1e-6f);
      EXPECT_EQ(record.position.y, 0.0f);
      EXPECT_NEAR(record.initPosition.x, c.initPositions[i].x, 1e-6f);
      EXPECT_NEAR(record.initPosition.z, c.initPositions[i].z, 1e-6f);
      EXPECT_EQ(record.dire, c.dire);
      EXPECT_FALSE(record.isSub);
      EXPECT_TRUE(record.soldiers->empty());
      EXPECT_EQ(record.index, -1);
    }
  }
}

TEST_F(FormationTest, RowSizesFollowTheStanceTables) {
  struct Case {
    int32_t scale;
    int32_t stances;
    int32_t soldiers;
  };
  const std::vector<Case> cases = {
      {-1, 1, 500},  {0, 1, 500},   {1, 1, 1000},  {2, 2, 3000},  {3, 2, 4000},
      {4, 3, 7500},  {5, 3, 9000},  {6, 4, 14000}, {7, 4, 16000}, {8, 5, 22500},
      {9, 5, 25000}, {10, 5, 2500}, {40, 5, 2500},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(layout_.GetOneRowStanceMaxNum(c.scale), c.stances) << "scale " << c.scale;
    EXPECT_EQ(layout_.GetOneRowSoldierMaxNum(c.scale), c.soldiers) << "scale " << c.scale;
  }
  // Only the negative scale was reported (once per call above).
  EXPECT_EQ(log_.Warnings().size(), 2u);
  EXPECT_EQ(log_.CountContaining("scale -1 is below 0"), 2);
}

TEST_F(FormationTest, RowDescriptionsCutEachProfessionInOrder) {
  using Rows = Formation::RowAndProf;
  const auto march =
      MarchOf({901, 902}, {{3, 31, 1000}, {6, 61, 50}, {1, 11, 1200}, {1, 12, 0}, {2, 21, 0}});
  const orvessa::TroopsData& data = *march->troopsData();
  auto text = [](const Rows& rows) {
    std::string line;
    for (const auto& row : rows) {
      line += "(" + std::to_string(row.profession) + "," + std::to_string(row.count) + ")";
    }
    return line;
  };
  // Rows of 500 while more than 500 remain, then the rest; an exact multiple leaves no empty
  // row, and a profession present with no soldiers gives none.
  EXPECT_EQ(text(layout_.GetRowAndProf(data, 500)), "(0,2)(1,500)(1,500)(1,200)(3,500)(3,500)");
  // One row per present profession, an empty one included.
  EXPECT_EQ(text(layout_.GetRowAndProfMax(data)), "(0,2)(1,1200)(2,0)(3,1000)");
  const auto noHeroes = MarchOf({}, {{1, 11, 100}});
  EXPECT_EQ(text(layout_.GetRowAndProfMax(*noHeroes->troopsData())), "(1,100)");
  EXPECT_TRUE(log_.Warnings().empty());

  EXPECT_TRUE(layout_.GetRowAndProf(data, 0).empty());
  EXPECT_EQ(log_.CountContaining("Formation.GetRowAndProf: 0 soldiers to a row is below 1"), 1);
}

TEST_F(FormationTest, AMarchWithoutDataGivesNoRecords) {
  const auto march = std::make_shared<orvessa::TroopsItem>();
  EXPECT_TRUE(layout_.Embattle(*march, true).empty());
  EXPECT_EQ(log_.CountContaining("Formation.Embattle: the march has no data"), 1);
}

}  // namespace
}  // namespace older_layout_test
