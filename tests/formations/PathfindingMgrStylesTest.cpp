/*
 * Drives the route-line manager through small Lua chunks and checks colours, stopping, creation,
 * point updates, restyling and clearing. The fixture builds one manager for each test; scripts
 * reach it through the PathfindingMgr table, while the C++ side reads the stored points and style
 * back through PathfindingMgrAccess. Refusals come out in two ways: as script errors caught by
 * ErrorOf, or as messages collected in log_. Lines are keyed by id and persist between calls, so
 * the steps inside a test build on each other and their order matters.
 */
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/lua/ScriptFixture.h"
#include "formations/PathfindingMgr.h"
#include "formations/PathfindingMgrAccess.h"
#include "formations/RouteLinesLayout.h"
#include "platform/engine/core/SceneObject.h"
#include "world/World.h"

namespace {

using orvessa::PathfindingMgr;
using orvessa::PathfindingMgrAccess;
using PathType = PathfindingMgr::PathType;

class PathfindingMgrStylesTest : public orvessa_testing::ScriptFixture {
 protected:
  PathfindingMgrStylesTest() { manager_ = orvessa_testing::MakeRouteLines("Routes"); }

  // The style's colour as the scripts read it.
  std::vector<double> ColorOf(PathType pathType) {
    // The enum goes into the chunk as its integer value, and the chunk returns four values, so the
    // result holds r, g, b and a in that order.
    const std::vector<lua::Value> rgba =
        Run("local c = PathfindingMgr.GetPathColor(" +
            std::to_string(static_cast<int32_t>(pathType)) + ") return c.r, c.g, c.b, c.a");
    std::vector<double> channels;
    channels.reserve(rgba.size());
    for (const lua::Value& channel : rgba) channels.push_back(channel.AsNumber());
    return channels;
  }

  PathfindingMgr* manager_ = nullptr;
};

// Red ends up as the Enemy colour, green as Own, blue as Ally, and white as both Neutrality and
// None. The fractions are sums of powers of two, which floats hold exactly, so the test can
// compare channels with plain equality.
const char* const kColors = R"({
  red_r = 1, red_g = 0.25, red_b = 0, red_a = 1,
  green_r = 0, green_g = 1, green_b = 0.5, green_a = 0.75,
  blue_r = 0, blue_g = 0.5, blue_b = 1, blue_a = 1,
  white_r = 0.5, white_g = 0.5, white_b = 0.5
})";

TEST_F(PathfindingMgrStylesTest, RouteColoursAreWhiteUntilSetAndAreSetOnce) {
  const std::vector<double> white = {1, 1, 1, 1};
  for (const PathType style : {PathType::Own, PathType::Enemy, PathType::None}) {
    EXPECT_EQ(ColorOf(style), white) << static_cast<int32_t>(style);
  }

  Run(std::string("PathfindingMgr.InitPathColor(") + kColors + ")");
  struct Case {
    PathType style;
    std::vector<double> rgba;
  };
  // The white colour lacks its alpha key: a missing key reads 0.
  const Case cases[] = {
      {PathType::Own, {0, 1, 0.5, 0.75}},         {PathType::Ally, {0, 0.5, 1, 1}},
      {PathType::Neutrality, {0.5, 0.5, 0.5, 0}}, {PathType::Enemy, {1, 0.25, 0, 1}},
      {PathType::None, {0.5, 0.5, 0.5, 0}},
  };
  for (const Case& c : cases) EXPECT_EQ(ColorOf(c.style), c.rgba) << static_cast<int32_t>(c.style);

  // The second table is all zeros, so had it been taken in spite of the error, Enemy would read
  // {0, 0, 0, 0} below instead of its first colour.
  EXPECT_NE(ErrorOf("PathfindingMgr.InitPathColor({red_r = 0, red_g = 0, red_b = 0, red_a = 0})"),
            "");
  EXPECT_EQ(ColorOf(PathType::Enemy), (std::vector<double>{1, 0.25, 0, 1}))
      << "a second call keeps the first colours";
}

