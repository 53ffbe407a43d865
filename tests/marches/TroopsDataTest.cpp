/*
 * Checks the march data itself: how it is built from a script table or from ready collections,
 * which input is refused, and how counts, first soldiers, proportions and texts are derived from
 * it. Building orders the soldiers of a profession by descending count, and GetFirstSID and
 * GetProportion depend on that order. The reported total is stored apart from the soldier counts
 * and is not their sum. The last test goes through the same members from Lua.
 */
#include "marches/TroopsData.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "TroopsDataFixture.h"

namespace {

using orvessa::EnumTroopsProfession;
using orvessa::TroopsData;
using troops_data_testing::Army;
using troops_data_testing::ArmyOf;
using troops_data_testing::Soldiers;

class TroopsDataTest : public troops_data_testing::TroopsDataFixture {};

TEST_F(TroopsDataTest, TheCreationTableFillsTheCreatureFieldsAndTheMarchFields) {
  const auto data = March(R"({speed = 12.5, direction = 90, startTime = 1700000000123,
      head = "h", headFrame = "hf", headFrameBattle = "hfb", headBattle = "hb",
      renderState = false, deputyId = 102, troopTypeForFormation = 3, relation = 2,
      path = {postions = {{x = 10, y = 7}, {x = 4}}}})");
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(data->id, 5);
  EXPECT_EQ(data->status, 4);
  EXPECT_EQ(data->pid, "p1");
  EXPECT_EQ(data->name, "Vanguard");
  EXPECT_EQ(data->lvl, 3);
  EXPECT_EQ(data->speed, 12.5f);
  EXPECT_EQ(data->direction, 90.0f);
  // There is no key for wantDirection in the table; it starts out equal to direction.
  EXPECT_EQ(data->wantDirection, 90.0f);
  // This value does not fit in 32 bits, so the field has to stay 64 bits wide.
  EXPECT_EQ(data->startTime, 1700000000123);
  EXPECT_EQ(data->totalSoldierNum, 700);
  EXPECT_EQ(data->head, "h");
  EXPECT_EQ(data->headFrame, "hf");
  EXPECT_EQ(data->headFrameBattle, "hfb");
  EXPECT_EQ(data->headBattle, "hb");
  EXPECT_FALSE(data->renderState);
  EXPECT_EQ(*data->bossList, (TroopsData::BossList{101, 102}));
  EXPECT_EQ(data->troopTypeForFormation, 3);
  EXPECT_EQ(data->relation, 2);
  EXPECT_EQ(data->battleTarget, 0);
  ASSERT_EQ(data->luaPath->size(), 2u);
  EXPECT_EQ((*data->luaPath)[0].x, 10.0f);
  EXPECT_EQ((*data->luaPath)[0].y, 7.0f);
  EXPECT_EQ((*data->luaPath)[1].x, 4.0f);
  // The second path point has no y and is read as 0 rather than refused.
  EXPECT_EQ((*data->luaPath)[1].y, 0.0f);

  // Optional keys left out: their defaults, none for the texts, an empty (not missing) path.
  const auto bare = March("{info = {}}");
  EXPECT_EQ(bare->id, 0);
  EXPECT_EQ(bare->pid, std::nullopt);
  EXPECT_EQ(bare->name, std::nullopt);
  // A table without the key gives 0, while data made without any table has relation -1, as the
  // text form test shows.
  EXPECT_EQ(bare->relation, 0);
  ASSERT_NE(bare->luaPath, nullptr);
  EXPECT_TRUE(bare->luaPath->empty());
}

TEST_F(TroopsDataTest, TheMainHeroIsAlwaysListedAndTheDeputyOnlyAboveZero) {
  struct Heroes {
    const char* changes;
    TroopsData::BossList bosses;
  };
  // The main hero is listed even with id 0, so position 0 belongs to it and a deputy stands at
  // position 1 or nowhere.
  const Heroes cases[] = {
      {"{heroId = NONE}", {0}},
      {"{heroId = 7, deputyId = 0}", {7}},
      {"{heroId = 7, deputyId = -3}", {7}},
      {"{heroId = 7, deputyId = 8}", {7, 8}},
      {"{heroId = 0, deputyId = 8}", {0, 8}},
  };
  for (const Heroes& heroes : cases) {
    SCOPED_TRACE(heroes.changes);
    const auto data = March(heroes.changes);
    EXPECT_EQ(*data->GetAllBoss(), heroes.bosses);
    EXPECT_EQ(data->GetBossNum(), static_cast<int32_t>(heroes.bosses.size()));
    EXPECT_EQ(data->GetHeroID(0), heroes.bosses[0]);
    // Outside the list: 0, on either side.
    EXPECT_EQ(data->GetHeroID(-1), 0);
    EXPECT_EQ(data->GetHeroID(static_cast<int32_t>(heroes.bosses.size())), 0);
  }
}

