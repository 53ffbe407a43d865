#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "PathQueriesFixture.h"

namespace {

using orvessa_testing::TwoWallMap;

class PathfindingQueriesTest : public orvessa_testing::PathQueriesFixture {
 protected:
  void SetUp() override { LoadMap(TwoWallMap()); }
};

// Searches answer a later frame, each as the scripts expect it: a preview or a single random
// path as a list of points, a run as a list of paths (a run of 1 as one plain path). A run
// takes a frame per path, since each search starts when the one before it is answered.
TEST_F(PathfindingQueriesTest, ResultsReachTheScriptsOnALaterFrameNotAtOnce) {
  struct Case {
    const char* what;
    std::string call;
    int frames;
    // The list's length, and the length of its first entry when the entries are paths.
    bool listOfPaths;
    int paths;
  };
  const Case cases[] = {
      {"preview", "PathfindingMgr.GetPreviewPath({x = 2, y = 0, z = 2}, {x = 15, y = 0, z = 2}, f)",
       1, false, 0},
      {"random path", "PathfindingMgr.GetRandomPath({x = 5, y = 0, z = 25}, 6, 6, 2, f)", 1, false,
       0},
      {"run of 1", "PathfindingMgr.GetRandomPathMultiple({x = 5, y = 0, z = 25}, 6, 6, 2, 1, f)", 1,
       false, 0},
      {"run of 3", "PathfindingMgr.GetRandomPathMultiple({x = 5, y = 0, z = 25}, 6, 8, 2, 3, f)", 3,
       true, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Run("got = nil; calls = 0; f = function(result) got = result; calls = calls + 1 end");
    Run(c.call);
    EXPECT_TRUE(IsNil("got")) << "answered inside the call";
    StepFrames(c.frames - 1);
    EXPECT_TRUE(IsNil("got")) << "answered too early";
    Step();
    ASSERT_FALSE(IsNil("got"));
    EXPECT_EQ(Number("calls"), 1);
    if (c.listOfPaths) {
      EXPECT_EQ(Count("got"), c.paths);
      for (int i = 1; i <= c.paths; ++i) {
        EXPECT_GE(Count("got[" + std::to_string(i) + "]"), 2) << "path " << i;
        EXPECT_FALSE(IsNil("got[" + std::to_string(i) + "][1].x")) << "points are vectors";
      }
    } else {
      EXPECT_GE(Count("got"), 2);
      EXPECT_FALSE(IsNil("got[1].x")) << "a plain path holds points, not paths";
    }
    StepFrames(3);
    EXPECT_EQ(Number("calls"), 1) << "reported once";
  }
  EXPECT_TRUE(log_.Warnings().empty());
}

// The preview moves the start point to wsp, and its path runs from wsp to wep.
TEST_F(PathfindingQueriesTest, APreviewRunsFromItsStartToItsEnd) {
  Run("PathfindingMgr.GetPreviewPath({x = 2, y = 0, z = 2}, {x = 15, y = 0, z = 2}, "
      "function(p) got = p end)");
  const engine::Transform* start = move_->GetTransform();
  EXPECT_EQ(start->LocalPosition(), engine::Vector3(2, 0, 2));
  Step();
  ASSERT_GE(Count("got"), 2);
  EXPECT_NEAR(Number("got[1].x"), 2, 0.3);
  EXPECT_NEAR(Number("got[1].z"), 2, 0.3);
  EXPECT_NEAR(Number("got[#got].x"), 15, 0.3);
  EXPECT_NEAR(Number("got[#got].z"), 2, 0.3);
}

// A run is one at a time: a second request while one is open is never answered; after the
// first reports, a new one is accepted. A single search meanwhile has its own receiver and
// leaves the run to end as it would.
TEST_F(PathfindingQueriesTest, RunsAreOneAtATimeAndSingleSearchesLeaveThemAlone) {
  Run(R"(
    first, second, third, single = nil, nil, nil, nil
    PathfindingMgr.GetRandomPathMultiple({x = 5, y = 0, z = 25}, 6, 6, 2, 2,
                                         function(paths) first = paths end)
    PathfindingMgr.GetRandomPathMultiple({x = 5, y = 0, z = 25}, 6, 6, 2, 2,
                                         function(paths) second = paths end)
    PathfindingMgr.GetPreviewPath({x = 2, y = 0, z = 2}, {x = 15, y = 0, z = 2},
                                  function(p) single = p end)
  )");
  StepFrames(2);
  EXPECT_EQ(Count("first"), 2);
  EXPECT_GE(Count("single"), 2);
  EXPECT_NEAR(Number("single[#single].x"), 15, 0.3) << "the single search got its own path";
  StepFrames(4);
  EXPECT_TRUE(IsNil("second")) << "the request made while a run was open";

  Run(R"(PathfindingMgr.GetRandomPathMultiple({x = 5, y = 0, z = 25}, 6, 6, 2, 2,
                                              function(paths) third = paths end))");
  StepFrames(2);
  EXPECT_EQ(Count("third"), 2);
  EXPECT_TRUE(log_.Warnings().empty());
}

// With two single searches pending only the latest reports, and with its own path.
TEST_F(PathfindingQueriesTest, OnlyTheLatestSingleSearchReports) {
  Run(R"(
    early, late = nil, nil
    PathfindingMgr.GetPreviewPath({x = 2, y = 0, z = 2}, {x = 5, y = 0, z = 5},
                                  function(p) early = p end)
    PathfindingMgr.GetPreviewPath({x = 2, y = 0, z = 2}, {x = 15, y = 0, z = 2},
                                  function(p) late = p end)
  )");
  StepFrames(3);
  EXPECT_TRUE(IsNil("early"));
  ASSERT_GE(Count("late"), 2);
  EXPECT_NEAR(Number("late[#late].x"), 15, 0.3);
}

// A failed search is the warning "find path error:<reason>" and calls nothing; a failed run
// ends, so that the next request is accepted.
TEST_F(PathfindingQueriesTest, FailuresWarnAndCallNothing) {
  const char* const calls[] = {
      "PathfindingMgr.GetPreviewPath({x = 2, y = 0, z = 2}, {x = 400, y = 0, z = 2}, f)",
      "PathfindingMgr.GetPreviewPath({x = 400, y = 0, z = 2}, {x = 2, y = 0, z = 2}, f)",
      "PathfindingMgr.GetRandomPath({x = 400, y = 0, z = 2}, 6, 6, 2, f)",
      "PathfindingMgr.GetRandomPathMultiple({x = 400, y = 0, z = 2}, 6, 6, 2, 3, f)",
  };
  for (const char* call : calls) {
    SCOPED_TRACE(call);
    log_.Clear();
    Run("got = nil; f = function(result) got = result end");
    Run(call);
    StepFrames(3);
    EXPECT_TRUE(IsNil("got"));
    const std::vector<std::string> warnings = log_.Warnings();
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0].rfind("find path error:", 0), 0u) << warnings[0];
    EXPECT_GT(warnings[0].size(), std::string("find path error:").size()) << "with the reason";
  }
  Run(R"(PathfindingMgr.GetRandomPathMultiple({x = 5, y = 0, z = 25}, 6, 6, 2, 2,
                                              function(paths) got = paths end))");
  StepFrames(2);
  EXPECT_EQ(Count("got"), 2) << "the failed run was closed";
}