TEST_F(PathfindingMgrStylesTest, SettingALinesColourIsAScriptError) {
  manager_->NewPathByTroops(5, {{0, 0, 0}, {1, 0, 1}}, orvessa::UnitType::Troop);
  const std::string error = ErrorOf("PathfindingMgr.SetPathColor(5, Color.New(1, 0, 0, 1))");
  EXPECT_NE(error.find("not implemented"), std::string::npos) << error;
  EXPECT_TRUE(manager_->IsExistPath(5));
}

TEST_F(PathfindingMgrStylesTest, StoppingALineOnlyChecksItsArguments) {
  struct Case {
    int64_t id;
    float time;
    std::vector<std::string> errors;
  };
  // Both the id and the time must be above zero. When both are bad, as in the last case, there is
  // still just one message, and it names both values.
  const Case cases[] = {
      {3, 0.5f, {}},
      {0, 0.5f, {"~Error: Stop path speed fail! id = 0 - continueTime = 0.5"}},
      {3, 0.0f, {"~Error: Stop path speed fail! id = 3 - continueTime = 0"}},
      {-2, -1.5f, {"~Error: Stop path speed fail! id = -2 - continueTime = -1.5"}},
  };
  manager_->NewPathByTroops(3, {{0, 0, 0}, {1, 0, 1}}, orvessa::UnitType::Troop);
  for (const Case& c : cases) {
    // Errors accumulate in the log, so it is emptied to compare each case with its own messages
    // only.
    log_.Clear();
    // std::to_string writes 0.5f as 0.500000; the script reads it as a number, so the message
    // shows it as 0.5.
    Run("PathfindingMgr.StopPath(" + std::to_string(c.id) + ", " + std::to_string(c.time) + ")");
    EXPECT_EQ(log_.Errors(), c.errors) << c.id;
  }
  EXPECT_EQ(PathfindingMgrAccess::Points(*manager_, 3)->size(), 2U);
}

// A line from map coordinates: each {x, y} is truncated and placed on the ground; a line of one
// point is kept as such.
TEST_F(PathfindingMgrStylesTest, ScriptLinesFromMapCoordinates) {
  Run("PathfindingMgr.NewPath(7, {{x = 12.9, y = 30.2}})");
  ASSERT_TRUE(manager_->IsExistPath(7));
  // Truncation and rounding differ here: 12.9 becomes 12, where rounding would give 13.
  engine::Vector3 expected = orvessa::World::Coord2Pos(12, 30, 0);
  // The line lies at height 0 whatever height the coordinate conversion returns.
  expected.y = 0.0f;
  EXPECT_EQ(*PathfindingMgrAccess::Points(*manager_, 7), std::vector<engine::Vector3>{expected});
  // NewPath takes no style argument, and the line it makes is Neutrality.
  EXPECT_EQ(PathfindingMgrAccess::Style(*manager_, 7), PathType::Neutrality);

  Run("PathfindingMgr.NewPath(7, {{x = 1, y = 2}, {x = 3, y = 4}})");
  EXPECT_EQ(PathfindingMgrAccess::Points(*manager_, 7)->size(), 2U) << "the old line is replaced";

  Run("PathfindingMgr.NewPath(7, {})");
  EXPECT_FALSE(manager_->IsExistPath(7)) << "an empty list only removes the old line";
  // The log is still empty here, so the one message expected below must come from the call with id
  // 0.
  EXPECT_TRUE(log_.Errors().empty());

  Run("PathfindingMgr.NewPath(0, {{x = 1, y = 2}})");
  EXPECT_FALSE(manager_->IsExistPath(0));
  EXPECT_EQ(log_.Errors(),
            std::vector<std::string>{"~Error: Create new path fail! id <= 0 -- id = 0"});
}