// Keys are read in a fixed order, so the first missing one is the one reported.
TEST_F(TroopsDataTest, AMissingOrMistypedRequiredKeyFailsTheBuild) {
  struct Failure {
    const char* changes;
    const char* message;
  };
  // With both totalSoldierNum and renderState missing, the int message shows that the total is
  // read first. Values are not converted: the text "700" is no int, 1 is no bool, and 2^40, which
  // is 1099511627776, is refused rather than cut to 32 bits.
  const Failure cases[] = {
      {"{info = NONE}", "can not assign nil to LuaTable"},
      {"{totalSoldierNum = NONE}", "can not assign nil to int"},
      {"{totalSoldierNum = NONE, renderState = NONE}", "can not assign nil to int"},
      {R"({totalSoldierNum = "700"})", "can not assign string to int"},
      {"{totalSoldierNum = 2^40}", "can not assign 1099511627776 to int"},
      {"{renderState = NONE}", "can not assign nil to bool"},
      {"{renderState = 1}", "can not assign 1 to bool"},
      {"{arms = NONE}", "can not assign nil to LuaTable"},
      {"{arms = {5}}", "can not assign 5 to LuaTable"},
      {"{arms = {{key = 11, value = 1, profession = 1}}}", "can not assign nil to int"},
      {"{arms = {{key = 11, value = 1, grade = 1}}}", "can not assign nil to int"},
      {"{arms = {{key = 11, value = 2.5, profession = 1, grade = 1}}}",
       "can not assign 2.5 to int"},
      {"{arms = {{key = 11, value = 1, profession = 1, grade = 1}, "
       "{key = 11, value = 2, profession = 1, grade = 1}}}",
       "soldier id 11 is listed twice under profession 1"},
  };
  for (const Failure& failure : cases) {
    SCOPED_TRACE(failure.changes);
    const std::string error = BuildError(failure.changes);
    // Only a part of the error is matched, since a script error may carry more text around the
    // message.
    EXPECT_NE(error.find(failure.message), std::string::npos) << error;
  }
  // The engine side sees the same failure as an exception, and no data.
  const lua::LuaTable table = Run("return march({renderState = NONE})")[0].AsTable();
  // The braces matter: with round brackets the statement would declare a variable named table
  // instead of building the data.
  EXPECT_THROW(TroopsData{table}, std::invalid_argument);
  // One soldier id under two professions is no duplicate for the reader.
  EXPECT_EQ(BuildError("{arms = {{key = 11, value = 1, profession = 1, grade = 1}, "
                       "{key = 11, value = 2, profession = 2, grade = 1}}}"),
            "");
}

TEST_F(TroopsDataTest, AHoleInTheSoldierListIsSkipped) {
  // The length covers index 2, which holds nothing.
  const auto data = March(R"({arms = setmetatable({
      {key = 11, value = 5, profession = 2, grade = 1},
      [3] = {key = 12, value = 9, profession = 2, grade = 1}}, {__len = function() return 3 end})})");
  EXPECT_EQ(ArmyOf(*data), (Army{{2, {{12, 9}, {11, 5}}}}));
}

