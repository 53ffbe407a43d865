// The march manager's settings as the scripts push and read them: the class-wide settings
// table, the own city, the unit and monster tables and their lookups.

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "marches/TroopsMgr.h"
#include "marches/TroopsMgrFixture.h"
#include "platform/engine/core/ObjectStore.h"

namespace {

using orvessa::TroopsMgr;
using orvessa::ZoomCurveType;

// Settings are pushed in Lua and then checked from both sides, through the C++ members and through
// script reads. The class-wide values are statics that outlive a manager, while the player id, the
// unit speeds, the own city and the unit tables belong to the manager instance. SetCfg writes to
// both kinds, and UpdateTextureSheetSplit and SetSoldierType fill the tables that the lookups
// search. A call that fails part way keeps what it has already stored, so several tests pin the
// order in which keys are read.
class TroopsMgrSettingsTest : public troops_mgr_test::TroopsMgrFixture {
 protected:
  // A number the scripts read, in single precision as the setting holds it.
  float Number(const std::string& expression) {
    // Lua numbers are doubles, and the double 0.1 is not equal to 0.1f. Narrowing first lets the
    // callers compare exactly with float literals.
    return static_cast<float>(Run("return " + expression)[0].AsNumber());
  }
};

// Every class-wide setting the scripts reach, with its start-up value.
struct TroopsSetting {
  // Appended to "TroopsMgr." to form the script expression, so it must match the script-side
  // spelling letter for letter, odd spellings included.
  const char* name;
  float initial;
};
// BOX_SIZE_MONSTER has no row here; the test below reads it from C++ instead.
const TroopsSetting kTroopsNumericSettings[] = {
    {"MapObjMoveDefaultSpeed", 100.0f},
    {"MapObjUnitAnimRate", 1.0f},
    {"MapObjUnitAnimtorPalyIntervalMin", 0.5f},
    {"MapObjUnitAnimtorPalyIntervalMax", 2.0f},
    {"TroopBattleMoveSpeed", 400.0f},
    {"TroopBattleMoveSpeedArena", 600.0f},
    {"TroopBattleErrorDist", 100.0f},
    {"MonsterMoveEffectScale", 1.0f},
    {"TroopMoveEffectScale", 1.0f},
    {"RandomDoUpdateTimerLimit", 0.6f},
    {"GRandomDoUpdateTimer", 1.0f},
    {"MIN_MOVE_CHECK_DISTANCE", 0.1f},
    {"MIN_MOVE_CHECK_DISTANCE_SCOUT", 1.0f},
    {"BOX_SIZE_ARMY", 7.0f},
    {"BOX_SIZE_3DBOSS", 10.0f},
    {"TROOP_SOUND_SWITCH_Distance", 17.0f},
    {"SimplyTroopsNum", 20.0f},
    {"SimplySkillNum", 10.0f},
};
// CONFIG_TROOP_SOUND_SWITCH cannot join this list because it starts as true; it has a check of its
// own.
const char* const kTroopsFlagsInitiallyFalse[] = {
    "UseNewMonsterModel", "UseNewMoveScript", "IsOpenMapObjUnitAnimtorPalyInterval",
    "BCloseRandomUpdate", "B_MTS_SR_FC",      "TROOP_SOUND_SWITCH"};

TEST_F(TroopsMgrSettingsTest, TheSettingsStartAtTheirDefaultsAndTheTestHookPutsThemBack) {
  // Changed first from the scripts, so that the hook has something to put back.
  Run(R"(
    for _, name in ipairs({'MapObjMoveDefaultSpeed', 'TroopBattleMoveSpeed', 'BOX_SIZE_ARMY',
                           'RandomDoUpdateTimerLimit', 'TROOP_SOUND_SWITCH_Distance'}) do
      TroopsMgr[name] = 3
    end
    TroopsMgr.UseNewMoveScript = true
    TroopsMgr.CONFIG_TROOP_SOUND_SWITCH = false
    TroopsMgr.NormalSkillEffectOffest = {x = 1, y = 2, z = 3}
    TroopsMgr.MoveEffectUnitOffestZ = {[2] = 0.25}
  )");
  // Proves that the script's write reached the C++ table. Without this line, the check for 1 after
  // the reset would also pass if the assignment had been lost.
  EXPECT_EQ(TroopsMgr::GetMoveEffectUnitOffestZ(2), 0.25f);
  TroopsMgr::ResetStatics();
  // Five of these rows were set to 3 above, and no row starts at 3, so a setting the hook forgets
  // shows up here.
  for (const TroopsSetting& setting : kTroopsNumericSettings) {
    EXPECT_EQ(Number(std::string("TroopsMgr.") + setting.name), setting.initial) << setting.name;
  }
  for (const char* flag : kTroopsFlagsInitiallyFalse) {
    EXPECT_FALSE(Run(std::string("return TroopsMgr.") + flag)[0].AsBool()) << flag;
  }
  EXPECT_TRUE(Run("return TroopsMgr.CONFIG_TROOP_SOUND_SWITCH")[0].AsBool());
  // The script stored 1, 2 and 3, all positive, so any component left behind would make the sum
  // larger than 0.
  EXPECT_EQ(Run("local v = TroopsMgr.NormalSkillEffectOffest return v.x + v.y + v.z")[0].AsNumber(),
            0.0);
  // Row 2 held 0.25 before the reset. The row itself is gone now, and a lookup without a row gives
  // 1.
  EXPECT_EQ(TroopsMgr::GetMoveEffectUnitOffestZ(2), 1.0f);
  EXPECT_EQ(TroopsMgr::BOX_SIZE_MONSTER, 7.0f);
  // The constants of the class.
  EXPECT_EQ(Run("return string.format('%d %d %d %.1f %s', TroopsMgr.MAX_OBJ_CACHE_NUM_GROUP, "
                "TroopsMgr.MAX_OBJ_CACHE_NUM_LOD, TroopsMgr.MAX_OBJ_CACHE_NUM_ELEM, "
                "TroopsMgr.DISTANCE_ATTACK, tostring(TroopsMgr.TEXTURE_SHEET_SHADOW))")[0]
                .AsString(),
            "100 0 0 2.0 true");
}

// The table every SetCfg test starts from: each key with a value of its own.
const char* const kTroopsFullCfg = R"(
  cfg = {
    PID = 'p-7', UnitMoveSpeed = 1.5, UnitAttackMoveSpeed = 2.5,
    UseNewMonsterModel = true, UseNewMoveScript = true,
    MapObjMoveDefaultSpeed = 120, MapObjUnitAnimRate = 0.75,
    MapObjUnitAnimtorPalyIntervalMin = 0.25, MapObjUnitAnimtorPalyIntervalMax = 3.5,
    IsOpenMapObjUnitAnimtorPalyInterval = true,
    NormalSkillEffectOffestX = 1, NormalSkillEffectOffestY = 2, NormalSkillEffectOffestZ = 3,
    NormalSkillEffectOffestX_Monster = 4, NormalSkillEffectOffestY_Monster = 5,
    NormalSkillEffectOffestZ_Monster = 6,
    MoveEffectUnitOffestZ = {{key = 3, value = 0.5}, {key = 3, value = 0.9}, {key = 1}},
    MoveEffectUnitOffestZ_Monster = {{key = 2, value = -1.5}},
    CONFIG_TROOP_SOUND_SWITCH = true, TROOP_SOUND_SWITCH_Distance = 30,
    MIN_MOVE_CHECK_DISTANCE = 0.2, MIN_MOVE_CHECK_DISTANCE_SCOUT = 2,
    BOX_SIZE_MONSTER = 8, BOX_SIZE_ARMY = 9, BOX_SIZE_3DBOSS = 11,
    TroopBattleMoveSpeed = 410, TroopBattleMoveSpeedArena = 610, TroopBattleErrorDist = 90,
    MonsterMoveEffectScale = 1.25, TroopMoveEffectScale = 1.75, BCloseRandomUpdate = true,
    RandomDoUpdateTimerLimit = 0.4, GRandomDoUpdateTimer = 1.5,
  }
)";

