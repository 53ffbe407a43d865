// The streamed monsters' lives driven by the scripts: status changes and turns through the world
// registry and the creature facade, a boss's fight, a model monster dying and removed during its
// dissolve, and removal back to the pools with the next monster of the pool starting clean.

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "WorldMonsterIntegrationFixture.h"
#include "formations/EnumTexSheetAnimType.h"
#include "marches/Map3DBossControl.h"
#include "marches/MapBiologyOperation.h"
#include "marches/ProceduralMonsterBoss.h"
#include "marches/TroopsUnit.h"
#include "marches/UnitMonster.h"
#include "platform/engine/render/Animator.h"
#include "world/World.h"
#include "world/objects/WorldObjectPool.h"

namespace {

using orvessa::EnumTexSheetAnimType;
using orvessa::World;

class WorldMonsterIntegrationLifeTest
    : public world_monster_integration_test::WorldMonsterIntegrationFixture {
 protected:
  // Every unit of the monster plays `kind`.
  static bool UnitsPlay(const orvessa::MapBiology& monster, EnumTexSheetAnimType kind) {
    const auto& units = monster.GetTroopsUnits();
    return !units.empty() && std::all_of(units.begin(), units.end(), [kind](const auto& unit) {
      return unit && unit->currTexSheetAnim == kind;
    });
  }
  // "<state> <Action>" of a 3D monster's animator.
  static std::string Played(const orvessa::MapBiology& monster) {
    const auto* animator =
        monster.ItemObj() ? monster.ItemObj()->GetComponent<engine::Animator>() : nullptr;
    if (!animator) return "none";
    return animator->GetLayerState(0).name + " " + std::to_string(animator->GetInteger("Action"));
  }
};

TEST_F(WorldMonsterIntegrationLifeTest, StatusChangesFromTheScriptsReachTheUnitMonster) {
  ASSERT_TRUE(packed_);
  Run("add(11, 5)");
  ASSERT_TRUE(StepUntilReady({11}));
  const auto monster = Monster(11);
  EXPECT_TRUE(UnitsPlay(*monster, EnumTexSheetAnimType::Idle));

  struct Case {
    const char* update;  // the facade's partial update, after its "id"
    EnumTexSheetAnimType played;
    bool moveEffectShown;
  };
  const Case cases[] = {
      {"status = 1025", EnumTexSheetAnimType::Attack, false},
      {"status = 8", EnumTexSheetAnimType::Walk, true},
      {"status = 1", EnumTexSheetAnimType::Idle, false},
  };
  auto* unitMonster = dynamic_cast<orvessa::UnitMonster*>(monster.get());
  ASSERT_NE(unitMonster, nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.update);
    Run(std::string("MapBiologyMgr.UpdateParam(UnitType.Monster, {id = 11, ") + c.update + "})");
    EXPECT_TRUE(UnitsPlay(*monster, c.played));
    ASSERT_NE(unitMonster->moveEffect, nullptr);
    EXPECT_EQ(unitMonster->moveEffect->ActiveSelf(), c.moveEffectShown);
  }
  // The registry's turn order reaches it as a map creature, the walk played while it turns.
  Run("World.ChangeElement(11, {k = 'MonsterTurn', v = 90})");
  EXPECT_FLOAT_EQ(monster->mapBiologyData->direction, 90.0f);
}

TEST_F(WorldMonsterIntegrationLifeTest, ABossInAFightTurnsToItsFoeAndThenStrikesEveryFiveSeconds) {
  ASSERT_TRUE(packed_);
  Run("add(12, 3)");
  ASSERT_TRUE(StepUntilReady({12}));
  const auto boss = Monster(12);
  StepFrames(5);

  Run("MapBiologyMgr.UpdateParam(UnitType.Monster, {id = 12, direction = 90, status = 1025})");
  std::vector<std::string> played;
  for (int frame = 0; frame < 600; ++frame) {
    Step();
    const std::string now = Played(*boss);
    if (played.empty() || played.back() != now) played.push_back(now);
  }
  ASSERT_FALSE(played.empty());
  EXPECT_NE(std::find(played.begin(), played.end(), "Attack 3"), played.end())
      << "the boss strikes once its battle turn is done";
  // The mover's turn ends near its goal.
  EXPECT_NEAR(boss->ItemTran()->EulerAngles().y, 90.0f, 20.0f);
}

