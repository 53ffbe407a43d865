// The arena and dungeon managers' flags and hooks that the creatures call.
#include <string>

#include <gtest/gtest.h>

#include "battle/ArenaMgr.h"
#include "battle/DungeonMgr.h"
#include "marches/MapBiologyFixture.h"

namespace {

using map_biology_test::MapBiologyFixture;

// The flags are static members of the managers and outlive a test, so they are lowered both before
// and after each test body; a flag left raised by one test would otherwise fail the start-off
// check of another.
class BattleStandinsTest : public MapBiologyFixture {
 protected:
  BattleStandinsTest() { ResetFlags(); }
  ~BattleStandinsTest() override { ResetFlags(); }
  static void ResetFlags() {
    orvessa::ArenaMgr::B_INARENA = false;
    orvessa::ArenaMgr::B_INARENA_BATTLING = false;
    orvessa::DungeonMgr::B_INDUNGEON = false;
    orvessa::DungeonMgr::B_INDUNGEON_BTTALING = false;
  }
};

TEST_F(BattleStandinsTest, TheSceneFlagsStartOffAndScriptsSetEachOnItsOwn) {
  struct Case {
    const char* field;
    // Points at the live C++ flag, so a value written by the script is read back from the C++
    // side.
    const bool* flag;
  };
  const Case cases[] = {
      {"ArenaMgr.B_INARENA", &orvessa::ArenaMgr::B_INARENA},
      {"ArenaMgr.B_INARENA_BATTLING", &orvessa::ArenaMgr::B_INARENA_BATTLING},
      {"DungeonMgr.B_INDUNGEON", &orvessa::DungeonMgr::B_INDUNGEON},
      {"DungeonMgr.B_INDUNGEON_BTTALING", &orvessa::DungeonMgr::B_INDUNGEON_BTTALING},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.field);
    EXPECT_FALSE(Run(std::string("return ") + c.field)[0].AsBool());
    Run(std::string(c.field) + " = true");
    EXPECT_TRUE(*c.flag);
    // Counting over the whole table shows that the write reached one flag alone; two script names
    // bound to the same flag would give 2.
    int raised = 0;
    for (const Case& other : cases) raised += *other.flag ? 1 : 0;
    EXPECT_EQ(raised, 1);
    // Lowered again before the next case, which would otherwise count 2 raised flags.
    Run(std::string(c.field) + " = false");
  }
}

TEST_F(BattleStandinsTest, WithoutArenaOrDungeonMarchesTheHooksChangeNothing) {
  auto creature = MakeCreature(5, orvessa::UnitType::Dungeon, true);
  // A nonzero heading, so that a hook resetting it to 0 would show as well as one turning the
  // creature.
  creature->mapBiologyData->direction = 30.0f;
  orvessa::ArenaMgr::SetArenaTrunToTarget(creature.get());
  orvessa::DungeonMgr::SetDungeonTrunToTarget(creature.get());
  orvessa::ArenaMgr::SetArenaTrunToTarget(nullptr);
  orvessa::DungeonMgr::SetDungeonTrunToTarget(nullptr);
  EXPECT_EQ(creature->mapBiologyData->direction, 30.0f);
  Run("ArenaMgr.SetArenaTrunToTarget(nil) DungeonMgr.SetDungeonTrunToTarget(nil)");
  EXPECT_TRUE(log_.Errors().empty()) << ::testing::PrintToString(log_.Errors());
}

TEST_F(BattleStandinsTest, AnUnknownDungeonMarchChecksItsEndPointWithinSix) {
  // Zero, positive and negative ids, with no dungeon march added here, give the same distance.
  for (const int64_t id : {int64_t{0}, int64_t{17}, int64_t{-3}}) {
    EXPECT_EQ(orvessa::DungeonMgr::GetEndPointCheckDistance(id), 6.0f);
  }
  EXPECT_EQ(Run("return DungeonMgr.GetEndPointCheckDistance(17)")[0].AsNumber(), 6.0);
}

}  // namespace
