/*
 * Drives the manager's calls that draw, change, hide and remove lines by creature id, both from
 * C++ and from Lua. Lines are made with NewPathByTroops and then read back through
 * PathfindingMgrAccess, which looks up the registered record. Its Style and Active use that record
 * without a null check, so a test may ask for them only while the id has a line. The static calls
 * take no manager and act on the current instance, which the last test removes.
 */
#include "formations/PathfindingMgr.h"
#include "formations/PathfindingMgrAccess.h"
#include "formations/RouteLinesLayout.h"

#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/lua/ScriptFixture.h"
#include "platform/engine/core/SceneObject.h"
#include "world/World.h"

namespace {

using orvessa::PathfindingMgr;
using orvessa::PathfindingMgrAccess;

class PathfindingMgrRoutesTest : public orvessa_testing::ScriptFixture {
 protected:
  PathfindingMgrRoutesTest() { manager_ = orvessa_testing::MakeRouteLines("Routes"); }

  PathfindingMgr* manager_ = nullptr;
  // Three points leave room for updates that are shorter and longer than the line.
  const std::vector<engine::Vector3> route_ = {{0, 0, 0}, {6, 0, 0}, {6, 0, 6}};
};

TEST_F(PathfindingMgrRoutesTest, ANewLineReplacesTheCreaturesLineAndAnEmptyListRemovesIt) {
  manager_->NewPathByTroops(8, route_, orvessa::UnitType::Troop);
  ASSERT_TRUE(manager_->IsExistPath(8));
  EXPECT_EQ(*PathfindingMgrAccess::Points(*manager_, 8), route_);
  // No march manager rules the style: the fallback.
  EXPECT_EQ(PathfindingMgrAccess::Style(*manager_, 8), PathfindingMgr::PathType::Neutrality);

  // Hidden first, so that the shown flag checked below can only come from the replacement.
  PathfindingMgr::SetPathActive(8, false);
  // One point against the earlier three: the exact comparison shows that a new line drops the old
  // points, where UpdatePath would keep the last two.
  const std::vector<engine::Vector3> shorter = {{1, 0, 1}};
  manager_->NewPathByTroops(8, shorter, orvessa::UnitType::Scout);
  EXPECT_EQ(*PathfindingMgrAccess::Points(*manager_, 8), shorter);
  EXPECT_TRUE(PathfindingMgrAccess::Active(*manager_, 8)) << "a new line is shown";

  manager_->NewPathByTroops(8, {}, orvessa::UnitType::Troop);
  EXPECT_FALSE(manager_->IsExistPath(8));
  EXPECT_TRUE(log_.Errors().empty());
}

TEST_F(PathfindingMgrRoutesTest, ALineForAnIdOfZeroOrLessIsRefused) {
  for (const int64_t id : {int64_t{0}, int64_t{-4}}) {
    SCOPED_TRACE(id);
    // The check compares the whole error list, so the error for id 0 must be gone before id -4
    // runs.
    log_.Clear();
    manager_->NewPathByTroops(id, route_, orvessa::UnitType::Troop);
    EXPECT_FALSE(manager_->IsExistPath(id));
    EXPECT_EQ(log_.Errors(),
              std::vector<std::string>{"~Error: Create new path fail! id <= 0 -- id = " +
                                       std::to_string(id)});
  }
}

// A script's point update overwrites the line's points by index and appends past the end, never
// shrinking it; it never makes a line, and an id below 1 is refused as a new line is.
TEST_F(PathfindingMgrRoutesTest, PointUpdatesReplaceTheLinesPointsByIndex) {
  manager_->NewPathByTroops(8, route_, orvessa::UnitType::Troop);
  struct Case {
    const char* what;
    std::string call;
    std::vector<engine::Vector3> points;
  };
  // The cases share one line and build on each other, so their order matters. The first overwrites
  // points 0 and 1 and leaves route_[2]; the second changes only point 0, so the 6000 written
  // before is still expected at point 1. The third takes the line from three points to four, and
  // the empty list then leaves those four. Coordinates lose their fraction, 6000.7 becoming 6000,
  // and a missing y counts as 0, as in {x = 1}.
  const Case cases[] = {
      {"the first two",
       "PathfindingMgr.UpdatePath(8, {{x = 6000, y = 0}, {x = 0, y = 6000.7}})",
       {orvessa::World::Coord2Pos(6000, 0, 0), orvessa::World::Coord2Pos(0, 6000, 0), route_[2]}},
      {"fewer entries than points: the rest is kept",
       "PathfindingMgr.UpdatePath(8, {{x = 0, y = 0}})",
       {orvessa::World::Coord2Pos(0, 0, 0), orvessa::World::Coord2Pos(0, 6000, 0), route_[2]}},
      {"more entries than points: the line grows",
       "PathfindingMgr.UpdatePath(8, {{x = 0, y = 0}, {x = 0, y = 0}, {x = 0, y = 0}, {x = 1}})",
       {orvessa::World::Coord2Pos(0, 0, 0), orvessa::World::Coord2Pos(0, 0, 0),
        orvessa::World::Coord2Pos(0, 0, 0), orvessa::World::Coord2Pos(1, 0, 0)}},
      {"an empty list",
       "PathfindingMgr.UpdatePath(8, {})",
       {orvessa::World::Coord2Pos(0, 0, 0), orvessa::World::Coord2Pos(0, 0, 0),
        orvessa::World::Coord2Pos(0, 0, 0), orvessa::World::Coord2Pos(1, 0, 0)}},
  };
  for (const Case& c : cases) {
    Run(c.call);
    EXPECT_EQ(*PathfindingMgrAccess::Points(*manager_, 8), c.points) << c.what;
  }
  // An unknown but valid id is ignored silently, while id 0 below logs an error. The log has to be
  // empty here for the exact comparison at the end to hold.
  Run("PathfindingMgr.UpdatePath(9, {{x = 1, y = 1}})");
  EXPECT_FALSE(manager_->IsExistPath(9));
  EXPECT_TRUE(log_.Errors().empty());
  Run("PathfindingMgr.UpdatePath(0, {{x = 1, y = 1}})");
  EXPECT_EQ(log_.Errors(),
            std::vector<std::string>{"~Error: Create new path fail! id <= 0 -- id = 0"});
}

TEST_F(PathfindingMgrRoutesTest, RemovingAndShowingActOnlyOnAnExistingLine) {
  manager_->NewPathByTroops(3, route_, orvessa::UnitType::Troop);
  manager_->NewPathByTroops(4, route_, orvessa::UnitType::Troop);

  PathfindingMgr::SetPathActive(5, false);  // no line of 5: nothing, and none made
  EXPECT_FALSE(manager_->IsExistPath(5));
  PathfindingMgr::SetPathActive(3, false);
  EXPECT_FALSE(PathfindingMgrAccess::Active(*manager_, 3));
  EXPECT_TRUE(PathfindingMgrAccess::Active(*manager_, 4));

  // The result tells whether a line was there to remove: 3 gives true once and false the second
  // time.
  EXPECT_FALSE(manager_->RemoveItem(5));
  EXPECT_TRUE(manager_->RemoveItem(3));
  EXPECT_FALSE(manager_->RemoveItem(3));
  PathfindingMgr::RemovePath(0);
  EXPECT_TRUE(manager_->IsExistPath(4));
  PathfindingMgr::RemovePath(4);
  EXPECT_FALSE(manager_->IsExistPath(4));
}

// Calls with a colon go to the instance, those with a dot are statics. The line is hidden before
// its removal, so the second result also shows that a hidden line can be removed, and the third
// that nothing is left for RemoveItem.
TEST_F(PathfindingMgrRoutesTest, ScriptsDrawShowAndRemoveLines) {
  const std::vector<lua::Value> results = Run(R"(
    local routes = PathfindingMgr.Instance
    routes:NewPathByTroops(9, {{x = 0, y = 0, z = 0}, {x = 3, y = 0, z = 4}}, UnitType.Troop)
    local drawn = routes:IsExistPath(9)
    PathfindingMgr.SetPathActive(9, false)
    PathfindingMgr.RemovePath(9)
    return drawn, routes:IsExistPath(9), routes:RemoveItem(9)
  )");
  EXPECT_TRUE(results[0].AsBool());
  EXPECT_FALSE(results[1].AsBool());
  EXPECT_FALSE(results[2].AsBool());
}

TEST_F(PathfindingMgrRoutesTest, WithoutAManagerTheStaticsDoNothing) {
  // The manager goes with its object, which leaves Instance() null. That is asserted first, since
  // with a live manager the calls below would only be acting on an id without a line.
  engine::DestroyImmediate(manager_->GetSceneObject());
  ASSERT_EQ(PathfindingMgr::Instance(), nullptr);
  PathfindingMgr::RemovePath(1);
  PathfindingMgr::SetPathActive(1, true);
  EXPECT_TRUE(log_.Errors().empty());
}

}  // namespace
