/*
 * Checks how new soldier counts are merged into existing march data, how the data is flattened
 * into one map, and how two marches are compared. Most tests start from one march with two
 * professions and a soldier table that the fixture's constructor fills. The merge needs that table
 * to find the profession of a soldier it does not hold yet. Order matters throughout: soldiers and
 * professions are compared as sequences, not as sets.
 */
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "TroopsDataFixture.h"
#include "marches/TroopsData.h"

namespace {

using orvessa::TroopsData;
using troops_data_testing::Army;
using troops_data_testing::ArmyOf;
using troops_data_testing::Soldiers;
using troops_data_testing::SoldiersOf;

// Keeps the order of the entries, which matters because a merge takes new soldiers from the last
// entry to the first.
TroopsData::SoldierMap SoldierCountsOf(const Soldiers& entries) {
  TroopsData::SoldierMap counts;
  for (const auto& [soldierId, count] : entries) counts.Add(soldierId, count);
  return counts;
}

// Professions 1: 12 (300), 13 (300), 11 (100); 2: 21 (50).
constexpr const char* kTwoProfessionMarch = R"({arms = {
    {key = 11, value = 100, profession = 1, grade = 1},
    {key = 12, value = 300, profession = 1, grade = 1},
    {key = 13, value = 300, profession = 1, grade = 1},
    {key = 21, value = 50, profession = 2, grade = 1}}})";

class TroopsDataMergeTest : public troops_data_testing::TroopsDataFixture {
 protected:
  TroopsDataMergeTest() {
    // 99 is in no profession; 51 is a pikeman, a profession the merge does not take.
    SetSoldierTypes(R"({{soldierId = 11, soldierType = 1}, {soldierId = 12, soldierType = 1},
        {soldierId = 13, soldierType = 1}, {soldierId = 21, soldierType = 2},
        {soldierId = 22, soldierType = 2}, {soldierId = 31, soldierType = 3},
        {soldierId = 32, soldierType = 3}, {soldierId = 51, soldierType = 5}})");
  }
};

TEST_F(TroopsDataMergeTest, NewCountsReplaceTheOldOnesAndNewSoldiersJoinTheirProfession) {
  struct Merge {
    const char* what;
    Soldiers counts;
    Army after;
  };
  // In the second case 12 takes its count in place, and profession 2 goes because 21 is not
  // listed. Then, from the back, 51 and 99 are dropped, 32 opens profession 3, 31 joins it, and 22
  // opens profession 2 again, which gives the order 1, 3, 2. In the fourth case -5 + 2 is -3, so
  // profession 1 goes and is rebuilt as 13, 12.
  const Merge cases[] = {
      {"listed soldiers take their counts in place, the others and an emptied profession go",
       {{12, 250}, {11, 40}},
       {{1, {{12, 250}, {11, 40}}}}},
      {"new soldiers are taken last first, into their profession or a new one at the end",
       {{12, 5}, {22, 3}, {31, 2}, {32, 7}, {99, 4}, {51, 6}},
       {{1, {{12, 5}}}, {3, {{32, 7}, {31, 2}}}, {2, {{22, 3}}}}},
      {"a profession whose counts are all 0 goes, then comes back at the end with them at 0",
       {{12, 0}, {13, 0}, {21, 4}},
       {{2, {{21, 4}}}, {1, {{13, 0}, {12, 0}}}}},
      {"a profession summing below 0 goes too",
       {{12, -5}, {13, 2}, {21, 1}},
       {{2, {{21, 1}}}, {1, {{13, 2}, {12, -5}}}}},
      {"a soldier the soldier table does not know is dropped", {{99, 5}}, {}},
  };
  for (const Merge& merge : cases) {
    SCOPED_TRACE(merge.what);
    // Built anew for each case, because a merge changes the data in place.
    const auto data = March(kTwoProfessionMarch);
    data->SetSoliderDataForKV(SoldierCountsOf(merge.counts));
    EXPECT_EQ(ArmyOf(*data), merge.after);
    EXPECT_EQ(data->totalSoldierNum, 700);  // the reported total is never recomputed
  }
}