TEST_F(TroopsDataTest, SoldiersAreHeldByDescendingCountStableForTiesAndProfessionsAsFirstSeen) {
  const auto data = March(R"({arms = {
      {key = 31, value = 5, profession = 3, grade = 1},
      {key = 11, value = 100, profession = 1, grade = 1},
      {key = 12, value = 300, profession = 1, grade = 1},
      {key = 32, value = 5, profession = 3, grade = 1},
      {key = 13, value = 300, profession = 1, grade = 1},
      {key = 21, value = 1, profession = 2, grade = 1},
      {key = 33, value = 6, profession = 3, grade = 1}}})");
  // Profession 3 comes first because its soldier 31 opens the list. Within it, 33 leads with 6,
  // and the tied 31 and 32 keep their list order.
  EXPECT_EQ(ArmyOf(*data), (Army{{3, {{33, 6}, {31, 5}, {32, 5}}},
                                 {1, {{12, 300}, {13, 300}, {11, 100}}},
                                 {2, {{21, 1}}}}));
  EXPECT_EQ(data->GetFirstSID(1), 12);
  EXPECT_EQ(data->GetFirstSID(3), 33);
  EXPECT_EQ(data->GetFirstSID(4), 0);
  // Only the first two soldiers count: 300 of 600 gives 5 and 5. Including the 100 of soldier 11
  // would give 4.
  EXPECT_EQ(data->GetProportion(1), (std::array<int32_t, 4>{12, 5, 13, 5}));
}

TEST_F(TroopsDataTest, TheListConstructorAndSetAllDataKeepTheGivenCollectionsAndOrderThem) {
  auto bosses = std::make_shared<TroopsData::BossList>(TroopsData::BossList{7, 8});
  auto army = std::make_shared<TroopsData::ArmyDict>();
  auto infantry = std::make_shared<TroopsData::SoldierMap>();
  infantry->Add(11, 5);
  infantry->Add(12, 9);
  army->Add(1, infantry);
  const TroopsData data(bosses, army);
  // These compare pointers: the data holds the caller's own collections, and ordering by count
  // happens inside them, so the caller sees the new order too.
  EXPECT_EQ(data.GetAllBoss(), bosses);
  EXPECT_EQ(data.GetAllData(), army);
  EXPECT_EQ(ArmyOf(data), (Army{{1, {{12, 9}, {11, 5}}}}));
  EXPECT_EQ(data.totalSoldierNum, 0);
  EXPECT_TRUE(data.renderState);

  // None stands for an empty collection, never for a missing one.
  TroopsData fromNothing(nullptr, nullptr);
  EXPECT_EQ(fromNothing.GetBossNum(), 0);
  EXPECT_EQ(fromNothing.GetAllNum(), 0);
  auto withHole = std::make_shared<TroopsData::ArmyDict>();
  withHole->Add(2, nullptr);
  fromNothing.SetAllData(withHole);
  EXPECT_EQ(fromNothing.GetAllData(), withHole);
  // ArmyOf dereferences the map, so this also shows that the null under profession 2 was replaced
  // by an empty map in the caller's own dictionary.
  EXPECT_EQ(ArmyOf(fromNothing), (Army{{2, {}}}));
  EXPECT_EQ(fromNothing.GetFirstSID(2), 0);
  fromNothing.SetAllData(nullptr);
  EXPECT_EQ(fromNothing.GetAllData()->size(), 0u);
}

TEST_F(TroopsDataTest, TheProportionSplitsTheFirstTwoSoldiersInTenths) {
  struct Split {
    int32_t first;
    int32_t second;
    std::optional<std::array<int32_t, 4>> proportion;
  };
  // The first share is first / (first + second) x 10, rounded down, and the second is what remains
  // to 10: 95 and 5 give 9.5, so 9 and 1. There is no answer when the first share comes to 0 or
  // either count is not positive, even if the sum is above 0, as with 2147483647 and -2147483646.
  const Split cases[] = {
      {95, 5, std::array<int32_t, 4>{1, 9, 2, 1}},
      {99, 1, std::array<int32_t, 4>{1, 9, 2, 1}},  // floor(9.9)
      {50, 50, std::array<int32_t, 4>{1, 5, 2, 5}},
      // 0.7f x 10 is 7 in single precision (6.99999988 when widened before multiplying).
      {7, 3, std::array<int32_t, 4>{1, 7, 2, 3}},
      {9, 1, std::array<int32_t, 4>{1, 9, 2, 1}},
      // The sum of two large counts does not wrap.
      {2147483647, 2147483647, std::array<int32_t, 4>{1, 5, 2, 5}},
      {1, 99, std::nullopt},  // share 0 (this order only after a merge, which does not reorder)
      {100, 0, std::nullopt},
      {0, 0, std::nullopt},
      {-5, 10, std::nullopt},
      {5, -5, std::nullopt},
      {2147483647, -2147483646, std::nullopt},
  };
  for (const Split& split : cases) {
    SCOPED_TRACE(std::to_string(split.first) + " / " + std::to_string(split.second));
    // The list constructor orders by count; a merge then sets the counts in place.
    auto army = std::make_shared<TroopsData::ArmyDict>();
    auto soldiers = std::make_shared<TroopsData::SoldierMap>();
    // Counts 2 and 1 keep soldier 1 in front while the constructor orders them. The case's counts
    // are then written through the shared map, so that 1 and 99 stay in this order.
    soldiers->Add(1, 2);
    soldiers->Add(2, 1);
    army->Add(3, soldiers);
    TroopsData data(nullptr, army);
    soldiers->At(0).second = split.first;
    soldiers->At(1).second = split.second;
    EXPECT_EQ(data.GetProportion(3), split.proportion);
  }

  const auto one = March("{arms = {{key = 11, value = 5, profession = 1, grade = 1}}}");
  // Both a profession with a single soldier and one that is not in the march have no proportion.
  EXPECT_EQ(one->GetProportion(1), std::nullopt);
  EXPECT_EQ(one->GetProportion(2), std::nullopt);
}