TEST_F(WorldMonsterIntegrationLifeTest,
       AModelMonsterRemovedWhileItDissolvesGoesWhenTheDissolveEnds) {
  ASSERT_TRUE(packed_);
  Run("add(13, 4)");
  ASSERT_TRUE(StepUntilReady({13}));
  TakeCalls();
  const auto model = Monster(13);

  Run("MapBiologyMgr.UpdateParam(UnitType.Monster, {id = 13, status = 8})");
  EXPECT_EQ(Played(*model), "Idle 4") << "the dead pose";
  StepFrames(20);  // 0.4 s into the 1-second dissolve
  EXPECT_TRUE(Run("return World.RemoveElement(13)").at(0).AsBool());
  EXPECT_EQ(World::GetMonster(13), nullptr) << "the registry lets it go at once";
  EXPECT_TRUE(TakeCalls().empty()) << "the script hears of it when the dissolve ends";
  EXPECT_TRUE(World::IsVisiableLoaded());

  std::vector<std::string> calls;
  for (int frame = 0; frame < 100 && calls.empty(); ++frame) {
    Step();
    calls = TakeCalls();
  }
  EXPECT_EQ(calls, std::vector<std::string>{"Destroy 13 Monster_13 0"});
  EXPECT_EQ(model->ItemObj(), nullptr) << "the model went back to the asset cache";
}

TEST_F(WorldMonsterIntegrationLifeTest, RemovedMonstersGoBackToTheirPoolsAndTheNextStartsClean) {
  ASSERT_TRUE(packed_);
  // The pools start one above the number they keep: a monster of each kind out beside ours
  // makes room for ours to come back.
  const auto spareUnit = orvessa::WorldObjectPool::SpawnMonster();
  const auto spareBoss = orvessa::WorldObjectPool::SpawnMonsterBoss();
  // A walking unit monster and a fighting boss, removed while shown.
  Run(R"(
    add(21, 5, {status = 4, speed = 1, path = {postions = {{x = 165000, y = 165000},
                                                           {x = 171000, y = 165000}}}})
    add(22, 3, {status = 1025, direction = 90})
  )");
  ASSERT_TRUE(StepUntilReady({21, 22}));
  StepFrames(10);
  const auto walker = Monster(21);
  const auto boss = Monster(22);
  ASSERT_FALSE(walker->pathPoints.empty());
  TakeCalls();

  log_.Clear();
  Run("World.TestMonsters = {21, 22} World.RemoveBiologyBatch({21, 22})");
  // Each is named by its own id as it goes.
  EXPECT_EQ(TakeCalls(),
            (std::vector<std::string>{"Destroy 21 Monster_21 0", "Destroy 22 Monster_22 0"}));
  EXPECT_TRUE(log_.Contains("-- Destroy Monster id:21"));
  EXPECT_TRUE(log_.Contains("-- Destroy Monster id:22"));
  EXPECT_EQ(walker->ItemObj(), nullptr);
  EXPECT_EQ(boss->ItemObj(), nullptr);

  // The next monsters of those pools: a unit monster that stands in a move status without a
  // path of its own, and a staying boss.
  Run("add(31, 5, {status = 4, speed = 1}) add(32, 3, {status = 1})");
  ASSERT_EQ(Monster(31), walker) << "taken from the monster pool";
  ASSERT_EQ(Monster(32), boss) << "taken from the boss pool";
  ASSERT_TRUE(StepUntilReady({31, 32}));
  StepFrames(10);
  EXPECT_TRUE(walker->pathPoints.empty()) << "no path of the monster that was removed";
  const engine::Vector3 cell = World::Coord2Pos(165000, 165000, 0);
  EXPECT_NEAR(walker->ItemTran()->Position().x, cell.x, 0.01f) << "it stands on its own cell";
  ASSERT_NE(walker->mboScript, nullptr);
  EXPECT_FALSE(walker->mboScript->IsMove);
  EXPECT_EQ(walker->GetTroopsUnits().size(), 2u);
  EXPECT_EQ(walker->ItemObj()->GetName(), "Monster_31");
  auto* newBoss = dynamic_cast<orvessa::ProceduralMonsterBoss*>(boss.get());
  ASSERT_NE(newBoss->map3DBossControl, nullptr);
  EXPECT_EQ(newBoss->map3DBossControl->GetSceneObject(), boss->ItemObj())
      << "its controller is on its new model";
  EXPECT_EQ(newBoss->map3DBossControl->status, orvessa::MapArmyStatus::ARMY_STAY);
  EXPECT_EQ(TakeCalls(),
            (std::vector<std::string>{"Init 31 Monster_31 0", "Init 32 Monster_32 0"}));
}

}  // namespace