// The numbers lie near the defaults but differ from them, such as 410 against 400, so a key that
// is not read is noticed. The six skill offsets run from 1 to 6, which exposes a swapped axis or a
// mix-up between the troop and the monster vector.
TEST_F(TroopsMgrSettingsTest, SetCfgReadsEachKeyIntoItsSetting) {
  Run(kTroopsFullCfg);
  Run("TroopsMgr.SetCfg(cfg)");
  // The id is an optional, and none and an empty string are different states, so the whole
  // optional is compared and not just its text.
  EXPECT_EQ(manager_->PID, std::optional<std::string>("p-7"));
  EXPECT_EQ(manager_->UnitMoveSpeed, 1.5f);
  EXPECT_EQ(manager_->UnitAttackMoveSpeed, 2.5f);
  // This flag and the next three start as false, so true can only have come from the table.
  EXPECT_TRUE(TroopsMgr::UseNewMonsterModel);
  EXPECT_TRUE(TroopsMgr::UseNewMoveScript);
  EXPECT_TRUE(TroopsMgr::IsOpenMapObjUnitAnimtorPalyInterval);
  EXPECT_TRUE(TroopsMgr::BCloseRandomUpdate);
  EXPECT_TRUE(TroopsMgr::CONFIG_TROOP_SOUND_SWITCH);
  const struct {
    const char* name;
    // Copied when the array is built, so the array has to stay below the SetCfg call; above it,
    // the rows would hold the values from before the call.
    float actual;
    float expected;
  } numbers[] = {
      {"MapObjMoveDefaultSpeed", TroopsMgr::MapObjMoveDefaultSpeed, 120.0f},
      {"MapObjUnitAnimRate", TroopsMgr::MapObjUnitAnimRate, 0.75f},
      {"MapObjUnitAnimtorPalyIntervalMin", TroopsMgr::MapObjUnitAnimtorPalyIntervalMin, 0.25f},
      {"MapObjUnitAnimtorPalyIntervalMax", TroopsMgr::MapObjUnitAnimtorPalyIntervalMax, 3.5f},
      {"offset x", TroopsMgr::NormalSkillEffectOffest.x, 1.0f},
      {"offset y", TroopsMgr::NormalSkillEffectOffest.y, 2.0f},
      {"offset z", TroopsMgr::NormalSkillEffectOffest.z, 3.0f},
      {"monster offset x", TroopsMgr::NormalSkillEffectOffest_Monster.x, 4.0f},
      {"monster offset y", TroopsMgr::NormalSkillEffectOffest_Monster.y, 5.0f},
      {"monster offset z", TroopsMgr::NormalSkillEffectOffest_Monster.z, 6.0f},
      {"TROOP_SOUND_SWITCH_Distance", TroopsMgr::TROOP_SOUND_SWITCH_Distance, 30.0f},
      {"MIN_MOVE_CHECK_DISTANCE", TroopsMgr::MIN_MOVE_CHECK_DISTANCE, 0.2f},
      {"MIN_MOVE_CHECK_DISTANCE_SCOUT", TroopsMgr::MIN_MOVE_CHECK_DISTANCE_SCOUT, 2.0f},
      {"BOX_SIZE_MONSTER", TroopsMgr::BOX_SIZE_MONSTER, 8.0f},
      {"BOX_SIZE_ARMY", TroopsMgr::BOX_SIZE_ARMY, 9.0f},
      {"BOX_SIZE_3DBOSS", TroopsMgr::BOX_SIZE_3DBOSS, 11.0f},
      {"TroopBattleMoveSpeed", TroopsMgr::TroopBattleMoveSpeed, 410.0f},
      {"TroopBattleMoveSpeedArena", TroopsMgr::TroopBattleMoveSpeedArena, 610.0f},
      {"TroopBattleErrorDist", TroopsMgr::TroopBattleErrorDist, 90.0f},
      {"MonsterMoveEffectScale", TroopsMgr::MonsterMoveEffectScale, 1.25f},
      {"TroopMoveEffectScale", TroopsMgr::TroopMoveEffectScale, 1.75f},
      {"RandomDoUpdateTimerLimit", TroopsMgr::RandomDoUpdateTimerLimit, 0.4f},
      {"GRandomDoUpdateTimer", TroopsMgr::GRandomDoUpdateTimer, 1.5f},
  };
  for (const auto& number : numbers) EXPECT_EQ(number.actual, number.expected) << number.name;
  // Row 3 keeps its first value; a row without a value takes 0; an unknown row reads 1.
  EXPECT_EQ(TroopsMgr::GetMoveEffectUnitOffestZ(3), 0.5f);
  // The entry {key = 1} does create a row, holding 0. That differs from having no row, which reads
  // 1.
  EXPECT_EQ(TroopsMgr::GetMoveEffectUnitOffestZ(1), 0.0f);
  // Key 2 appears only in the monster list, so reading 1 here also shows that the two lists are
  // stored apart.
  EXPECT_EQ(TroopsMgr::GetMoveEffectUnitOffestZ(2), 1.0f);
  EXPECT_EQ(TroopsMgr::MoveEffectUnitOffestZ_Monster.at(2), -1.5f);
}

