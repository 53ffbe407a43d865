/*
 * Drives one creature from Lua through its whole path life: reading its server-time position,
 * moving, recalculating, changing speed, clearing and taking new paths. The fixture publishes the
 * creature and its data record as globals, and the test checks both the returned Lua values and
 * the C++ state. The steps share that one creature, so each block starts from what the previous
 * one left and their order matters.
 */
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "MapBiologyPathsFixture.h"
#include "marches/MapBiologyBindings.h"
#include "marches/MapBiologyData_lua.h"
#include "marches/MapBiologyOperation.h"

namespace map_biology_paths_test {

// The path members as the scripts reach them: methods on the creature with ':', the walker's
// creature overloads and the registry's move order as statics.
class MapBiologyPathsScriptTest : public MapBiologyPathsFixture {
 protected:
  // The creature as the global `walker`, its data record as `data`.
  void Publish(const std::shared_ptr<TestCreature>& creature) {
    lua_State* L = state_.Raw();
    // The creature is pushed as its base type MapBiology, the type named in the Stack template.
    // Each lua_setglobal pops the value just pushed, which leaves the stack balanced.
    lua::Stack<std::shared_ptr<orvessa::MapBiology>>::Push(L, creature);
    lua_setglobal(L, "walker");
    lua::PushShared(L, creature->mapBiologyData);
    lua_setglobal(L, "data");
  }
};

TEST_F(MapBiologyPathsScriptTest, ScriptsWalkACreatureAlongItsServerPath) {
  // Started 1000 ms ago at speed 100, the creature is 100 units along the first segment, at (100,
  // 0).
  auto creature = MakeWalker(5, UnitType::Troop, true, 1000);
  Publish(creature);
  // The string pieces join without line breaks, so the space ending each one separates the
  // statements. A nil record gives an empty table, yet the callback still runs, with the none
  // point (-1, -1).
  const std::vector<lua::Value> walk =
      Run("local seen "
          "local rest = walker:CalculationNewPosition(data, function(p) seen = p end) "
          "local none = walker:CalculationNewPosition(nil, function(p) seen2 = p end) "
          "return #rest, rest[1].x, rest[3].y, seen.x, seen.y, #none, seen2.x, seen2.y, "
          "MapBiology.NonePoint.x");
  ASSERT_EQ(walk.size(), 9u);
  EXPECT_EQ(walk[0].AsInteger(), 3);
  EXPECT_EQ(walk[1].AsNumber(), 100.0);
  EXPECT_EQ(walk[2].AsNumber(), 300.0);
  EXPECT_EQ(walk[3].AsNumber(), 100.0);
  EXPECT_EQ(walk[4].AsNumber(), 0.0);
  EXPECT_EQ(walk[5].AsInteger(), 0);
  EXPECT_EQ(walk[6].AsNumber(), -1.0);
  EXPECT_EQ(walk[7].AsNumber(), -1.0);
  EXPECT_EQ(walk[8].AsNumber(), -1.0);

  const engine::Vector3 at100 = WorldAt(100, 0);
  const std::vector<lua::Value> corrected =
      Run("local now = TroopsRunningHelper.CorrectionPoints(walker) "
          "local old = TroopsRunningHelper.CorrectionPointsOld(walker) "
          "return #now, now[1].x, #old, #TroopsRunningHelper.CorrectionPoints(nil)");
  ASSERT_EQ(corrected.size(), 4u);
  EXPECT_EQ(corrected[0].AsInteger(), 3);
  EXPECT_FLOAT_EQ(static_cast<float>(corrected[1].AsNumber()), at100.x);
  EXPECT_EQ(corrected[2].AsInteger(), 3);
  EXPECT_EQ(corrected[3].AsInteger(), 0);

  // These are world units: 1.8 is 300 map units at 0.006 each, so this is the corner path again. X
  // becomes 100, not 0, because Move snaps to the server-time point while pathPoints keeps the
  // path as given.
  Run("walker:Move({{x = 0, y = 0, z = 0}, {x = 1.8, y = 0, z = 0}, {x = 1.8, y = 0, z = 1.8}}, "
      "{x = 0, y = 0, z = 0})");
  EXPECT_EQ(creature->X(), 100);
  EXPECT_EQ(creature->pathPoints.size(), 3u);
  EXPECT_TRUE(creature->mboScript->IsMove);
  // With false the call only snaps and its empty optional arrives as nil; with true it returns the
  // three remaining points.
  const std::vector<lua::Value> after =
      Run("local again = walker:RecalculationPath(true) "
          "return walker:RecalculationPath(false) == nil, #again, type(walker:GetResiduePoints())");
  ASSERT_EQ(after.size(), 3u);
  EXPECT_TRUE(after[0].AsBool());
  EXPECT_EQ(after[1].AsInteger(), 3);
  EXPECT_EQ(std::string(after[2].AsString()), "table");

  // The new speed must reach both the data record and the mover.
  Run("walker:UpdateSpeed(250) walker:UpdateCurrPosition(900, 600, false)");
  EXPECT_FLOAT_EQ(creature->mapBiologyData->speed, 250.0f);
  EXPECT_FLOAT_EQ(creature->mboScript->moveSpeed, 250.0f);
  EXPECT_EQ(creature->X(), 900);

  Run("walker:ClearPath() walker:Stop()");
  EXPECT_TRUE(creature->pathPoints.empty());
  Run("walker:UpdateMovePoints({{x = 0, y = 0, z = 0}, {x = 1.8, y = 0, z = 0}}, "
      "{x = 0, y = 0, z = 0}, false)");
  EXPECT_EQ(creature->pathPoints.size(), 2u);

  // MoveByPath takes map coordinates under the key "postions", spelled that way. The nil call must
  // leave the walker's path alone.
  Run("World.MoveByPath(walker, {postions = {{x = 0, y = 0}, {x = 600, y = 0}}}) "
      "World.MoveByPath(nil, {postions = {}})");
  EXPECT_EQ(creature->pathPoints.size(), 2u);
  // The path already had two points, so the size alone proves little; the end at 600 instead of
  // 300 shows that it was replaced.
  EXPECT_TRUE(creature->pathPoints[1] == WorldAt(600, 0));
}

}  // namespace map_biology_paths_test
