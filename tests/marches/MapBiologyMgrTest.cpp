/*
 * Creatures placed in the world registry are looked up through the facade, from C++ and from
 * scripts, and their speed, position and facing are checked. The fixture registers them either
 * ready or still loading, and the tests then change their data or transform before asking. Missing
 * creatures and ones not yet ready give null or zero answers, not errors. The facing tests also
 * read the list of turns that a watched creature records, which shows whether a call really turned
 * it. Cases that depend on readiness are skipped when the creature base doesn't report it.
 */
#include "marches/MapBiologyMgr.h"

#include <cstdint>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "marches/CreatureLookupFixture.h"
#include "marches/MapArmyStatus.h"
#include "platform/engine/core/Transform.h"
#include "world/objects/ProceduralElememt.h"

namespace {

using creature_lookup_test::CreatureLookupFixture;
using creature_lookup_test::WatchedCreature;
using orvessa::MapBiologyMgr;

// The creature data holds its status as a plain integer, so the enum values are cast once here.
constexpr int32_t kStay = static_cast<int32_t>(orvessa::MapArmyStatus::ARMY_STAY);
constexpr int32_t kStayBattle = static_cast<int32_t>(orvessa::MapArmyStatus::ARMY_STAY_BATTLE);

class MapBiologyMgrTest : public CreatureLookupFixture {
 protected:
  // The ready creatures' cases need the creature base's readiness: a built look with its data.
  bool BaseMakesReady(const WatchedCreature& creature) const { return creature.ReadyState(); }
};

// Being found and having a speed are separate matters. Creature 12 has no data, so it is found but
// its speed is 0; element 13 is in the registry but is no creature, so it is not found at all.
TEST_F(MapBiologyMgrTest, ACreatureIsFoundInTheWorldRegistryAndOnlyThere) {
  auto creature = RegisterCreature(11, false);
  creature->mapBiologyData->speed = 250.0f;
  auto bare = RegisterCreature(12, false);
  bare->SetMapBiologyData(nullptr);
  // A map element of the registry that is no creature.
  orvessa::WorldAccess::PutElement(13, std::make_shared<orvessa::ProceduralElememt>());

  struct Case {
    int64_t id;
    bool found;
    float speed;
  };
  const Case cases[] = {
      {11, true, 250.0f}, {12, true, 0.0f}, {13, false, 0.0f}, {14, false, 0.0f}, {0, false, 0.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "id " << c.id);
    EXPECT_EQ(MapBiologyMgr::GetMapBiologyById(c.id) != nullptr, c.found);
    EXPECT_EQ(MapBiologyMgr::GetSpeed(c.id), c.speed);
    const std::string id = std::to_string(c.id);
    EXPECT_EQ(Run("return MapBiologyMgr.GetSpeed(" + id + ")")[0].AsNumber(), c.speed);
    EXPECT_EQ(Run("return MapBiologyMgr.GetMapBiologyById(" + id + ") ~= nil")[0].AsBool(),
              c.found);
  }
  // The rows check just for presence; this confirms that the very creature registered comes back.
  EXPECT_EQ(MapBiologyMgr::GetMapBiologyById(11), creature);
}

TEST_F(MapBiologyMgrTest, TheObjectPositionIsTheFullLooksOnlyWhenReady) {
  auto ready = RegisterCreature(21, true);
  ready->ItemTran()->SetPosition({5.0f, 0.0f, 7.0f});
  auto loading = RegisterCreature(22, false);

  // A creature still loading and an id nobody has give the same zero position. Both checks stand
  // before the possible skip because neither needs a ready creature.
  EXPECT_EQ(MapBiologyMgr::GetMapBiologyObjectPosition(22), engine::Vector3());
  EXPECT_EQ(MapBiologyMgr::GetMapBiologyObjectPosition(23), engine::Vector3());
  if (!BaseMakesReady(*ready)) GTEST_SKIP() << "needs the creature base's ReadyState";
  EXPECT_EQ(MapBiologyMgr::GetMapBiologyObjectPosition(21), engine::Vector3(5.0f, 0.0f, 7.0f));
  EXPECT_EQ(Run("local p = MapBiologyMgr.GetMapBiologyObjectPosition(21) return p.z")[0].AsNumber(),
            7.0);
}

// The creature is in battle status and has a ready target at x = 10, so the ids alone decide the
// outcome. The target id -32 is refused and not read as 32.
TEST_F(MapBiologyMgrTest, WithoutATargetOrACreatureTheFacingEndsAtOnce) {
  auto self = RegisterCreature(31, true);
  self->mapBiologyData->status = kStayBattle;
  auto target = RegisterCreature(32, true);
  target->ItemTran()->SetPosition({10.0f, 0.0f, 0.0f});
  struct Case {
    const char* what;
    int64_t battleTarget;
    int64_t selfId;
  };
  const Case cases[] = {
      {"target id 0", 0, 31},
      {"a negative target id", -32, 31},
      {"no creature of the own id", 32, 39},
      {"no creature of the target id", 39, 31},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(MapBiologyMgr::TurnToByBattleTarget(c.battleTarget, c.selfId, {}, {}),
              engine::Vector3());
  }
  // None of the refused calls may have turned the creature on its way to answering zero.
  EXPECT_TRUE(self->turns.empty());
}

TEST_F(MapBiologyMgrTest, AFightingCreatureTurnsTowardItsTargetUnlessItAlreadyFacesIt) {
  auto self = RegisterCreature(41, true);
  auto target = RegisterCreature(42, true);
  auto loading = RegisterCreature(43, false);
  if (!BaseMakesReady(*self)) GTEST_SKIP() << "needs the creature base's ReadyState";
  const engine::Vector3 there(10.0f, 0.0f, 0.0f);  // due +x of the origin: 90 degrees
  target->ItemTran()->SetPosition(there);
  struct Case {
    const char* what;
    int32_t status;
    int64_t target;
    float dataDirection;
    engine::Vector3 lastTargetPosition;
    engine::Vector3 answer;
    bool turns;
  };
  // The third row turns although the direction is already 90, because the last known position (0,
  // 0, 0) differs from (10, 0, 0). The fourth turns because 45 is not 90 although the target stood
  // still. In the fifth both agree, so there is no turn, yet the target's position is still
  // returned.
  const Case cases[] = {
      {"a staying creature ends the facing", kStay, 42, 0.0f, {}, {}, false},
      {"a target still loading ends the facing", kStayBattle, 43, 0.0f, {}, {}, false},
      {"a target that moved", kStayBattle, 42, 90.0f, {}, there, true},
      {"a creature facing elsewhere", kStayBattle, 42, 45.0f, there, there, true},
      {"facing the unmoved target exactly", kStayBattle, 42, 90.0f, there, there, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // All rows share one creature, so its recorded turns are emptied to count this row's alone.
    self->turns.clear();
    self->mapBiologyData->status = c.status;
    self->mapBiologyData->direction = c.dataDirection;
    EXPECT_EQ(MapBiologyMgr::TurnToByBattleTarget(c.target, 41, {}, c.lastTargetPosition),
              c.answer);
    // This has to stop the test on a mismatch, since turns[0] is read next.
    ASSERT_EQ(self->turns.size(), c.turns ? 1u : 0u);
    if (c.turns) {
      EXPECT_FLOAT_EQ(self->turns[0].dire, 90.0f);
      EXPECT_FALSE(self->turns[0].isPlayWalkAnim);
    }
  }
  // The scripts' form: the target's position as a Vector3 table.
  self->mapBiologyData->direction = 0.0f;
  // With direction 0 and a last position of zero the creature must turn again, and the target's x
  // of 10 comes back through the script table.
  EXPECT_EQ(Run("local p = MapBiologyMgr.TurnToByBattleTarget(42, 41, {x = 0, y = 0, z = 0}, "
                "{x = 0, y = 0, z = 0}) return p.x")[0]
                .AsNumber(),
            10.0);
}

}  // namespace