TEST_F(TroopsMgrSettingsTest, AKeyTheTableLeavesOutSetsZeroNotTheDefault) {
  // Both offset lists are given, though empty, because SetCfg fails when either is absent. Every
  // other key is left out on purpose.
  Run("TroopsMgr.SetCfg({MoveEffectUnitOffestZ = {}, MoveEffectUnitOffestZ_Monster = {}})");
  // The start-up value is 400. SetCfg does not merge with what is there, so a caller has to pass
  // the full table each time to keep its settings.
  EXPECT_EQ(TroopsMgr::TroopBattleMoveSpeed, 0.0f);
  EXPECT_EQ(TroopsMgr::MapObjMoveDefaultSpeed, 0.0f);
  EXPECT_EQ(TroopsMgr::BOX_SIZE_3DBOSS, 0.0f);
  EXPECT_EQ(TroopsMgr::TROOP_SOUND_SWITCH_Distance, 0.0f);
  EXPECT_FALSE(TroopsMgr::CONFIG_TROOP_SOUND_SWITCH);
  EXPECT_EQ(manager_->UnitMoveSpeed, 0.0f);
  // The player id is none, which is not the empty id it starts with.
  EXPECT_EQ(manager_->PID, std::nullopt);
  // None reaches the scripts as nil, whereas the id a manager starts with reads as an empty
  // string.
  EXPECT_TRUE(Run("return TroopsMgr.Instance.PID == nil")[0].AsBool());
}

