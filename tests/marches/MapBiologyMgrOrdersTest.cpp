// The facade's orders on creatures of the world registry, given by scripts through
// `MapBiologyMgr`: partial updates, the refusals of bad move orders, removal by kind and the
// unit attribute table.
#include <cstdint>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "BattleMgrTestAccess.h"
#include "formations/EnumTexSheetAnimType.h"
#include "marches/CreatureLookupFixture.h"
#include "marches/MapBiologyMgr.h"
#include "marches/TroopsUnit.h"
#include "overlays/MapMarkMgr.h"
#include "overlays/MarkSceneSupport.h"
#include "platform/engine/core/SceneObject.h"
#include "world/World.h"

namespace {

using creature_lookup_test::CreatureLookupFixture;
using creature_lookup_test::WatchedCreature;
using orvessa::EnumTexSheetAnimType;
using orvessa::MapBiologyMgr;

// The braces are places for the table and the id. The refusal test cuts the text at the first
// brace, leaving everything up to `luaTable=` as the common start of the expected lines.
constexpr const char* kBadOrder =
    "Error: map move fail! the 'luaTable' is null or id <= 0! luaTable={0}, id={1}";
// This line has no places to fill and is compared whole.
constexpr const char* kNoPositions = "Error: Path - luadata to vec3 fail! the 'luaTable' is null!";

class MapBiologyMgrOrdersTest : public CreatureLookupFixture {
 protected:
  // The animation the creature's first unit was last asked for.
  static EnumTexSheetAnimType FirstUnitAnim(const WatchedCreature& creature) {
    // at(0) throws if the creature has no units, so a missing unit fails the test instead of
    // reading past the end.
    return creature.troopsUnits.at(0)->currTexSheetAnim;
  }
};

// The rows show which values count as absent: a negative direction, a speed of 0, and x without z.
// Direction 0 is a real direction and does turn the creature.
TEST_F(MapBiologyMgrOrdersTest, APartialUpdateAppliesOnlyTheValuesThatMeanSomething) {
  struct Case {
    const char* what;
    const char* fields;  // the update table's keys beside "id"
    size_t turns;
    float speed;
    EnumTexSheetAnimType anim;
    int32_t x;
    int32_t z;
  };
  // TypeNum stands for no animation having been asked for, the state a row expects when its update
  // plays nothing.
  constexpr auto kNone = EnumTexSheetAnimType::TypeNum;
  // Rows that leave the speed alone expect 100, the speed a registered creature starts with here.
  const Case cases[] = {
      {"a negative direction does not turn", "direction = -1", 0, 100.0f, kNone, 0, 0},
      {"direction 0 turns", "direction = 0", 1, 100.0f, kNone, 0, 0},
      {"speed 0 keeps the speed", "speed = 0", 0, 100.0f, kNone, 0, 0},
      {"a positive speed replaces it", "speed = 250", 0, 250.0f, kNone, 0, 0},
      {"action 4 plays nothing", "action = 4", 0, 100.0f, kNone, 0, 0},
      {"action 2 attacks", "action = 2", 0, 100.0f, EnumTexSheetAnimType::Attack, 0, 0},
      {"only x does not move", "x = 5000", 0, 100.0f, kNone, 0, 0},
      {"x with z moves", "x = 5000, z = 7000", 0, 100.0f, kNone, 5000, 7000},
  };
  int64_t id = 100;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new creature with a new id, from 101 upward, keeps one row's turn, speed or position from
    // leaking into the next.
    auto creature = RegisterCreature(++id, true);
    Run("MapBiologyMgr.UpdateParam(1, {id = " + std::to_string(id) + ", " + c.fields + "})");
    EXPECT_EQ(creature->turns.size(), c.turns);
    EXPECT_EQ(creature->mapBiologyData->speed, c.speed);
    EXPECT_EQ(FirstUnitAnim(*creature), c.anim);
    EXPECT_EQ(creature->X(), c.x);
    EXPECT_EQ(creature->Z(), c.z);
  }
}

// Creature 7 is registered in the world, which kind 1 reads. The four updates miss it through id
// 0, through kinds 0 and 5, and through the unknown id 8, so its speed stays at 100.
TEST_F(MapBiologyMgrOrdersTest, AnUpdateWithoutACreatureOfThatKindOrWithIdZeroChangesNothing) {
  auto creature = RegisterCreature(7, true);
  for (const char* update : {"MapBiologyMgr.UpdateParam(1, {id = 0, speed = 300})",
                             "MapBiologyMgr.UpdateParam(0, {id = 7, speed = 300})",
                             "MapBiologyMgr.UpdateParam(5, {id = 7, speed = 300})",
                             "MapBiologyMgr.UpdateParam(1, {id = 8, speed = 300})"}) {
    SCOPED_TRACE(update);
    Run(update);
    EXPECT_EQ(creature->mapBiologyData->speed, 100.0f);
  }
  // With the right kind and id the same creature does take an update, so the misses above were not
  // due to the creature. The start time 12345678901 is above 4294967295 and would be cut if it
  // passed through 32 bits.
  Run("MapBiologyMgr.UpdateParam(1, {id = 7, status = 8, startTime = 12345678901, "
      "battleTarget = 77})");
  EXPECT_EQ(creature->mapBiologyData->status, 8);
  EXPECT_EQ(creature->mapBiologyData->startTime, 12345678901);
  EXPECT_EQ(creature->mapBiologyData->battleTarget, 77);
}

