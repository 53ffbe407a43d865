#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "PathQueriesFixture.h"

namespace {

using engine::Vector3;

// Answers every random path with a two-point path, counting them; a start at x 100 or beyond is
// off the graph. Searches and snapping are its only work, so runs of any length are cheap.
class ScriptedGraph final : public navigation::PathGraph {
 public:
  explicit ScriptedGraph(int& searches) : searches_(searches) {}
  void SetMaxNearestDistance(float) override {}
  float MaxNearestDistance() const override { return 1; }
  std::optional<Vector3> NearestPoint(const Vector3& point) const override { return point; }
  navigation::PathResult FindPath(const Vector3& start, const Vector3& end) const override {
    return navigation::PathResult{false, "", {start, end}};
  }
  navigation::PathResult FindRandomPath(const Vector3& start, float length,
                                        float /*spread*/) const override {
    ++searches_;
    if (start.x >= 100) return navigation::PathResult::Failed("start off the graph");
    return navigation::PathResult{false, "", {start, start + Vector3(length, 0, 0)}};
  }
  std::vector<Vector3> RandomPoints(const Vector3&, float, int) const override { return {}; }
  void UpdateBox(const engine::Bounds&, std::span<const engine::Bounds>) override {}

 private:
  int& searches_;
};

class PathfindingRunLimitTest : public orvessa_testing::PathQueriesFixture {
 protected:
  void SetUp() override {
    host_->SetGraph(std::make_unique<ScriptedGraph>(searches_), true);
    // Without graph bytes the load fails, but it has found the agent by then.
    EXPECT_NE(ErrorOf("PathfindingMgr.LoadNavGraph(nil)"), "");
  }
  int searches_ = 0;
};

// A run takes at most 30 search results: one asking for more ends at the 30th without
// reporting, and the next request is accepted. One search is under way at a time, a frame each.
TEST_F(PathfindingRunLimitTest, ARunEndsAfterThirtyResultsWithoutReporting) {
  struct Case {
    int count;
    bool reports;
    int searches;
  };
  for (const Case c : {Case{29, true, 29}, Case{40, false, 30}}) {
    SCOPED_TRACE(c.count);
    searches_ = 0;
    Run("got = nil; PathfindingMgr.GetRandomPathMultiple({x = 1, y = 0, z = 1}, 3, 3, 1, " +
        std::to_string(c.count) + ", function(paths) got = paths end)");
    StepFrames(10);
    EXPECT_EQ(searches_, 10) << "a search a frame";
    StepFrames(40);
    EXPECT_EQ(searches_, c.searches);
    EXPECT_EQ(Count("got"), c.reports ? c.count : -1);
  }
  Run("got = nil; PathfindingMgr.GetRandomPathMultiple({x = 1, y = 0, z = 1}, 3, 3, 1, 2, "
      "function(paths) got = paths end)");
  StepFrames(2);
  EXPECT_EQ(Count("got"), 2) << "accepted after a run that ended without reporting";
}

}  // namespace