// A second SetCfg with a different offset for a known key neither fails nor changes the row. To
// change an offset, a script has to assign the table itself or the statics have to be reset.
TEST_F(TroopsMgrSettingsTest, ARowKeepsTheFirstOffsetItIsEverGiven) {
  Run(R"(
    local function lists(value)
      return {MoveEffectUnitOffestZ = {{key = 3, value = value}},
              MoveEffectUnitOffestZ_Monster = {{key = 3, value = value + 1}}}
    end
    TroopsMgr.SetCfg(lists(0.5))
    TroopsMgr.SetCfg(lists(0.8))
    offset, monster = TroopsMgr.GetMoveEffectUnitOffestZ(3), TroopsMgr.MoveEffectUnitOffestZ_Monster[3]
    never = TroopsMgr.GetMoveEffectUnitOffestZ(4)
  )");
  // The second call offered 0.8 for the same key; the row still holds 0.5 from the first.
  EXPECT_EQ(static_cast<float>(Global("offset").AsNumber()), 0.5f);
  // The monster list follows the same rule: 0.5 + 1 from the first call stays, and 0.8 + 1 from
  // the second is ignored.
  EXPECT_EQ(static_cast<float>(Global("monster").AsNumber()), 1.5f);
  EXPECT_EQ(Global("never").AsNumber(), 1.0);
}

// The three tables leave out the troop list, leave out the monster list, and give a number where
// the troop list belongs. The last is reported under the same key as a missing list.
TEST_F(TroopsMgrSettingsTest, AMissingOffsetListFailsTheCallThereAndTheKeysBeforeItStay) {
  struct Case {
    const char* table;
    // The quotes are part of the expected text. Without the closing one, "MoveEffectUnitOffestZ"
    // would also match a message about "MoveEffectUnitOffestZ_Monster".
    const char* missing;
    float rowOne;  // MoveEffectUnitOffestZ row 1 afterwards (1: never given)
  } const cases[] = {
      {"{TroopBattleMoveSpeed = 5, NormalSkillEffectOffestZ = 9, "
       "MoveEffectUnitOffestZ_Monster = {}}",
       "\"MoveEffectUnitOffestZ\"", 1.0f},
      {"{TroopBattleMoveSpeed = 5, NormalSkillEffectOffestZ = 9, "
       "MoveEffectUnitOffestZ = {{key = 1, value = 0.25}}}",
       "\"MoveEffectUnitOffestZ_Monster\"", 0.25f},
      {"{TroopBattleMoveSpeed = 5, NormalSkillEffectOffestZ = 9, MoveEffectUnitOffestZ = 4, "
       "MoveEffectUnitOffestZ_Monster = {}}",
       "\"MoveEffectUnitOffestZ\"", 1.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.table);
    // Needed in every round: a row keeps its first offset, so the 0.25 stored by the second case
    // would still be there when the third expects 1.
    TroopsMgr::ResetStatics();
    const std::string error = ErrorOf(std::string("TroopsMgr.SetCfg(") + c.table + ")");
    EXPECT_NE(error.find(c.missing), std::string::npos) << error;
    EXPECT_EQ(TroopsMgr::NormalSkillEffectOffest.z, 9.0f) << "read before the lists";
    // The table asked for 5. The call stopped at the lists, so the start-up value is untouched.
    EXPECT_EQ(TroopsMgr::TroopBattleMoveSpeed, 400.0f) << "read after the lists";
    // Nothing is rolled back. In the second case the troop list was already stored when the
    // monster list turned out to be missing, so row 1 reads 0.25.
    EXPECT_EQ(TroopsMgr::GetMoveEffectUnitOffestZ(1), c.rowOne);
  }
}

