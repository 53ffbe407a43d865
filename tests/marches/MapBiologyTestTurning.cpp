// The creature base's turning: toward a direction, a path point and a battle target.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "marches/MapBiologyBaseFixture.h"
#include "marches/MapBiologyOperation.h"

namespace map_biology_test {
namespace {

using orvessa::UnitType;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

using MapBiologyTurningTest = MapBiologyBaseFixture;

// A direction is brought into [0, 360) before it is compared: nothing below 0 wraps round.
TEST_F(MapBiologyTurningTest, TurnToNormalisesTheDirection) {
  struct Case {
    float asked;
    float facing;
  };
  for (const Case& c : std::vector<Case>{
           {-30.0f, 0.0f}, {725.0f, 5.0f}, {360.0f, 0.0f}, {90.0f, 90.0f}, {359.5f, 359.5f}}) {
    auto creature = MakeScripted(7, UnitType::Troop, true);
    // A start facing far from every case, so each one turns.
    creature->mapBiologyData->direction = 180.0f;
    creature->m_tempDire = 180.0f;
    creature->TurnTo(c.asked, true);
    EXPECT_FLOAT_EQ(creature->mapBiologyData->direction, c.facing) << "asked " << c.asked;
    EXPECT_FLOAT_EQ(creature->m_tempDire, c.facing) << "asked " << c.asked;
    const std::vector<std::string> calls = TakeCalls();
    ASSERT_EQ(calls.size(), 1u) << "asked " << c.asked;
    EXPECT_EQ(calls[0].rfind("SetDirection 7 ", 0), 0u) << calls[0];
  }
}

// Within 1 degree of the data's facing or of the last direction handed to the units, the turn
// is refused with its debug line; a turn of a full degree or more goes through.
TEST_F(MapBiologyTurningTest, TurnToWithinOneDegreeIsRefused) {
  struct Case {
    const char* name;
    float dataDirection;
    float lastHanded;
    float asked;
    bool turns;
    const char* refusal;
  };
  for (const Case& c : std::vector<Case>{
           {"near the data's facing", 90.0f, 200.0f, 90.6f, false,
            "~ 7 - TurnTo fail same dire: dire: 90.6, "},
           {"near the last direction, the data elsewhere", 10.0f, 45.0f, 45.9f, false,
            "~ 7 - TurnTo fail same dire: dire: 45.9, "},
           {"a full degree from both", 90.0f, 90.0f, 91.0f, true, ""},
           {"plainly, not round the circle", 0.2f, 0.2f, 359.5f, true, ""},
       }) {
    orvessa::MapBiology::BattleLog = 1;
    auto creature = MakeScripted(7, UnitType::Troop, true);
    creature->mapBiologyData->direction = c.dataDirection;
    creature->m_tempDire = c.lastHanded;
    TakeDebugLines();
    creature->TurnTo(c.asked, true);
    const std::vector<std::string> calls = TakeCalls();
    const std::vector<std::string> debug = TakeDebugLines();
    if (c.turns) {
      EXPECT_FLOAT_EQ(creature->mapBiologyData->direction, c.asked) << c.name;
      EXPECT_EQ(calls.size(), 1u) << c.name;
    } else {
      EXPECT_FLOAT_EQ(creature->mapBiologyData->direction, c.dataDirection) << c.name;
      EXPECT_FLOAT_EQ(creature->m_tempDire, c.lastHanded) << c.name;
      EXPECT_THAT(calls, IsEmpty()) << c.name;
      EXPECT_THAT(debug, ElementsAre(c.refusal)) << c.name;
    }
  }
}

// A creature not yet ready takes the direction into its data but turns no unit and tells no
// script; a creature without data ignores the turn.
TEST_F(MapBiologyTurningTest, TurnToBeforeTheLookIsReadyOnlyStoresTheDirection) {
  auto creature = MakeScripted(7, UnitType::Troop, false);
  creature->TurnTo(120.0f, true);
  EXPECT_FLOAT_EQ(creature->mapBiologyData->direction, 120.0f);
  EXPECT_FLOAT_EQ(creature->m_tempDire, 120.0f);
  EXPECT_THAT(TakeCalls(), IsEmpty());

  auto bare = MakeScripted(8, UnitType::Troop, true);
  bare->SetMapBiologyData(nullptr);
  bare->TurnTo(120.0f, true);
  EXPECT_FLOAT_EQ(bare->m_tempDire, 0.0f);
  EXPECT_THAT(TakeCalls(), IsEmpty());
}

// A dead creature faces the direction at once, its wanted facing cleared, and plays no turn:
// the script hears nothing of it.
TEST_F(MapBiologyTurningTest, ADeadCreatureFacesTheDirectionAtOnce) {
  orvessa::MapBiology::BattleLog = 1;
  auto creature = MakeScripted(7, UnitType::Troop, true);
  creature->mapBiologyData->status = 8;
  creature->mapBiologyData->wantDirection = 45.0f;
  TakeDebugLines();
  creature->TurnTo(270.0f, true);
  EXPECT_FLOAT_EQ(creature->mapBiologyData->direction, 270.0f);
  EXPECT_FLOAT_EQ(creature->mapBiologyData->wantDirection, 0.0f);
  EXPECT_FLOAT_EQ(creature->m_tempDire, 270.0f);
  EXPECT_THAT(TakeCalls(), IsEmpty());
  EXPECT_THAT(TakeDebugLines(), ElementsAre("~ 7 - TurnTo when dead!!!!!!!! "));
}

// SetDirection: the wanted facing follows the facing only for exactly -1.
TEST_F(MapBiologyTurningTest, SetDirectionTellsTheScriptWithTheWantedFacing) {
  struct Case {
    float wantDire;
    float wantDirection;
  };
  for (const Case& c : std::vector<Case>{{-1.0f, 30.0f}, {-1.5f, -1.5f}, {0.0f, 0.0f}}) {
    auto creature = MakeScripted(7, UnitType::Troop, true);
    creature->SetDirection(30.0f, c.wantDire);
    EXPECT_FLOAT_EQ(creature->mapBiologyData->direction, 30.0f);
    EXPECT_FLOAT_EQ(creature->mapBiologyData->wantDirection, c.wantDirection)
        << "wantDire " << c.wantDire;
    EXPECT_THAT(TakeCalls(), ElementsAre("SetDirection 7 30.0"));
  }
  // Without a data record there is no facing to set and nothing to tell.
  auto bare = MakeScripted(8, UnitType::Troop, true);
  bare->SetMapBiologyData(nullptr);
  bare->SetDirection(30.0f, -1.0f);
  EXPECT_THAT(TakeCalls(), IsEmpty());
}

// The creature turns toward the point it starts to walk to only when it is told to and ready.
TEST_F(MapBiologyTurningTest, DoAutoCalculateDirectionTurnsTowardThePoint) {
  auto creature = MakeScripted(7, UnitType::Troop, true);
  creature->ItemTran()->SetPosition({10.0f, 0.0f, 10.0f});
  const engine::Vector3 eastward{20.0f, 0.0f, 10.0f};
  creature->DoAutoCalculateDirection(eastward);
  EXPECT_FLOAT_EQ(creature->mapBiologyData->direction, 0.0f) << "off until a subclass sets it";

  creature->AutoCalculateDirection = true;
  creature->DoAutoCalculateDirection(eastward);
  EXPECT_FLOAT_EQ(creature->mapBiologyData->direction, 90.0f);

  auto hidden = MakeScripted(8, UnitType::Troop, false);
  hidden->AutoCalculateDirection = true;
  hidden->DoAutoCalculateDirection(eastward);
  EXPECT_FLOAT_EQ(hidden->mapBiologyData->direction, 0.0f) << "not ready";
}

// The battle target is always recorded; a target with no position on the map turns nothing
// and leaves the mover's facing alone.
TEST_F(MapBiologyTurningTest, UpdateBattleTargetRecordsTheTarget) {
  auto creature = MakeScripted(7, UnitType::Troop, true);
  creature->mapBiologyData->direction = 45.0f;
  creature->UpdateBattleTarget(99);
  EXPECT_EQ(creature->mapBiologyData->battleTarget, 99);
  EXPECT_EQ(creature->mboScript->BattleTarget, 0);
  EXPECT_FLOAT_EQ(creature->mapBiologyData->direction, 45.0f);
  EXPECT_THAT(TakeCalls(), IsEmpty());

  creature->UpdateBattleTarget(0);
  EXPECT_EQ(creature->mapBiologyData->battleTarget, 0);

  auto hidden = MakeScripted(8, UnitType::Troop, false);
  hidden->UpdateBattleTarget(99);
  EXPECT_EQ(hidden->mapBiologyData->battleTarget, 99);
}

// The script sees the same turning rules through the creature's members.
TEST_F(MapBiologyTurningTest, ScriptsTurnTheCreature) {
  auto creature = MakeScripted(7, UnitType::Troop, true);
  SetGlobal("creature", creature);
  const std::vector<lua::Value> results = Run(R"(
    creature:TurnTo(725, true)
    local data = creature.mapBiologyData
    return data.direction, creature:DireDeviationBeyond(359.5, 0.2),
        creature:DireDeviationBeyond(10, 10.9), creature:ReadyState()
  )");
  ASSERT_EQ(results.size(), 4u);
  EXPECT_DOUBLE_EQ(results[0].AsNumber(), 5.0);
  EXPECT_TRUE(results[1].AsBool());
  EXPECT_FALSE(results[2].AsBool());
  EXPECT_TRUE(results[3].AsBool());
  EXPECT_THAT(TakeCalls(), ElementsAre("SetDirection 7 5.0"));
  Run("creature = nil");
}

}  // namespace
}  // namespace map_biology_test