TEST_F(TroopsDataMergeTest, AMergeKeepsTheSoldierMapsItDoesNotRebuild) {
  const auto data = March(kTwoProfessionMarch);
  // Holding the pointer keeps the old map alive, so a rebuilt map cannot reuse its address and
  // pass for the same one.
  const std::shared_ptr<TroopsData::SoldierMap> infantry = *data->armyDict->Find(1);
  data->SetSoliderDataForKV(SoldierCountsOf({{12, 1}, {21, 2}}));
  EXPECT_EQ(*data->armyDict->Find(1), infantry);
  // Emptied and refilled, a profession has a new map.
  data->SetSoliderDataForKV(SoldierCountsOf({{12, 0}, {21, 2}}));
  EXPECT_NE(*data->armyDict->Find(1), infantry);
}

TEST_F(TroopsDataMergeTest, ScriptsMergeCountsFromATableOfSoldierIds) {
  // Both ids are already held under profession 1, so their counts are set in place and the
  // unspecified order in which Lua walks a table has no effect. Soldier 11 is not listed and goes,
  // which leaves 7 + 1 = 8.
  const std::vector<lua::Value> results = Run(R"(
    local data = TroopsData.New(march())
    data:SetSoliderDataForKV({[12] = 7, [13] = 1})
    return data:GetAllNum(), data:GetFirstSID(1), data.totalSoldierNum
  )");
  ASSERT_EQ(results.size(), 3u);
  EXPECT_EQ(results[0].AsInteger(), 8);
  EXPECT_EQ(results[1].AsInteger(), 12);
  EXPECT_EQ(results[2].AsInteger(), 700);
}

TEST_F(TroopsDataMergeTest, TheFlatViewListsEverySoldierInProfessionOrder) {
  const auto data = March(kTwoProfessionMarch);
  EXPECT_EQ(SoldiersOf(data->GetSoliderDataForKV()),
            (Soldiers{{12, 300}, {13, 300}, {11, 100}, {21, 50}}));

  // A merge can file a soldier under the profession the soldier table gives it while it stays
  // under another: the flat view keeps its first count and says so.
  auto army = std::make_shared<TroopsData::ArmyDict>();
  auto first = std::make_shared<TroopsData::SoldierMap>();
  first->Add(11, 5);
  auto second = std::make_shared<TroopsData::SoldierMap>();
  second->Add(11, 7);
  second->Add(21, 1);
  // Profession 3 is added first, so its count 5 for soldier 11 wins over the 7 under profession 2.
  // The counts are not added up.
  army->Add(3, first);
  army->Add(2, second);
  log_.Clear();
  const TroopsData twice(nullptr, army);
  EXPECT_EQ(SoldiersOf(twice.GetSoliderDataForKV()), (Soldiers{{11, 5}, {21, 1}}));
  EXPECT_EQ(log_.CountContaining("soldier id 11 is listed under a second profession (2)"), 1);
}

TEST_F(TroopsDataMergeTest, ChangeIsJudgedByHeroesThenByProfessionsAndSoldierMapObjects) {
  const auto base = March(kTwoProfessionMarch);
  auto reversed = std::make_shared<TroopsData::ArmyDict>();
  reversed->Add(2, *base->armyDict->Find(2));
  reversed->Add(1, *base->armyDict->Find(1));
  using Bosses = TroopsData::BossList;
  struct Comparison {
    const char* what;
    std::shared_ptr<TroopsData> other;
    bool changed;
  };
  // Maps are compared by identity, not by content: a second march built from the same text counts
  // as changed. Hero lists of different lengths and differing numbers of professions are not taken
  // as a change, so a caller cannot rely on this answer to notice an added deputy.
  const Comparison cases[] = {
      {"the same heroes and soldier map objects",
       std::make_shared<TroopsData>(base->bossList, base->armyDict), false},
      {"another hero at one position",
       std::make_shared<TroopsData>(std::make_shared<Bosses>(Bosses{999}), base->armyDict), true},
      {"hero lists of two lengths decide nothing",
       std::make_shared<TroopsData>(std::make_shared<Bosses>(Bosses{101, 5}), base->armyDict),
       false},
      {"a different number of professions answers unchanged",
       March("{arms = {{key = 11, value = 100, profession = 1, grade = 1}}}"), false},
      {"equal soldiers in other map objects", March(kTwoProfessionMarch), true},
      {"the same maps under professions in another order",
       std::make_shared<TroopsData>(base->bossList, reversed), true},
  };
  for (const Comparison& comparison : cases) {
    SCOPED_TRACE(comparison.what);
    EXPECT_EQ(base->IsDataChanged(*comparison.other), comparison.changed);
  }
}

}  // namespace