// Random points come at once: 20 when asked for 0 or less; ByDis keeps only points far enough,
// from at most 100 draws, so a distance beyond the search's reach gives none. The function
// hears the same list.
TEST_F(PathfindingQueriesTest, RandomPointsComeAtOnceInTheAskedNumber) {
  struct Case {
    const char* call;
    int points;
    double minDistance;
  };
  const Case cases[] = {
      {"PathfindingMgr.GetRandomPoints({x = 5, y = 0, z = 25}, 5, 5, 0, f)", 20, 0},
      {"PathfindingMgr.GetRandomPoints({x = 5, y = 0, z = 25}, 5, 8, -3, f)", 20, 0},
      {"PathfindingMgr.GetRandomPoints({x = 5, y = 0, z = 25}, 5, 5, 7, f)", 7, 0},
      {"PathfindingMgr.GetRandomPointsByDis({x = 5, y = 0, z = 25}, 2, 6, 6, 10, f)", 10, 2},
      {"PathfindingMgr.GetRandomPointsByDis({x = 5, y = 0, z = 25}, 50, 6, 6, 10, f)", 0, 50},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.call);
    Run("heard = nil; f = function(points) heard = points end");
    Run(std::string("result = ") + c.call);
    EXPECT_EQ(Count("result"), c.points);
    EXPECT_EQ(Count("heard"), c.points) << "the function hears the list";
    for (int i = 1; i <= c.points; ++i) {
      const std::string p = "result[" + std::to_string(i) + "]";
      const double distance = Number("math.sqrt((" + p + ".x - 5) ^ 2 + (" + p + ".z - 25) ^ 2)");
      EXPECT_GE(distance, c.minDistance) << p;
      EXPECT_LE(distance, 8 + 6) << p << " beyond the search's reach";
    }
  }
}

// The multiple-path request below 2 is a single random path, reported as a plain path.
TEST_F(PathfindingQueriesTest, ARunOfLessThanTwoIsOnePlainPath) {
  for (const int count : {1, 0, -2}) {
    SCOPED_TRACE(count);
    Run("got = nil");
    Run("PathfindingMgr.GetRandomPathMultiple({x = 5, y = 0, z = 25}, 6, 6, 2, " +
        std::to_string(count) + ", function(p) got = p end)");
    Step();
    ASSERT_GE(Count("got"), 2);
    EXPECT_FALSE(IsNil("got[1].x"));
  }
}

}  // namespace
