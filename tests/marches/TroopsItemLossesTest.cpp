// Soldier losses of a ready march: random placement on the units in battle (fixed seed), dead
// units, rows closing up, and new counts outside battle.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "TroopsItemStatusFixture.h"

namespace troops_item_test {
namespace {

using TroopsItemLossesTest = TroopsItemStatusFixture;

int32_t SoldiersOf(const TestMarch& march, int32_t soldierId) {
  int32_t sum = 0;
  for (const auto& unit : march.troopsUnits) {
    if (const int32_t* count = unit->troopsUnitData->soldiers->Find(soldierId)) sum += *count;
  }
  return sum;
}

// In battle, a count lowered from 100 to 40 takes up to 60 soldiers of that id off randomly
// picked units that hold it; a unit left with none dies; the data takes the new counts.
TEST_F(TroopsItemLossesTest, InBattleLossesArePlacedOnUnitsHoldingTheSoldier) {
  auto march =
      MakeMarch(80, MakeTroopsData(80, 1025, 0.0f, {{1, 11, 100}}),
                {{0, 0, 0, 0, 0}, {1, 0, 0, 11, 40}, {1, 1, 1, 11, 30}, {1, 2, 2, 11, 30}});
  SetGlobal("march", march);
  Run("march:UpdateTroopsData({[11] = 40})");

  const int32_t left = SoldiersOf(*march, 11);
  EXPECT_GE(left, 40);
  EXPECT_LT(left, 100) << "the fixed seed places losses";
  bool anyDead = false;
  for (const auto& unit : march->troopsUnits) {
    const bool emptied = unit->troopsUnitData->row > 0 && unit->troopsUnitData->soldierNum <= 0;
    EXPECT_EQ(unit->isDead, emptied);
    anyDead = anyDead || unit->isDead;
  }
  EXPECT_EQ(march->m_isDeadUnitOnBattle, anyDead);
  EXPECT_EQ(*march->troopsData()->GetAllData()->Find(1)->get()->Find(11), 40);
  EXPECT_EQ(march->troopsUnits[0]->troopsUnitData->soldierNum, 0) << "the hero holds no soldiers";
  Run("march = nil");
}

// A soldier id gone from the new counts loses all of its soldiers: when its whole row is down,
// the rows behind it step one unit forward along the heading; the hero row stays.
TEST_F(TroopsItemLossesTest, AWholeRowDownClosesTheRowsBehind) {
  const std::vector<RecordSpec> records = {
      {0, 0, 0, 0, 0}, {1, 0, 0, 11, 10}, {2, 0, 0, 12, 10}, {2, 1, 1, 12, 10}};
  auto march = MakeMarch(81, MakeTroopsData(81, 1025, 90.0f, {{1, 11, 10}, {1, 12, 20}}), records);
  march->UpdateTroopsData(march->troopsData()->GetSoliderDataForKV());  // no change, no loss
  EXPECT_FALSE(march->m_isDeadUnitOnBattle);

  orvessa::TroopsData::SoldierMap counts;
  counts.Add(12, 20);
  march->UpdateTroopsData(counts);

  ASSERT_TRUE(march->troopsUnits[1]->isDead) << "the fixed seed picks the row-1 unit";
  // The soldier ids are walked from the last (11) to the first (12, the larger count, ordered
  // first): the last placement, 12 without a loss, decides the flag.
  EXPECT_FALSE(march->m_isDeadUnitOnBattle);
  ExpectNear(march->troopsUnits[0]->GetTransform()->LocalPosition(), HomeOf(records[0]), "hero");
  for (size_t i = 2; i < records.size(); ++i) {
    ExpectNear(march->troopsUnits[i]->GetTransform()->LocalPosition(),
               HomeOf(records[i]) + engine::Vector3(1.0f, 0.0f, 0.0f), "one step along 90");
  }
}

// A row with a unit still standing does not close up.
TEST_F(TroopsItemLossesTest, ARowWithAStandingUnitStays) {
  const std::vector<RecordSpec> records = {
      {0, 0, 0, 0, 0}, {1, 0, 0, 11, 10}, {1, 1, 1, 12, 10}, {2, 0, 0, 13, 10}};
  auto march = MakeMarch(82, MakeTroopsData(82, 1025), records);
  march->troopsUnits[1]->isDead = true;
  march->WhenUnitDieOut(march->troopsUnits[1].Get(), 1);
  ExpectNear(march->troopsUnits[3]->GetTransform()->LocalPosition(), HomeOf(records[3]), "stays");
  march->troopsUnits[2]->isDead = true;
  march->WhenUnitDieOut(march->troopsUnits[2].Get(), 1);
  ExpectNear(march->troopsUnits[3]->GetTransform()->LocalPosition(),
             HomeOf(records[3]) + engine::Vector3(0.0f, 0.0f, 1.0f), "closes up");
}

// Placements that place nothing: no loss, a soldier id no unit holds, a single-unit march
// (each pass makes one pick fewer than there are units) and a march not ready.
TEST_F(TroopsItemLossesTest, PlacementsThatPlaceNothing) {
  struct Case {
    const char* name;
    std::vector<RecordSpec> records;
    int32_t soldierId;
    int32_t num;
    bool ready;
  };
  const std::vector<Case> cases = {
      {"no loss", {{0, 0, 0, 0, 0}, {1, 0, 0, 11, 10}}, 11, 0, true},
      {"a rise", {{0, 0, 0, 0, 0}, {1, 0, 0, 11, 10}}, 11, -5, true},
      {"absent id", {{0, 0, 0, 0, 0}, {1, 0, 0, 11, 10}}, 99, 10, true},
      {"one unit", {{1, 0, 0, 11, 10}}, 11, 10, true},
      {"not ready", {{0, 0, 0, 0, 0}, {1, 0, 0, 11, 10}}, 11, 10, false},
  };
  int64_t id = 83;
  for (const Case& c : cases) {
    auto march = MakeMarch(id, MakeTroopsData(id, 1025), c.records);
    ++id;
    march->loadPrefabOver = c.ready;
    SetGlobal("march", march);
    state_.SetGlobal("sid", lua::Value(static_cast<int64_t>(c.soldierId)));
    state_.SetGlobal("num", lua::Value(static_cast<int64_t>(c.num)));
    EXPECT_FALSE(Run("return march:LossSoldiers(sid, num)")[0].AsBool()) << c.name;
    EXPECT_EQ(SoldiersOf(*march, 11), 10) << c.name;
  }
  Run("march = nil");
}

// Outside battle new counts kill no unit; a layout of as many units as live ones (the hero and
// one matrix of three, with one matrix per profession) keeps them.
TEST_F(TroopsItemLossesTest, OutsideBattleNewCountsKeepTheUnits) {
  LoadFormationRows(formation_table_support::FixedRow(1, 1, -1, 1, 1));
  auto data = MakeTroopsData(90, 4, 0.0f, {{1, 11, 10}, {1, 12, 10}});
  data->bossList->push_back(900);
  auto march =
      MakeMarch(90, data, {{0, 0, 0, 0, 0}, {1, 0, 0, 11, 10}, {1, 0, 1, 12, 5}, {1, 0, 2, 12, 5}});
  const auto units = march->troopsUnits;
  SetGlobal("march", march);
  Run("march:UpdateTroopsData({[11] = 3, [12] = 10})");
  EXPECT_EQ(march->troopsUnits, units);
  for (const auto& unit : march->troopsUnits) EXPECT_FALSE(unit->isDead);
  EXPECT_EQ(SoldiersOf(*march, 11), 10) << "the units keep their counts";
  EXPECT_EQ(march->troopsData()->GetAllNum(), 13);
  Run("march = nil");
}

}  // namespace
}  // namespace troops_item_test