TEST_F(TroopsMgrSettingsTest, WithoutAManagerTheTablesAreNotRead) {
  // The immediate form is needed because the next line expects the instance to be gone already.
  // From here on manager_ must not be used.
  engine::DestroyImmediate(root_);
  // An assertion that ends the test, since the checks below mean nothing while a manager still
  // exists.
  ASSERT_EQ(TroopsMgr::Instance(), nullptr);
  Run(kTroopsFullCfg);
  Run(R"(
    TroopsMgr.SetCfg(cfg)
    TroopsMgr.SetCityCoord({CityCoordX = 4})
    TroopsMgr.UpdateTextureSheetSplit({armySoldierIds = {7}})
    soldier = TroopsMgr.IsSoldier(7)
  )");
  // The table carries 410 and the static could have held it without a manager, yet SetCfg leaves
  // even the class-wide settings alone.
  EXPECT_EQ(TroopsMgr::TroopBattleMoveSpeed, 400.0f);
  EXPECT_FALSE(TroopsMgr::UseNewMoveScript);
  // The lookup answers false without a manager instead of raising a script error, which would have
  // ended the chunk before this value was set.
  EXPECT_FALSE(Global("soldier").AsBool());
  // The chunk pushes three tables but only two such lines are expected, so at least one push is
  // dropped without this message.
  EXPECT_EQ(log_.CountContaining("there is no march manager"), 2);
  // No table at all is a line too, with or without a manager.
  Run("TroopsMgr.SetCfg(nil)");
  EXPECT_TRUE(log_.Contains("TroopsMgr.SetCfg: no table given"));
}

TEST_F(TroopsMgrSettingsTest, SetCityCoordReadsTheOwnCityAndAnAbsentKeyGivesZero) {
  Run("TroopsMgr.SetCityCoord({CityCoordX = 12.5, CityCoordY = 300, CityID = 1099511627781})");
  EXPECT_EQ(manager_->MyCityCoord.x, 12.5f);
  EXPECT_EQ(manager_->MyCityCoord.y, 300.0f);
  EXPECT_EQ(manager_->MyCityID, int64_t{1099511627781});  // 2^40 + 5: beyond 32 bits
  // Only CityCoordY is given. The x of 12.5 and the id from the call before must not survive, so a
  // partial update cannot be used to move the city along one axis.
  const auto read =
      Run("TroopsMgr.SetCityCoord({CityCoordY = 8}) local m = TroopsMgr.Instance "
          "return m.MyCityCoord.x, m.MyCityCoord.y, m.MyCityID");
  // Ends the test on a short result, because the lines below index into it.
  ASSERT_EQ(read.size(), 3u);
  EXPECT_EQ(read[0].AsNumber(), 0.0);
  EXPECT_EQ(read[1].AsNumber(), 8.0);
  EXPECT_EQ(read[2].AsInteger(), 0);
}

