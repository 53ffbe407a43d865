/*
 * Checks the per-unit soldier record by itself, then the small filter for animation changes and
 * the Lua side of the record and the attribute table. Most tests build a record with a map from
 * Soldiers(), call one or two methods and read the public fields back. The count per id in the map
 * and the total in soldierNum are separate values that can drift apart, so both are checked.
 */
#include "marches/TroopsUnitData.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/lua/ScriptFixture.h"
#include "marches/TroopsAnim.h"

namespace troops_unit_data_test {

using orvessa::TroopsUnitData;

// Makes a new map on each call, so removals in one case cannot reach the next.
std::shared_ptr<TroopsUnitData::SoldierMap> Soldiers(
    std::initializer_list<std::pair<int32_t, int32_t>> entries) {
  auto map = std::make_shared<TroopsUnitData::SoldierMap>();
  for (const auto& [id, count] : entries) map->Add(id, count);
  return map;
}

class TroopsUnitDataTest : public orvessa_testing::ScriptFixture {};

TEST_F(TroopsUnitDataTest, RemoveSoldierAnswersTheLossesStillToPlace) {
  struct Case {
    int32_t id;
    int32_t num;
    int32_t answer;
    int32_t countLeft;  // -1: the id is gone
    int32_t soldierNum;
  };
  const Case cases[] = {
      {7, 4, 0, 6, 8},    // fewer than the count
      {7, 15, 5, -1, 2},  // the whole count, 5 left over
      {7, 10, 0, -1, 2},  // exactly the count
      {9, 3, 0, -1, 12},  // an id the unit lacks
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.num);
    // Each case starts again from 10 of id 7 and 2 of id 8, 12 in total. Asking for 15 of id 7
    // takes its 10, so the total falls to 2 and 15 - 10 = 5 is answered. Asking for 3 of the
    // absent id 9 answers 0, not 3, and the total stays 12.
    TroopsUnitData data(1, 0, 7, 1, 12, {}, 0.0f, {}, false, Soldiers({{7, 10}, {8, 2}}), 0);
    EXPECT_EQ(data.RemoveSoldier(c.id, c.num), c.answer);
    const int32_t* left = data.soldiers->Find(7);
    if (c.countLeft < 0 && c.id == 7) {
      EXPECT_EQ(left, nullptr);
    } else if (c.countLeft >= 0) {
      ASSERT_NE(left, nullptr);
      EXPECT_EQ(*left, c.countLeft);
    }
    EXPECT_EQ(data.soldierNum, c.soldierNum);
  }
}

TEST_F(TroopsUnitDataTest, HasSoldierNeedsSoldiersLeft) {
  TroopsUnitData data(1, 0, 7, 1, 10, {}, 0.0f, {}, false, Soldiers({{7, 10}}), 0);
  EXPECT_TRUE(data.HasSoldier(7));
  EXPECT_FALSE(data.HasSoldier(8));
  // The total is zeroed by hand while the map keeps its 10. HasSoldier and RemoveSoldier both give
  // way to the total: nothing is removed and the entry still reads 10.
  data.soldierNum = 0;
  EXPECT_FALSE(data.HasSoldier(7));
  EXPECT_EQ(data.RemoveSoldier(7, 4), 0);
  EXPECT_EQ(*data.soldiers->Find(7), 10);
  data.ToEmpty();
  EXPECT_FALSE(data.HasSoldier(7));
  EXPECT_EQ(data.RemoveSoldier(7, 1), 0) << "no soldier map";
  // With the map gone there is nothing to sum, and the total becomes 0.
  data.UpdateSoldierNum();
  EXPECT_EQ(data.soldierNum, 0);
}