TEST_F(TroopsDataTest, CountsAreSummedPerProfessionAndOverAllApartFromTheReportedTotal) {
  const auto data = March(R"({totalSoldierNum = 50, arms = {
      {key = 11, value = 100, profession = 1, grade = 1},
      {key = 12, value = 300, profession = 1, grade = 1},
      {key = 21, value = 7, profession = 2, grade = 1}}})");
  EXPECT_EQ(data->GetNumByProfession(1), 400);
  // The enum overload reaches the same profession as the number 2.
  EXPECT_EQ(data->GetNumByProfession(EnumTroopsProfession::Cavalry), 7);
  EXPECT_EQ(data->GetNumByProfession(3), 0);
  // 100 + 300 + 7 is 407, while the table reports 50; neither value is corrected by the other.
  EXPECT_EQ(data->GetAllNum(), 407);
  EXPECT_EQ(data->totalSoldierNum, 50);
  EXPECT_TRUE(data->IsInclude(2));
  EXPECT_FALSE(data->IsInclude(3));

  data->ClearSoliders();
  EXPECT_EQ(data->GetAllNum(), 0);
  // Clearing the soldiers also sets the reported total to 0, unlike a merge, which leaves it
  // alone. The heroes stay.
  EXPECT_EQ(data->totalSoldierNum, 0);
  EXPECT_FALSE(data->IsInclude(1));
  EXPECT_EQ(*data->bossList, TroopsData::BossList{101});

  // A sum beyond 32 bits holds at the bound rather than turning negative.
  const auto huge = March(R"({arms = {
      {key = 11, value = 2147483647, profession = 1, grade = 1},
      {key = 12, value = 2147483647, profession = 1, grade = 1}}})");
  // The true sum is 4294967294. Both the sum for one profession and the sum over all must stop at
  // the largest 32-bit value.
  EXPECT_EQ(huge->GetNumByProfession(1), 2147483647);
  EXPECT_EQ(huge->GetAllNum(), 2147483647);
}

TEST_F(TroopsDataTest, TheTextFormAndTheDebugDumps) {
  const auto data = March(R"({speed = 12.5, direction = 90, startTime = 1700000000123,
      head = "h", headFrame = "hf", relation = 2, deputyId = 102, arms = {
      {key = 11, value = 100, profession = 1, grade = 1},
      {key = 21, value = 7, profession = 2, grade = 1},
      {key = 12, value = 300, profession = 1, grade = 1}}})");
  // totalNum is the reported 700, not the 407 soldiers listed. bcount counts the two heroes, and
  // acount the two professions rather than the three soldiers.
  EXPECT_EQ(data->ToString(),
            "id:5,speed:12.5,direction:90,startTime:1700000000123,totalNum:700,status:4,pid:p1"
            "name:Vanguard,head:h,headFrame:hf,lvl:3,relation:2,bcount:2,acount:2,"
            "renderState:True");
  // Missing texts are printed as nothing, so pid, name, head and headFrame keep their labels with
  // no value behind them.
  EXPECT_EQ(TroopsData().ToString(),
            "id:0,speed:0,direction:0,startTime:0,totalNum:0,status:0,pid:name:,head:,headFrame:,"
            "lvl:0,relation:-1,bcount:0,acount:0,renderState:True");

  log_.Clear();
  data->ToDebugForSoldier();
  data->ToDebugForHeros();
  // The dumps are written as warnings and compared as a whole list, which is why the log is
  // cleared first. Soldier 12 precedes 11 because of its higher count, although it came last in
  // the table.
  EXPECT_EQ(log_.Warnings(),
            (std::vector<std::string>{"prof:1", "sid:12 - num:300", "sid:11 - num:100", "prof:2",
                                      "sid:21 - num:7", "``` heroid:101", "``` heroid:102"}));
}