TEST_F(MapBiologyMgrOrdersTest, BadMoveOrdersAreRefusedWithTheirErrorLine) {
  auto creature = RegisterCreature(9, true);
  // One path point is set beforehand so that a refused order can be seen to leave the path as it
  // was.
  creature->pathPoints = {{1.0f, 0.0f, 1.0f}};
  struct Case {
    const char* order;
    const char* error;
  };
  // The second column is what follows the common start: `table` or `null` for the first place,
  // then the id. Both 0 and -9 are refused although their tables are valid.
  const Case cases[] = {
      {"MapBiologyMgr.Move(1, 0, {positions = {{x = 1, y = 1}}}, true, true)", "table, id=0"},
      {"MapBiologyMgr.Move(1, -9, {positions = {{x = 1, y = 1}}}, true, true)", "table, id=-9"},
      {"MapBiologyMgr.Move(1, 9, nil, true, true)", "null, id=9"},
      {"MapBiologyMgr.UnfoldFMove(1, 9, nil, true)", "null, id=9"},
  };
  const std::string prefix = std::string(kBadOrder).substr(0, std::string(kBadOrder).find('{'));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.order);
    // Clearing the log lets the next check demand exactly one error from this order alone.
    log_.Clear();
    Run(c.order);
    ASSERT_EQ(log_.Errors().size(), 1u);
    EXPECT_EQ(log_.Errors()[0], prefix + c.error);
    EXPECT_EQ(creature->pathPoints.size(), 1u);
  }
}

// A missing position list is not a full refusal. The error is logged and the data path becomes
// empty, yet the next point is still applied, while the old path point stays and no movement
// starts.
TEST_F(MapBiologyMgrOrdersTest, AnOrderWithoutPositionsEmptiesTheDataPathAndLeavesTheRest) {
  auto creature = RegisterCreature(10, true);
  // Two old points are put in the data path so that its emptying can be observed.
  creature->mapBiologyData->luaPath = std::make_shared<orvessa::MapBiologyData::Path>(
      orvessa::MapBiologyData::Path{{1, 2}, {3, 4}});
  creature->pathPoints = {{1.0f, 0.0f, 1.0f}};
  Run("MapBiologyMgr.Move(1, 10, {nextPoint = {x = 2000, y = 3000}}, false, false)");
  EXPECT_EQ(log_.Errors(), std::vector<std::string>{kNoPositions});
  EXPECT_TRUE(creature->mapBiologyData->luaPath->empty());
  EXPECT_EQ(creature->pathPoints.size(), 1u);
  // The next point is converted from map coordinates to a world position, as path points are.
  EXPECT_EQ(creature->nextPoint, orvessa::World::Coord2Pos(2000, 3000, 0));
  EXPECT_FALSE(creature->mboScript->IsMove);
}

TEST_F(MapBiologyMgrOrdersTest, AMonsterWalksItsOrderWithoutTheEndArrow) {
  // The mark manager is present, so a missing arrow comes from the order being for kind 1 and not
  // from there being nothing to draw it.
  auto* marks = mark_scene_test::MakeMarkManager();
  auto creature = RegisterCreature(11, true);
  Run("MapBiologyMgr.Move(1, 11, {positions = {{x = 0, y = 0}, {x = 4000, y = 0}}}, true, true)");
  const engine::Vector3 end = orvessa::World::Coord2Pos(4000, 0, 0);
  ASSERT_EQ(creature->pathPoints.size(), 2u);
  EXPECT_EQ(creature->pathPoints[1], end);
  // Correction points show that the walk did start, which makes the missing arrow meaningful.
  EXPECT_FALSE(creature->GetCorrectionPoints().empty());
  EXPECT_FALSE(orvessa::BattleMgrTestAccess::PathArrowPosition(*marks).has_value());
}

// Kind 1 removal leaves the creature in the world registry and still ready.
TEST_F(MapBiologyMgrOrdersTest, RemovingAMonsterThroughTheFacadeDoesNothing) {
  auto creature = RegisterCreature(12, true);
  Run("MapBiologyMgr.RemoveMapBiology(12, 1, 0, false)");
  EXPECT_EQ(orvessa::World::GetMonster(12), creature);
  EXPECT_TRUE(creature->ReadyState());
}

// The list is stored as given, with no merging by id. Looking up 7 gives 1.5 from the first entry,
// not 9 from the third, and the unknown id 8 gives nil.
TEST_F(MapBiologyMgrOrdersTest, TwoAttributesOfOneIdAreKeptAndTheFirstAnswers) {
  Run(R"(MapBiologyMgr.SetBiologyAttrs({{id = 7, moveSpeed = 1.5}, {id = 3, moveSpeed = 4},
                                         {id = 7, moveSpeed = 9}}))");
  ASSERT_EQ(MapBiologyMgr::biologyAttrs.size(), 3u);
  EXPECT_EQ(Run("return MapBiologyMgr.GetGetBiologyAttr(7).moveSpeed")[0].AsNumber(), 1.5);
  // The script reads the same list as the C++ side, duplicates included.
  EXPECT_EQ(Run("return #MapBiologyMgr.biologyAttrs")[0].AsInteger(), 3);
  EXPECT_TRUE(Run("return MapBiologyMgr.GetGetBiologyAttr(8) == nil")[0].AsBool());
  // The list is static, so it is emptied here to keep these entries out of later tests.
  MapBiologyMgr::biologyAttrs.clear();
}

}  // namespace