// World-unit updates read entries 1 to the list's length as {x, z} and update by index.
TEST_F(PathfindingMgrStylesTest, WorldUnitUpdatesOverwriteAndAppendByIndex) {
  manager_->NewPathByTroops(4, {{0, 0, 0}, {1, 0, 1}}, orvessa::UnitType::Troop);
  // Three entries meet a line of two points: the first two overwrite, the third is appended. The y
  // of 9 is ignored and the missing z of the last entry reads 0.
  Run("PathfindingMgr.UpdatePathItemSpeed(4, {{x = 5, z = 6}, {x = 7, y = 9, z = 8}, {x = 9}})");
  EXPECT_EQ(*PathfindingMgrAccess::Points(*manager_, 4),
            (std::vector<engine::Vector3>{{5, 0, 6}, {7, 0, 8}, {9, 0, 0}}));

  // Here the keys are zero-based point indices and y is kept. Key 0 overwrites the first point;
  // key 5 lies past the three points, so its entry is appended as the fourth, with no filler
  // points in between.
  Run("PathfindingMgr.Instance:UpdatePathItem(4, {[0] = {x = 1, y = 2, z = 3}, [5] = {x = 4}})");
  EXPECT_EQ(*PathfindingMgrAccess::Points(*manager_, 4),
            (std::vector<engine::Vector3>{{1, 2, 3}, {7, 0, 8}, {9, 0, 0}, {4, 0, 0}}));
  EXPECT_TRUE(log_.Errors().empty());

  for (const char* call : {"PathfindingMgr.UpdatePathItemSpeed(0, {{x = 1, z = 1}})",
                           "PathfindingMgr.UpdatePathItemSpeed(4, nil)"}) {
    log_.Clear();
    Run(call);
    ASSERT_EQ(log_.Errors().size(), 1U) << call;
    // Searching backwards from position 0 can only match at the start, so this is a prefix test;
    // the text after "id = " is left open.
    EXPECT_EQ(log_.Errors()[0].rfind(
                  "~Error: Update path speed fail! luaTable is null or id <= 0 --- id = ", 0),
              0U)
        << call;
  }
  // The refused calls left the four points as they were.
  EXPECT_EQ(PathfindingMgrAccess::Points(*manager_, 4)->size(), 4U);
}

// Re-pointing a line keeps its style; restyling and starting over act on the lines there are.
TEST_F(PathfindingMgrStylesTest, RepointingKeepsTheStyleAndStartingOverDropsEveryLine) {
  const std::vector<lua::Value> results = Run(R"(
    local routes = PathfindingMgr.Instance
    local made = routes:AddItemByPathType(6, {{x = 1, y = 0, z = 1}}, PathfindingMgr.PathType.Enemy)
    local repointed = routes:AddItemByPathType(6, {{x = 2, y = 0, z = 2}, {x = 3, y = 0, z = 3}},
                                               PathfindingMgr.PathType.Own)
    return made, repointed
  )");
  EXPECT_TRUE(results[0].AsBool());
  EXPECT_TRUE(results[1].AsBool());
  EXPECT_EQ(*PathfindingMgrAccess::Points(*manager_, 6),
            (std::vector<engine::Vector3>{{2, 0, 2}, {3, 0, 3}}));
  EXPECT_EQ(PathfindingMgrAccess::Style(*manager_, 6), PathType::Enemy);

  Run("PathfindingMgr.SetPathType(6, PathfindingMgr.PathType.Ally) PathfindingMgr.SetPathType(9, "
      "0)");
  EXPECT_EQ(PathfindingMgrAccess::Style(*manager_, 6), PathType::Ally);
  EXPECT_FALSE(manager_->IsExistPath(9));

  // One line made by a script and one made from C++ are both present, to show that starting over
  // drops either kind.
  manager_->NewPathByTroops(7, {{0, 0, 0}}, orvessa::UnitType::Troop);
  Run("PathfindingMgr.InitPathSearchComponent()");
  EXPECT_FALSE(manager_->IsExistPath(6));
  EXPECT_FALSE(manager_->IsExistPath(7));
  Run("PathfindingMgr.NewPath(6, {{x = 1, y = 1}})");
  EXPECT_TRUE(manager_->IsExistPath(6)) << "lines are made again after starting over";
  EXPECT_TRUE(log_.Errors().empty());
}

}  // namespace