// The unit table every UpdateTextureSheetSplit test starts from.
const char* const kTroopsUnitTables = R"(
  tables = {
    troopsRootPrefabPath = 'Prefabs/troop/Root.prefab', flagManID = 90, transportCartID = 91,
    troopsUnitCommon = '', scoutID = 92,
    unitPrefabPathDict = {{soldierID = 11, path = 'Prefabs/troop/Spear.prefab'}, 'skipped',
                          {soldierID = 12, path = 'Prefabs/troop/Horse.prefab'}},
    monsterUnitPrefabPathDict = {{monsterViewID = 501, seqName = 'seq_anim_wolf'}},
    monsterUnitCurveDict = {{monsterViewID = 501, curveID = 313}, {monsterViewID = 502, curveID = 999}},
    armySoldierIds = {11, 12},
  }
)";

TEST_F(TroopsMgrSettingsTest, UpdateTextureSheetSplitFillsTheTablesTheLookupsRead) {
  Run(kTroopsUnitTables);
  Run("TroopsMgr.UpdateTextureSheetSplit(tables)");
  EXPECT_EQ(manager_->troopsRootPrefabPath, "Prefabs/troop/Root.prefab");
  // The three special ids are 90, 91 and 92, so two of them stored in each other's place would be
  // caught.
  EXPECT_EQ(manager_->flagManID, 90);
  EXPECT_EQ(manager_->transportCartID, 91);
  EXPECT_EQ(manager_->scoutID, 92);
  EXPECT_EQ(manager_->unitPrefabPathDict.size(), 2u);  // the entry that is no table is skipped
  // Each expression is wrapped in tostring, which lets paths, curve numbers and booleans share one
  // table of expected strings. The fallbacks are covered too: soldier 13 is unlisted and the
  // common template is empty, so the built-in path is used; view 502 has a curve but no sheet
  // name; view 503 has neither and gets curve 311.
  struct Lookup {
    const char* expression;
    const char* expected;
  } const lookups[] = {
      {"m:GetUnitPrefabPath(12, 0, 0)", "Prefabs/troop/Horse.prefab"},
      {"m:GetUnitPrefabPath(11, 5, 2)", "Prefabs/troop/Spear.prefab"},
      {"m:GetUnitPrefabPath(13, 0, 0)", "Prefabs/troop/TroopsUnitCommon.prefab"},
      {"m:GetTextureSheetResNameByID(501)", "seq_anim_wolf"},
      {"m:GetTextureSheetResNameByID(502)", "seq_anim_xiaoguai4"},
      {"m:GetMonsterZoomCurveByViewID(501)", "313"},
      {"m:GetMonsterZoomCurveByViewID(502)", "999"},  // a script's number is kept as given
      {"m:GetMonsterZoomCurveByViewID(503)", "311"},
      {"TroopsMgr.IsSoldier(12)", "true"},
      {"TroopsMgr.IsSoldier(13)", "false"},
  };
  for (const Lookup& lookup : lookups) {
    EXPECT_EQ(Run(std::string("local m = TroopsMgr.Instance return tostring(") + lookup.expression +
                  ")")[0]
                  .AsString(),
              lookup.expected)
        << lookup.expression;
  }
  // The common template, once given, serves every unlisted soldier.
  Run("TroopsMgr.Instance.troopsUnitCommon = 'Prefabs/troop/Common2.prefab'");
  // Soldier 13 gave the built-in path a moment ago, so the fallback is worked out at each lookup
  // and not fixed when the tables are filled.
  EXPECT_EQ(manager_->GetUnitPrefabPath(13, 0, 0), "Prefabs/troop/Common2.prefab");
}