// Scripts make the data in its three forms and reach every member on the object.
TEST_F(TroopsDataTest, ScriptsReachTheMarchDataInItsForms) {
  // The army of the second object is fetched before SetAllData and read after it. GetHeroID takes
  // positions from 0 in Lua as well, while tables such as luaPath and the proportion are indexed
  // from 1.
  const std::vector<lua::Value> results = Run(R"(
    local empty = TroopsData.New()
    local built = TroopsData.New(march({direction = 90, path = {postions = {{x = 3, y = 4}}}}))
    local listed = TroopsData.New({7, 8}, {[1] = {[11] = 5, [12] = 9}})
    local split = built:GetProportion(1)
    local flat = built:GetSoliderDataForKV()
    local army = listed:GetAllData()
    built.totalSoldierNum = 9
    built.name = nil
    listed:SetAllData({[2] = {[21] = 1, [22] = 4}})
    return empty.renderState, empty:GetBossNum(), built.id, built.wantDirection,
           built.luaPath[1].y, table.concat(split, ","), flat[12], flat[13], flat[11],
           listed:GetHeroID(1), army[1][12], listed:GetFirstSID(1), listed:GetFirstSID(2),
           built.totalSoldierNum, built.name == nil, listed:GetProportion(2)[2],
           built:GetProportion(4) == nil, tostring(built):sub(1, 17), #built.bossList,
           built:IsDataChanged(listed)
  )");
  // Stops the test here if a value is missing, since the checks below index the results directly.
  ASSERT_EQ(results.size(), 20u);
  EXPECT_TRUE(results[0].AsBool());
  EXPECT_EQ(results[1].AsInteger(), 0);
  EXPECT_EQ(results[2].AsInteger(), 5);
  EXPECT_EQ(results[3].AsNumber(), 90.0);
  EXPECT_EQ(results[4].AsNumber(), 4.0);
  EXPECT_EQ(results[5].AsString(), "12,5,13,5");
  EXPECT_EQ(results[6].AsInteger(), 300);
  EXPECT_EQ(results[7].AsInteger(), 300);
  EXPECT_EQ(results[8].AsInteger(), 100);
  // Position 1 is the second hero, 8.
  EXPECT_EQ(results[9].AsInteger(), 8);
  // The table fetched earlier still holds profession 1 with 9 for soldier 12, so SetAllData does
  // not empty what was handed out before.
  EXPECT_EQ(results[10].AsInteger(), 9);
  EXPECT_EQ(results[11].AsInteger(), 0);   // profession 1 went with SetAllData
  EXPECT_EQ(results[12].AsInteger(), 22);  // ordered by count
  EXPECT_EQ(results[13].AsInteger(), 9);
  EXPECT_TRUE(results[14].AsBool());
  EXPECT_EQ(results[15].AsInteger(), 8);  // floor(4 / 5 x 10)
  EXPECT_TRUE(results[16].AsBool());
  // Only the first 17 characters are compared, which leaves out the fields the script changed
  // before.
  EXPECT_EQ(results[17].AsString(), "id:5,speed:0,dire");
  EXPECT_EQ(results[18].AsInteger(), 1);
  // The hero lists have lengths 1 and 2 and so decide nothing; the answer comes from profession 1
  // against profession 2.
  EXPECT_TRUE(results[19].AsBool());  // one profession each, but not the same one

  // Collections that do not fit are refused as script errors.
  EXPECT_NE(ErrorOf("TroopsData.New():SetSoliderDataForKV({[11] = 'many'})")
                .find("a soldier count that is no 32-bit whole number"),
            std::string::npos);
  EXPECT_NE(ErrorOf("TroopsData.New().bossList = {1, 2.5}").find("a hero id"), std::string::npos);
  EXPECT_NE(ErrorOf("TroopsData.New():SetAllData({[1] = 3})").find("a soldier table"),
            std::string::npos);
}

}  // namespace
