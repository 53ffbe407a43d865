#include <cstdio>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "PathQueriesFixture.h"

namespace {

using orvessa_testing::TwoWallMap;

constexpr float kRadius = 0.25f;  // the baker's default agent radius

// The shortest route on the floor around the boxes grown by the agent's radius, worked out by
// the visibility-graph script beside this test; negative when it finds none.
double ShortestRoute(double x0, double z0, double x1, double z1) {
  std::ostringstream question;
  question << "'{\"start\": [" << x0 << ", " << z0 << "], \"end\": [" << x1 << ", " << z1
           << "], \"radius\": " << kRadius << ", \"floor\": [0, 0, 30, 30], "
           << "\"boxes\": [[9, 0, 11, 20], [19, 10, 21, 30]]}'";
  const std::string command =
      std::string("python3 ") + ORVESSA_SHORTEST_ROUTE + " " + question.str();
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return -1;
  char line[64] = {};
  const bool read = fgets(line, sizeof line, pipe) != nullptr;
  pclose(pipe);
  if (!read || std::string(line).rfind("unreachable", 0) == 0) return -1;
  return std::stod(line);
}

class PathfindingRouteLengthTest : public orvessa_testing::PathQueriesFixture {
 protected:
  void SetUp() override { LoadMap(TwoWallMap()); }
};

// Preview paths between two walls are as long as the shortest route around them: never shorter
// (that would cut through a wall), and longer only by the mesh's rounding of the walls' corners
// to its cells (a few per cent).
TEST_F(PathfindingRouteLengthTest, PreviewPathsAreAsLongAsTheShortestRouteAroundTheWalls) {
  struct Case {
    const char* what;
    double x0, z0, x1, z1;
  };
  const Case cases[] = {
      {"open ground", 2, 2, 7, 18},
      {"around the first wall's end", 5, 5, 15, 5},
      {"around both walls", 5, 5, 27, 27},
      {"between the walls, past the second's end", 15, 25, 25, 5},
      {"across both, back", 28, 20, 2, 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const double expected = ShortestRoute(c.x0, c.z0, c.x1, c.z1);
    ASSERT_GT(expected, 0) << "the route script answered";
    std::ostringstream call;
    call << "got = nil; PathfindingMgr.GetPreviewPath({x = " << c.x0 << ", y = 0, z = " << c.z0
         << "}, {x = " << c.x1 << ", y = 0, z = " << c.z1 << "}, function(p) got = p end)";
    Run(call.str());
    Step();
    ASSERT_FALSE(IsNil("got"));
    const double length = Number("pathLength(got)");
    EXPECT_GE(length, expected - 0.1);
    EXPECT_LE(length, expected * 1.03 + 0.25);
  }
}

}  // namespace