TEST_F(TroopsMgrSettingsTest, AgainTheSoldierTemplatesStartAfreshWhileTheMonsterTablesOnlyGrow) {
  Run(kTroopsUnitTables);
  Run(R"(
    TroopsMgr.UpdateTextureSheetSplit(tables)
    TroopsMgr.UpdateTextureSheetSplit({
      unitPrefabPathDict = {{soldierID = 14, path = 'Prefabs/troop/Bow.prefab'}},
      monsterUnitPrefabPathDict = {{monsterViewID = 601, seqName = 'seq_anim_bear'}},
      monsterUnitCurveDict = {}, armySoldierIds = {14}})
  )");
  // Soldier 11 was listed only in the first table. The second replaces the soldier templates and
  // names no common one, so the lookup falls through to the built-in path.
  EXPECT_EQ(manager_->GetUnitPrefabPath(11, 0, 0), "Prefabs/troop/TroopsUnitCommon.prefab");
  EXPECT_EQ(manager_->GetUnitPrefabPath(14, 0, 0), "Prefabs/troop/Bow.prefab");
  EXPECT_EQ(manager_->GetTextureSheetResNameByID(501), "seq_anim_wolf");
  EXPECT_EQ(manager_->GetTextureSheetResNameByID(601), "seq_anim_bear");
  // The ids of the second call are appended to those of the first, so soldier 11 still counts as a
  // soldier although its template is gone.
  EXPECT_EQ(manager_->armySoldierIds, (std::vector<int32_t>{11, 12, 14}));
  // Keys the second table leaves out are read as none and 0.
  EXPECT_EQ(manager_->flagManID, 0);
  EXPECT_EQ(manager_->troopsRootPrefabPath, "");

  // A monster id given again fails the call there: the lists before it are read.
  const std::string error = ErrorOf(R"(TroopsMgr.UpdateTextureSheetSplit({
      unitPrefabPathDict = {{soldierID = 15, path = 'p15'}},
      monsterUnitPrefabPathDict = {{monsterViewID = 501, seqName = 'again'}},
      monsterUnitCurveDict = {{monsterViewID = 701, curveID = 300}}, armySoldierIds = {15}}))");
  EXPECT_NE(error.find("monsterViewID 501"), std::string::npos) << error;
  // The soldier templates are read before the monster names, so soldier 15 is in place despite the
  // failure.
  EXPECT_EQ(manager_->GetUnitPrefabPath(15, 0, 0), "p15");
  // The duplicate is refused before it can overwrite the name: 'again' is not stored.
  EXPECT_EQ(manager_->GetTextureSheetResNameByID(501), "seq_anim_wolf");
  // The curve list comes after the failing one, so the 300 offered for view 701 was not read and
  // the lookup falls back to the default for an unlisted view.
  EXPECT_EQ(manager_->GetMonsterZoomCurveByViewID(701), ZoomCurveType::MonsterUnit);
  // The army list is also read after the point of failure, so id 15 has a template but is not
  // counted as a soldier.
  EXPECT_FALSE(TroopsMgr::IsSoldier(15));
}

TEST_F(TroopsMgrSettingsTest, EachOfTheFourListsIsRequired) {
  const char* const lists[] = {"unitPrefabPathDict", "monsterUnitPrefabPathDict",
                               "monsterUnitCurveDict", "armySoldierIds"};
  for (const char* left : lists) {
    SCOPED_TRACE(left);
    // A complete table is built afresh in each round and one key is then removed, so exactly one
    // list is missing and the error can only be about that one.
    Run(std::string("t = {unitPrefabPathDict = {}, monsterUnitPrefabPathDict = {}, "
                    "monsterUnitCurveDict = {}, armySoldierIds = {}, scoutID = 5} t.") +
        left + " = nil");
    // The round before left 5 here. Without clearing it, the last check of the loop would pass
    // even if the key were no longer read.
    manager_->scoutID = 0;
    const std::string error = ErrorOf("TroopsMgr.UpdateTextureSheetSplit(t)");
    EXPECT_NE(error.find(std::string("\"") + left + "\" is missing"), std::string::npos) << error;
    EXPECT_EQ(manager_->scoutID, 5) << "the keys before the lists are read";
  }
}

// Types 1 to 4 map to curves 306 to 309; the rest share 300. Soldiers 106 and 107 therefore get
// the same curve and differ only in profession: a listed type 0 stays 0, while an unlisted soldier
// gives -1.
TEST_F(TroopsMgrSettingsTest, TheSoldierTypeGivesTheProfessionAndTheUnitZoomCurve) {
  Run(R"(
    TroopsMgr.SetSoldierType({
      {soldierId = 101, soldierType = 1}, {soldierId = 102, soldierType = 2},
      {soldierId = 103, soldierType = 3}, {soldierId = 104, soldierType = 4},
      {soldierId = 105, soldierType = 5}, {soldierId = 106, soldierType = 0}})
  )");
  struct Case {
    int32_t soldier;
    int32_t profession;
    int32_t curve;
  } const cases[] = {
      {101, 1, 306}, {102, 2, 307},  {103, 3, 308},
      {104, 4, 309}, {105, 5, 300},   // a pikeman has no curve of its own
      {106, 0, 300}, {107, -1, 300},  // an unlisted soldier: None and the common curve
  };
  for (const Case& c : cases) {
    const auto results =
        Run("return TroopsMgr.GetTroopSoldierProfById(" + std::to_string(c.soldier) +
            "), TroopsMgr.GetTroopSoliderZoom(" + std::to_string(c.soldier) + ")");
    ASSERT_EQ(results.size(), 2u);
    EXPECT_EQ(results[0].AsInteger(), c.profession) << c.soldier;
    EXPECT_EQ(results[1].AsInteger(), c.curve) << c.soldier;
  }
  // A soldier given twice fails the call; the table is started afresh each time.
  const std::string error = ErrorOf(
      "TroopsMgr.SetSoldierType({{soldierId = 1, soldierType = 2}, {soldierId = 1, soldierType = "
      "3}})");
  EXPECT_NE(error.find("soldier id 1 is given twice"), std::string::npos) << error;
  // Soldier 101 had profession 1 from the first call. The failing call had already dropped the old
  // table, so a bad list loses the earlier entries as well.
  EXPECT_EQ(static_cast<int32_t>(TroopsMgr::GetTroopSoldierProfById(101)), -1);
}

