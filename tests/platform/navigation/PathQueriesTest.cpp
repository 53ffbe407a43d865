#include <cmath>
#include <set>
#include <tuple>

#include <gtest/gtest.h>

#include "NavTestSupport.h"
#include "platform/engine/core/Random.h"

namespace {

using engine::Vector3;
using navtest::BakeGraph;
using navtest::Box;
using navtest::Floor;
using navtest::PathLength;
using navtest::WallMap;

constexpr float kRadius = 0.25f;  // the baker's default agent radius
// The diagonal of the baker's default tile (16 cells of 0.25): no polygon is wider.
const float kMostPolygonWidth = 4.0f * std::sqrt(2.0f);

float HorizontalDistance(const Vector3& a, const Vector3& b) {
  return std::hypot(a.x - b.x, a.z - b.z);
}

TEST(PathQueriesTest, NearestPointSnapsOnlyWithinTheDistance) {
  auto graph = BakeGraph(WallMap());
  ASSERT_TRUE(graph);
  struct Case {
    Vector3 point;
    float maxDistance;
    bool found;
    Vector3 expected;
  };
  const Case cases[] = {
      {{5, 1.5f, 5}, 5, true, {5, 0, 5}},           // above the floor
      {{25, 0, 5}, 3, false, {}},                   // beyond the floor's edge
      {{25, 0, 5}, 8, true, {20 - kRadius, 0, 5}},  // the same point, reached
      {{10, 0, 5}, 0.5f, false, {}},                // inside the wall, its sides too far
      {{10, 0, 5}, 3, true, {9 - kRadius, 0, 5}},   // inside the wall: the nearer side
  };
  for (const Case& item : cases) {
    SCOPED_TRACE(testing::Message()
                 << item.point.x << "," << item.point.z << " max " << item.maxDistance);
    graph->SetMaxNearestDistance(item.maxDistance);
    std::optional<Vector3> nearest = graph->NearestPoint(item.point);
    ASSERT_EQ(nearest.has_value(), item.found)
        << (nearest ? testing::Message() << nearest->x << "," << nearest->y << "," << nearest->z
                    : testing::Message());
    if (item.found) {
      EXPECT_NEAR(HorizontalDistance(*nearest, item.expected), 0.0f, 0.3f);
      EXPECT_NEAR(nearest->y, item.expected.y, 0.25f);
    }
  }
}

// Path lengths against the shortest route around the wall, through the corners it has to
// pass (the wall grown by the agent's radius).
TEST(PathQueriesTest, PathsFollowTheShortestRouteAroundTheWall) {
  auto graph = BakeGraph(WallMap());
  ASSERT_TRUE(graph);
  struct Case {
    const char* name;
    Vector3 start;
    Vector3 end;
    std::vector<Vector3> route;  // start, corners, end
  };
  const float lo = 9 - kRadius;
  const float hi = 11 + kRadius;
  const float top = 14 + kRadius;
  const Case cases[] = {
      {"open ground", {2, 0, 2}, {2, 0, 18}, {{2, 0, 2}, {2, 0, 18}}},
      {"across the wall",
       {5, 0, 5},
       {15, 0, 5},
       {{5, 0, 5}, {lo, 0, top}, {hi, 0, top}, {15, 0, 5}}},
      {"past its end", {5, 0, 12}, {15, 0, 18}, {{5, 0, 12}, {lo, 0, top}, {15, 0, 18}}},
      {"beyond it", {5, 0, 17}, {15, 0, 17}, {{5, 0, 17}, {15, 0, 17}}},
  };
  for (const Case& item : cases) {
    SCOPED_TRACE(item.name);
    navigation::PathResult path = graph->FindPath(item.start, item.end);
    ASSERT_FALSE(path.error) << path.errorText;
    ASSERT_GE(path.points.size(), 2u);
    EXPECT_LT(HorizontalDistance(path.points.front(), item.start), 0.1f);
    EXPECT_LT(HorizontalDistance(path.points.back(), item.end), 0.1f);
    EXPECT_NEAR(PathLength(path.points), PathLength(item.route), 0.4f);
    for (const Vector3& point : path.points) {
      EXPECT_FALSE(point.x > 9 && point.x < 11 && point.z < 14)
          << "inside the wall at " << point.x << "," << point.z;
    }
  }
}

TEST(PathQueriesTest, PointsOffTheGraphOrUnreachableFail) {
  navbake::BakeInput input = WallMap();
  input.ground.push_back(Box(30, -1, 0, 40, 0, 10));  // an island, not joined
  auto graph = BakeGraph(input);
  ASSERT_TRUE(graph);
  graph->SetMaxNearestDistance(2);
  struct Case {
    Vector3 start;
    Vector3 end;
    const char* reason;
  };
  const Case cases[] = {
      {{-10, 0, 5}, {5, 0, 5}, "start point"},
      {{5, 0, 5}, {5, 0, 40}, "end point is not near"},
      {{5, 0, 5}, {35, 0, 5}, "cannot be reached"},
  };
  for (const Case& item : cases) {
    SCOPED_TRACE(item.reason);
    navigation::PathResult path = graph->FindPath(item.start, item.end);
    EXPECT_TRUE(path.error);
    EXPECT_TRUE(path.points.empty());
    EXPECT_NE(path.errorText.find(item.reason), std::string::npos) << path.errorText;
  }
}

// A corridor whose middle may be closed by an obstacle: each step re-marks the graph under its
// update box from the obstacles given, and the way east is open or closed after it.
TEST(PathQueriesTest, BoxUpdatesBlockAndFreeTheWay) {
  navbake::BakeInput input;
  input.ground = {Floor(40, 4)};
  const engine::Bounds gate = Box(19, -1, -1, 21, 3, 5);
  input.obstacleAreas = {gate};
  auto graph = BakeGraph(input);
  ASSERT_TRUE(graph);
  const Vector3 west{2, 0, 2};
  const Vector3 east{38, 0, 2};
  ASSERT_FALSE(graph->FindPath(west, east).error);

  const engine::Bounds wholeMap = Box(-5, -5, -5, 45, 5, 9);
  const engine::Bounds westEnd = Box(0, -1, -1, 6, 3, 5);
  struct Step {
    const char* name;
    engine::Bounds update;
    std::vector<engine::Bounds> obstacles;
    bool open;
  };
  const std::vector<Step> steps = {
      {"an obstacle in the gate", gate, {gate}, false},
      {"an update elsewhere leaves the gate as it was", westEnd, {}, false},
      {"the gate without its obstacle", gate, {westEnd}, true},
      {"the whole map, the obstacle back", wholeMap, {gate}, false},
      {"the whole map, no obstacle", wholeMap, {}, true},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    graph->UpdateBox(step.update, step.obstacles);
    navigation::PathResult path = graph->FindPath(west, east);
    EXPECT_EQ(!path.error, step.open) << path.errorText;
    if (step.open) {
      EXPECT_NEAR(PathLength(path.points), 36.0f, 0.2f);
    }
    // Both sides of the gate stay walkable whatever the gate holds.
    EXPECT_FALSE(graph->FindPath(west, {17, 0, 2}).error);
    EXPECT_FALSE(graph->FindPath({23, 0, 2}, east).error);
  }
}

TEST(PathQueriesTest, RandomPathEndsAtTheDrawnSearchLength) {
  navbake::BakeInput input;
  input.ground = {Floor(40, 40)};
  auto graph = BakeGraph(input);
  ASSERT_TRUE(graph);
  const Vector3 start{20, 0, 20};
  struct Case {
    float length;
    float spread;
  };
  const Case cases[] = {{6, 3}, {10, 2}, {4, 8}};
  for (const Case& item : cases) {
    SCOPED_TRACE(testing::Message() << item.length << " + " << item.spread);
    std::set<std::tuple<int, int>> ends;
    for (int seed = 1; seed <= 12; ++seed) {
      engine::Random::InitState(seed);
      navigation::PathResult path = graph->FindRandomPath(start, item.length, item.spread);
      ASSERT_FALSE(path.error) << path.errorText;
      EXPECT_LT(HorizontalDistance(path.points.front(), start), 0.1f);
      const float travelled = PathLength(path.points);
      // The flood costs a place by a chain of edge middles, never less than the straight way
      // there, and more by at most the chain's zigzag.
      EXPECT_LE(travelled, item.length + item.spread + 0.05f);
      EXPECT_GE(travelled, item.length * 0.5f);
      ends.insert({static_cast<int>(std::lround(path.points.back().x * 10)),
                   static_cast<int>(std::lround(path.points.back().z * 10))});
      engine::Random::InitState(seed);
      EXPECT_EQ(graph->FindRandomPath(start, item.length, item.spread).points, path.points)
          << "the same seed draws the same path";
    }
    EXPECT_GT(ends.size(), 3u) << "the end is drawn, not fixed";
  }
  navigation::PathResult beyond = graph->FindRandomPath(start, 200, 5);
  EXPECT_TRUE(beyond.error);
  EXPECT_TRUE(beyond.points.empty());
}

TEST(PathQueriesTest, RandomPointsLieInsideTheFlood) {
  navbake::BakeInput input = WallMap();
  input.ground.push_back(Box(30, -1, 0, 40, 0, 10));  // an island the flood never reaches
  auto graph = BakeGraph(input);
  ASSERT_TRUE(graph);
  engine::Random::InitState(5);
  const Vector3 start{5, 0, 5};
  const float length = 12;
  std::vector<Vector3> points = graph->RandomPoints(start, length, 60);
  ASSERT_EQ(points.size(), 60u);
  int eastOfWall = 0;
  for (const Vector3& point : points) {
    graph->SetMaxNearestDistance(0.5f);
    std::optional<Vector3> onGraph = graph->NearestPoint(point);
    ASSERT_TRUE(onGraph);
    EXPECT_LT(HorizontalDistance(*onGraph, point), 0.01f);
    graph->SetMaxNearestDistance(100);
    navigation::PathResult way = graph->FindPath(start, point);
    ASSERT_FALSE(way.error) << way.errorText;
    // A reached polygon may reach beyond the length; tiles bound its size.
    EXPECT_LE(PathLength(way.points), length + kMostPolygonWidth);
    eastOfWall += point.x > 11 ? 1 : 0;
  }
  // East of the wall lies only what the flood reaches around its end: (5,5) to the corner
  // (8.75,14.25) is about 10, so little is left beyond.
  EXPECT_LT(eastOfWall, 10);
  graph->SetMaxNearestDistance(2);
  EXPECT_TRUE(graph->RandomPoints({-50, 0, -50}, length, 5).empty()) << "start off the graph";
  EXPECT_TRUE(graph->RandomPoints(start, length, 0).empty());
}

// The draws weigh each polygon by its area: a strip cut into small polygons gets its share of
// the surface, not of the polygons.
TEST(PathQueriesTest, RandomPointsAreSpreadByArea) {
  navbake::BakeInput input;
  input.ground = {Floor(30, 10)};
  input.obstacleAreas = {Box(0, -1, 0, 1, 1, 10), Box(2, -1, 0, 3, 1, 10), Box(4, -1, 0, 5, 1, 10)};
  auto graph = BakeGraph(input);
  ASSERT_TRUE(graph);
  engine::Random::InitState(11);
  std::vector<Vector3> points = graph->RandomPoints({15, 0, 5}, 100, 600);
  ASSERT_EQ(points.size(), 600u);
  int inStrip = 0;
  for (const Vector3& point : points) {
    inStrip += point.x < 6 ? 1 : 0;
  }
  // The strip holds 6 of the floor's 29.5 x 9.5 walkable units after the border is eroded.
  EXPECT_NEAR(inStrip / 600.0, 5.75 / 29.5, 0.06);
}

}  // namespace