TEST_F(TroopsUnitDataTest, DefaultsConstructorAndToEmpty) {
  const TroopsUnitData blank;
  EXPECT_EQ(blank.row, -1);
  EXPECT_EQ(blank.soldierNum, -1);
  EXPECT_EQ(blank.followType, orvessa::UnitFollowType::None);
  EXPECT_TRUE(blank.monster_lod1Active);
  ASSERT_NE(blank.soldiers, nullptr);

  TroopsUnitData given(2, 3, 7, 1, 10, {1.0f, 0.0f, 2.0f}, 45.0f, {1.0f, 0.0f, 2.0f}, true, nullptr,
                       4);
  ASSERT_NE(given.soldiers, nullptr) << "a missing map becomes an empty one";
  EXPECT_EQ(given.formationIndex, -1);
  given.SetMatrixIndex(2);
  EXPECT_EQ(given.matrixIndex, 2);
  // Emptying drops the map altogether, whereas the constructor swaps a null map for an empty one.
  // Whoever reads an emptied record must expect a null map.
  given.ToEmpty();
  EXPECT_EQ(given.viewSoldierID, -1);
  EXPECT_EQ(given.row, -1);
  EXPECT_EQ(given.index, -1);
  EXPECT_FALSE(given.isSub);
  EXPECT_EQ(given.dire, 0.0f);
  EXPECT_EQ(given.soldiers, nullptr);
  EXPECT_EQ(given.matrixIndex, 2) << "not part of the placement";
}

TEST_F(TroopsUnitDataTest, ToStringLogsEachSoldierAsAnError) {
  TroopsUnitData data(1, 2, 7, 3, 12, {}, 90.0f, {}, false, Soldiers({{7, 10}, {8, 2}}), 5);
  const std::string text = data.ToString();
  // Building the text has a side effect: one error line per map entry. The returned string holds
  // only the record's own fields.
  EXPECT_EQ(log_.Errors(), (std::vector<std::string>{"@! sid:7 - num:10", "@! sid:8 - num:2"}));
  EXPECT_EQ(text.rfind("UnitData row:1", 0), 0u) << text;
  for (const char* part : {"column:2", "viewSoldierID:7", "profession:3", "soldierNum:12",
                           "dire:90", "followType:-1", "index:5"}) {
    EXPECT_NE(text.find(part), std::string::npos) << part << " in " << text;
  }
}

TEST_F(TroopsUnitDataTest, TroopsAnimReportsOnlyChanges) {
  orvessa::TroopsAnim anim;
  // A new TroopsAnim already stands at Idle, so asking for Idle first is no change.
  EXPECT_FALSE(anim.ChangedAnim(orvessa::EnumTexSheetAnimType::Idle));
  EXPECT_TRUE(anim.ChangedAnim(orvessa::EnumTexSheetAnimType::Walk));
  EXPECT_EQ(anim.currAnimType, orvessa::EnumTexSheetAnimType::Walk);
  EXPECT_FALSE(anim.ChangedAnim(orvessa::EnumTexSheetAnimType::Walk));
}

TEST_F(TroopsUnitDataTest, ScriptsReadAndWriteTheRecordAndTheAttributeTable) {
  // Two entries share id 7, and a lookup answers the first one, moveSpeed 1. Once the list is
  // replaced by one holding only the second entry, the same lookup answers 2. Assigning nil
  // empties the static list, which also keeps the entries out of later tests.
  const std::vector<lua::Value> results = Run(R"(
    local d = TroopsUnitData.New()
    d.soldiers = {[7] = 10}
    d:UpdateSoldierNum()
    local n = d.soldierNum
    local left = d:RemoveSoldier(7, 4)
    MapBiologyMgr.SetBiologyAttrs({{id = 7, moveSpeed = 1}, {id = 7, moveSpeed = 2}, x = {id = 9}})
    local attrs = MapBiologyMgr.biologyAttrs
    local first = MapBiologyMgr.GetGetBiologyAttr(7)
    MapBiologyMgr.biologyAttrs = {attrs[2]}
    local second = MapBiologyMgr.GetGetBiologyAttr(7).moveSpeed
    MapBiologyMgr.biologyAttrs = nil
    return n, left, d.soldiers[7], #attrs, first.moveSpeed, second,
           MapBiologyMgr.GetGetBiologyAttr(7) == nil, TroopsUnitData.LeaderHeroRow
  )");
  EXPECT_EQ(results[0].AsInteger(), 10);
  EXPECT_EQ(results[1].AsInteger(), 0);
  EXPECT_EQ(results[2].AsInteger(), 6);
  EXPECT_EQ(results[3].AsInteger(), 2) << "the non-integer key is left out";
  EXPECT_EQ(results[4].AsNumber(), 1.0);
  EXPECT_EQ(results[5].AsNumber(), 2.0);
  EXPECT_TRUE(results[6].AsBool());
  EXPECT_EQ(results[7].AsInteger(), 0);
}

}  // namespace troops_unit_data_test
