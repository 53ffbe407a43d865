// The unit-row layout: the scale, the rows set aside for large professions, the heroes' row with
// its extra record, the units drawing their soldiers, and the draw itself.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "OlderLayoutMarch.h"
#include "formations/Formation2.h"
#include "marches/TroopsItem.h"
#include "support/PlayerFixture.h"

namespace older_layout_test {
namespace {

using orvessa::Formation2;

class Formation2Test : public testing_support::PlayerFixture {
 protected:
  // The layout is one shared instance, used here through a const reference.
  const Formation2& layout_ = *Formation2::Instance();
};

// "profession:id:count ..." of the march's soldier map, in its order.
std::string ArmyText(const orvessa::TroopsData& data) {
  std::string text;
  for (const auto& [profession, soldiers] : *data.GetAllData()) {
    for (const auto& [id, count] : *soldiers) {
      text +=
          std::to_string(profession) + ":" + std::to_string(id) + ":" + std::to_string(count) + " ";
    }
  }
  return text;
}

TEST_F(Formation2Test, TheScaleCountsTheThresholdsBelowTheTotal) {
  // A total has to exceed a threshold to count it: 900 still gives 0 and 901 gives 1, 24000 gives
  // 1 and 24001 gives 2. Negative totals count none.
  const std::vector<std::pair<int32_t, int32_t>> cases = {
      {-5, 0}, {0, 0}, {900, 0}, {901, 1}, {1000, 1}, {24000, 1}, {24001, 2}, {45001, 2},
  };
  for (const auto& [total, scale] : cases) EXPECT_EQ(layout_.GetScale(total), scale) << total;
}

TEST_F(Formation2Test, RowsOfUnitsFollowTheHeroRow) {
  struct Case {
    const char* name;
    std::vector<int32_t> heroes;
    std::vector<Soldier> soldiers;
    std::vector<std::string> rows;
  };
  // 20,000 soldiers over three rows make 6,666 for each of the first two, which is six units of
  // 1,111. The third row takes the remaining 6,668: five units of 1,111 and a last one of 1,113.
  const std::string rowOf1111 = "[1111 1111 1111 1111 1111 1111]:[11 11 11 11 11 11]";
  // At scale 2 a full row has nine units. 30,000 over three rows is 10,000 a row: eight units of
  // 1,111 and a last one of 1,112.
  const std::string nineOf21 =
      "[1111 1111 1111 1111 1111 1111 1111 1111 1112]:"
      "[21 21 21 21 21 21 21 21 21]";
  // Each text reads row:profession:[soldiers per unit]:[ids shown]:z, with the heroes as row 0. In
  // the case of 1500, 700 and 300 soldiers, the first unit of 833 draws 300 of id 13 and 533 of id
  // 12 and shows 13, the smaller draw. The second draws the last 167 of id 12 and 666 of id 11 and
  // shows 12, and the third has only id 11 left.
  const std::vector<Case> cases = {
      {"1,000 in two professions: scale 1, one row each (spare 2 left unclaimed)",
       {901},
       {{1, 11, 600}, {2, 21, 400}},
       {"0:0:[1 1]:[901 0]:1", "1:1:[600]:[11]:0", "2:2:[400]:[21]:-1"}},
      {"two heroes and no soldiers: three hero records, the third showing 0",
       {901, 902},
       {},
       {"0:0:[1 1 1]:[901 902 0]:0"}},
      {"a claim takes the two spare rows; its rows share the total, the last row the rest",
       {901},
       {{1, 11, 20000}, {2, 21, 1000}},
       {"0:0:[1 1]:[901 0]:2", "1:1:" + rowOf1111 + ":1", "2:1:" + rowOf1111 + ":0",
        "3:1:[1111 1111 1111 1111 1111 1113]:[11 11 11 11 11 11]:-1", "4:2:[1000]:[21]:-2"}},
      {"the largest claim takes the spare rows first, whatever the army order",
       {901},
       {{1, 11, 20000}, {2, 21, 30000}, {3, 31, 100}},
       {"0:0:[1 1]:[901 0]:2.5",
        "1:1:[2222 2222 2222 2222 2222 2222 2222 2222 2224]:[11 11 11 11 11 11 11 11 11]:1.5",
        "2:2:" + nineOf21 + ":0.5", "3:2:" + nineOf21 + ":-0.5", "4:2:" + nineOf21 + ":-1.5",
        "5:3:[100]:[31]:-2.5"}},
      {"no spare row: nothing is set aside and the heroes stand at z 0",
       {901},
       {{1, 11, 100}, {2, 21, 100}, {3, 31, 100}},
       {"0:0:[1 1]:[901 0]:0", "1:1:[100]:[11]:-1", "2:2:[100]:[21]:-2", "3:3:[100]:[31]:-3"}},
      {"a profession without soldiers takes no row (its set-aside row still counts)",
       {901},
       {{1, 11, 0}, {2, 21, 100}},
       {"0:0:[1 1]:[901 0]:1", "1:2:[100]:[21]:0"}},
      {"each unit shows the soldier it holds least of",
       {901},
       {{1, 11, 1500}, {1, 12, 700}, {1, 13, 300}},
       {"0:0:[1 1]:[901 0]:0.5", "1:1:[833 833 834]:[13 12 11]:-0.5"}},
      {"a unit never shows a soldier id the unit before emptied",
       {901},
       {{1, 11, 5000}, {1, 12, 1000}},
       {"0:0:[1 1]:[901 0]:0.5", "1:1:[1000 1000 1000 1000 1000 1000]:[12 11 11 11 11 11]:-0.5"}},
  };
  for (const Case& c : cases) {
    const auto march = MarchOf(c.heroes, c.soldiers);
    // Taken before the layout, to be compared with the counts after it.
    const std::string army = ArmyText(*march->troopsData());
    EXPECT_EQ(RowsOf(layout_.Embattle(*march, true)), c.rows) << c.name;
    // The units drew from copies: the march's own counts are as they were.
    EXPECT_EQ(ArmyText(*march->troopsData()), army) << c.name;
  }
  // Checked after all cases, so an army without soldiers and a profession with a count of 0 are
  // ordinary input that logs nothing.
  EXPECT_TRUE(log_.Warnings().empty());
}

TEST_F(Formation2Test, RowsAreCentredAndTurnedByTheHeading) {
  struct Case {
    float dire;
    std::vector<float> heroX;
    std::vector<float> rowX;
    float heroZ;
    float rowZ;
  };
  // Records stand 0.5 apart around x 0, so six of them start at -2.5 * 0.5 = -1.25 and two at
  // -0.25. The two rows are 1 apart around z 0. A heading of 180 degrees flips the sign of both
  // coordinates but keeps the order of the records.
  const std::vector<Case> cases = {
      {0.0f, {-0.25f, 0.25f}, {-1.25f, -0.75f, -0.25f, 0.25f, 0.75f, 1.25f}, 0.5f, -0.5f},
      {180.0f, {0.25f, -0.25f}, {1.25f, 0.75f, 0.25f, -0.25f, -0.75f, -1.25f}, -0.5f, 0.5f},
  };
  for (const Case& c : cases) {
    const auto march = MarchOf({901}, {{1, 11, 6000}}, c.dire);
    const auto records = layout_.Embattle(*march, false);
    // The loop below indexes the expected values by record number, so a wrong count has to end the
    // test here.
    ASSERT_EQ(records.size(), c.heroX.size() + c.rowX.size());
    for (std::size_t i = 0; i < records.size(); ++i) {
      // The hero records come first in the result, and the unit records follow from heroX.size()
      // on.
      const bool hero = i < c.heroX.size();
      SCOPED_TRACE("heading " + Number(c.dire) + ", record " + std::to_string(i));
      EXPECT_NEAR(records[i]->position.x, hero ? c.heroX[i] : c.rowX[i - c.heroX.size()], 1e-6f);
      EXPECT_NEAR(records[i]->position.z, hero ? c.heroZ : c.rowZ, 1e-6f);
      EXPECT_NEAR(records[i]->initPosition.x, records[i]->position.x, 1e-6f);
      EXPECT_EQ(records[i]->dire, c.dire);
      EXPECT_EQ(records[i]->index, -1);
      EXPECT_TRUE(records[i]->soldiers->empty());
    }
  }
}

TEST_F(Formation2Test, TheDrawWalksTheSoldiersFromTheLast) {
  struct Case {
    const char* name;
    std::vector<std::pair<int32_t, int32_t>> soldiers;
    int32_t want;
    int32_t shown;
    std::string left;
  };
  // In the case {101: 1, 102: 5, 103: 2} wanting 4, the walk takes both of 103, which drops out,
  // then 2 of 102, which keeps 3, and never reaches 101. The draws are equal, so 103 is shown as
  // the first walked. An id is removed when it is emptied, but a draw of 0 leaves it in place.
  const std::vector<Case> cases = {
      {"{A: 5, B: 5} wanting 7: all of B, 2 of A; A is the smaller draw",
       {{101, 5}, {102, 5}},
       7,
       101,
       "101:3"},
      {"wanting 0: B gives nothing and keeps all", {{101, 5}, {102, 5}}, 0, 102, "101:5 102:5"},
      {"wanting everything: equal draws show the first walked", {{101, 5}, {102, 5}}, 10, 102, ""},
      {"wanting more than there is", {{101, 5}, {102, 5}}, 12, 102, ""},
      {"equal draws of 2: the first walked", {{101, 1}, {102, 5}, {103, 2}}, 4, 103, "101:1 102:3"},
      {"an id without soldiers is passed over and dropped", {{101, 5}, {102, 0}}, 3, 101, "101:2"},
      {"an empty table gives 200001", {}, 3, 200001, ""},
  };
  for (const Case& c : cases) {
    // Built anew for each case, because the draw takes its soldiers out of the table it is given.
    Formation2::SoldierMap table;
    for (const auto& [id, count] : c.soldiers) table.Add(id, count);
    EXPECT_EQ(layout_.GetUnitSoliderID(table, c.want, 1), c.shown) << c.name;
    std::string left;
    for (const auto& [id, count] : table) {
      left += (left.empty() ? "" : " ") + std::to_string(id) + ":" + std::to_string(count);
    }
    EXPECT_EQ(left, c.left) << c.name;
  }
  // Wanting more than the table holds and drawing from an empty table are both answered without a
  // warning.
  EXPECT_TRUE(log_.Warnings().empty());

  Formation2::SoldierMap table;
  table.Add(101, 5);
  // A negative number is refused before anything is drawn: the answer is the same as for an empty
  // table, the 5 soldiers stay, and one warning is logged.
  EXPECT_EQ(layout_.GetUnitSoliderID(table, -1, 2), 200001);
  EXPECT_EQ(*table.Find(101), 5);
  EXPECT_EQ(log_.CountContaining("Formation2.GetUnitSoliderID: cannot draw -1 soldiers"), 1);
}

TEST_F(Formation2Test, AMarchWithoutDataGivesNoRecords) {
  // A march made without further setup has no data; the layout answers with an empty list and one
  // warning.
  const auto march = std::make_shared<orvessa::TroopsItem>();
  EXPECT_TRUE(layout_.Embattle(*march, false).empty());
  EXPECT_EQ(log_.CountContaining("Formation2.Embattle: the march has no data"), 1);
}

}  // namespace
}  // namespace older_layout_test