TEST_F(TroopsMgrSettingsTest, TheManagersFieldsReadAndWriteAsValues) {
  // The starting values are copied into a table before any field is written, so they can be
  // returned together with the results of the writes. The pcall keeps the refused write to
  // texSheetSize from ending the chunk.
  const auto results = Run(R"(
    local m = TroopsMgr.Instance
    local start = {m.PID, m.maxChildTextureNum, m.texSheetSize, #m.Children, m.UnitMoveSpeed}
    m.PID = 'me'
    m.MyCityCoord = {x = 3, y = 4}
    m.unitPrefabPathDict = {[21] = 'Prefabs/troop/A.prefab'}
    m.monsterUnitCurveDict = {[8] = 318}
    m.armySoldierIds = {21, 22}
    local sizes = {}
    for _, v in ipairs({0, -3, 12}) do
      m.maxChildTextureNum = v
      sizes[#sizes + 1] = m.maxChildTextureNum
    end
    local ok = pcall(function() m.texSheetSize = 9 end)
    TroopsMgr.TestDynamicSetCfg('MapObjUnitAnimRate', 2.5, nil)
    TroopsMgr.TestDynamicSetCfg('MapObjMoveDefaultSpeed', 7, {})
    return start[1], start[2], start[3], start[4], start[5], m:GetUnitPrefabPath(21, 0, 0),
      m:GetMonsterZoomCurveByViewID(8), TroopsMgr.IsSoldier(22), m.MyCityCoord.y,
      table.concat(sizes, ','), ok, m.armySoldierIds[2], m.unitPrefabPathDict[21]
  )");
  // The results are read by position below, so a value added to the script's return list shifts
  // the indexes after it.
  ASSERT_EQ(results.size(), 13u);
  EXPECT_EQ(results[0].AsString(), "");
  EXPECT_EQ(results[1].AsInteger(), 50);
  EXPECT_EQ(results[2].AsInteger(), 4);
  EXPECT_EQ(results[3].AsInteger(), 0);  // no march is registered
  // A manager starts with speed 1, unlike the 0 that SetCfg stores when the key is left out.
  EXPECT_EQ(results[4].AsNumber(), 1.0);
  EXPECT_EQ(results[5].AsString(), "Prefabs/troop/A.prefab");
  EXPECT_EQ(results[6].AsInteger(), 318);
  EXPECT_TRUE(results[7].AsBool());
  EXPECT_EQ(results[8].AsNumber(), 4.0);
  // The inputs were 0, -3 and 12. The first two are not positive and give the default of 50; 12 is
  // kept.
  EXPECT_EQ(results[9].AsString(), "50,50,12");
  EXPECT_FALSE(results[10].AsBool()) << "texSheetSize is read-only";
  // Lua counts from 1, so index 2 is the second element of the C++ vector.
  EXPECT_EQ(results[11].AsInteger(), 22);
  EXPECT_EQ(results[12].AsString(), "Prefabs/troop/A.prefab");
  EXPECT_EQ(manager_->PID, std::optional<std::string>("me"));
  // The third argument was nil, and the value was applied.
  EXPECT_EQ(TroopsMgr::MapObjUnitAnimRate, 2.5f);
  // Here the third argument was a table, and the 7 was not applied: the setting still has its
  // start-up value.
  EXPECT_EQ(TroopsMgr::MapObjMoveDefaultSpeed, 100.0f);
}

}  // namespace
