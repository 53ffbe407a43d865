#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "PathQueriesFixture.h"
#include "platform/engine/core/ObjectStore.h"

namespace {

using navigation::Heuristic;
using orvessa_testing::TwoWallMap;

class PathfindingLoadTest : public orvessa_testing::PathQueriesFixture {};

// Loading fails to the script with its error, without a host on "A*" or without graph data
// (neither given nor on the map object's asset); graph data given as the argument is used
// before the asset's.
TEST_F(PathfindingLoadTest, LoadingTakesTheGivenGraphElseTheAssetsAndReportsWhatIsMissing) {
  engine::DestroyImmediate(asset_);
  EXPECT_NE(
      ErrorOf("PathfindingMgr.LoadNavGraph(nil)").find("Error: load ClientMapNavGraph error!"),
      std::string::npos);
  EXPECT_EQ(host_->GraphCount(), 0);

  state_.SetGlobal("graph", lua::Value(GraphAsset(TwoWallMap())));
  EXPECT_EQ(ErrorOf("PathfindingMgr.LoadNavGraph(graph)"), "");
  EXPECT_EQ(host_->GraphCount(), 1);
  EXPECT_TRUE(host_->FirstGraphIsNavmesh());

  engine::DestroyImmediate(host_);
  EXPECT_NE(ErrorOf("PathfindingMgr.LoadNavGraph(graph)").find("Error: Find A* Component Fail!"),
            std::string::npos);
}

// Without a loaded graph there is no agent: searches do nothing, point queries answer an empty
// list and still call the function.
TEST_F(PathfindingLoadTest, BeforeLoadingSearchesDoNothingAndPointQueriesAreEmpty) {
  Run(R"(
    got, heard, heardByDis = nil, nil, nil
    PathfindingMgr.GetPreviewPath({x = 2, y = 0, z = 2}, {x = 5, y = 0, z = 2},
                                  function(p) got = p end)
    PathfindingMgr.GetRandomPathMultiple({x = 2, y = 0, z = 2}, 4, 4, 1, 3,
                                         function(p) got = p end)
    points = PathfindingMgr.GetRandomPoints({x = 2, y = 0, z = 2}, 4, 4, 0,
                                            function(p) heard = p end)
    far = PathfindingMgr.GetRandomPointsByDis({x = 2, y = 0, z = 2}, 1, 4, 4, 0,
                                              function(p) heardByDis = p end)
  )");
  StepFrames(3);
  EXPECT_TRUE(IsNil("got"));
  EXPECT_EQ(Count("points"), 0);
  EXPECT_EQ(Count("heard"), 0);
  EXPECT_EQ(Count("far"), 0);
  EXPECT_EQ(Count("heardByDis"), 0);
}

// The heuristic is named exactly; any other text is Euclidean.
TEST_F(PathfindingLoadTest, HeuristicNamesAreExact) {
  LoadMap(TwoWallMap());
  struct Case {
    const char* name;
    Heuristic heuristic;
  };
  const Case cases[] = {
      {"Manhattan", Heuristic::Manhattan}, {"euclidean", Heuristic::Euclidean},
      {"None", Heuristic::None},           {"DiagonalManhattan", Heuristic::DiagonalManhattan},
      {"manhattan", Heuristic::Euclidean}, {"NONE", Heuristic::Euclidean},
      {"", Heuristic::Euclidean},          {"Euclidean", Heuristic::Euclidean},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // From a heuristic that is not the expected one, so the change shows.
    Run(std::string("PathfindingMgr.SetPreviewPathSearchParams({heuristic = '") +
        (c.heuristic == Heuristic::None ? "Manhattan" : "None") + "'})");
    Run(std::string("PathfindingMgr.SetPreviewPathSearchParams({heuristic = '") + c.name + "'})");
    EXPECT_EQ(host_->Settings().heuristic, c.heuristic);
  }
}

// Every key sets its setting; a key the table lacks keeps the stored value, one of the wrong
// kind keeps it with a warning. The snapping distance acts on the searches.
TEST_F(PathfindingLoadTest, SettingsKeepWhatTheTableLeavesOutAndTheSnappingDistanceActs) {
  LoadMap(TwoWallMap());
  Run(R"(PathfindingMgr.SetPreviewPathSearchParams({
    cellSize = 0.3, TileSize = 64, minRegionSize = 2, walkableHeight = 1.8, walkableClimb = 0.3,
    characterRadius = 0.6, maxSlope = 40, maxBorderEdgeLength = 12, rasterizeTerrain = false,
    rasterizeMeshes = false, rasterizeColliders = true, centerX = 1, centerY = 2, centerZ = 3,
    sizeX = 40, sizeY = 10, sizeZ = 50, rotationX = 5, rotationY = 90, rotationZ = 7,
    maxNearestNodeDistance = 4, heuristic = 'Manhattan', heuristicScale = 2,
    batchGraphUpdates = true, prioritizeGraphs = true, scanOnAwake = false, showGraphs = false}))");
  const navigation::NavmeshSettings& mesh = host_->Navmesh();
  EXPECT_FLOAT_EQ(mesh.cellSize, 0.3f);
  EXPECT_EQ(mesh.tileSize, 64);
  EXPECT_FLOAT_EQ(mesh.minRegionSize, 2);
  EXPECT_FLOAT_EQ(mesh.walkableHeight, 1.8f);
  EXPECT_FLOAT_EQ(mesh.walkableClimb, 0.3f);
  EXPECT_FLOAT_EQ(mesh.characterRadius, 0.6f);
  EXPECT_FLOAT_EQ(mesh.maxSlope, 40);
  EXPECT_FLOAT_EQ(mesh.maxBorderEdgeLength, 12);
  EXPECT_FALSE(mesh.rasterizeTerrain);
  EXPECT_FALSE(mesh.rasterizeMeshes);
  EXPECT_TRUE(mesh.rasterizeColliders);
  EXPECT_EQ(mesh.center, engine::Vector3(1, 2, 3));
  EXPECT_EQ(mesh.size, engine::Vector3(40, 10, 50));
  EXPECT_EQ(mesh.rotation, engine::Vector3(5, 90, 7));
  const navigation::HostSettings& host = host_->Settings();
  EXPECT_FLOAT_EQ(host.maxNearestNodeDistance, 4);
  EXPECT_EQ(host.heuristic, Heuristic::Manhattan);
  EXPECT_FLOAT_EQ(host.heuristicScale, 2);
  EXPECT_TRUE(host.batchGraphUpdates);
  EXPECT_TRUE(host.prioritizeGraphs);
  EXPECT_FALSE(host.scanOnAwake);
  EXPECT_FALSE(host.showGraphs);
  EXPECT_TRUE(log_.Warnings().empty());

  Run("PathfindingMgr.SetPreviewPathSearchParams({cellSize = 'big', showGraphs = true})");
  EXPECT_FLOAT_EQ(host_->Navmesh().cellSize, 0.3f);
  EXPECT_TRUE(host_->Settings().showGraphs);
  EXPECT_EQ(host_->Settings().heuristic, Heuristic::Manhattan) << "a key left out is kept";
  ASSERT_EQ(log_.Warnings().size(), 1u);
  EXPECT_NE(log_.Warnings()[0].find("\"cellSize\""), std::string::npos);

  // 6 beyond the floor's edge: out of a snapping distance of 4, within one of 10.
  struct Case {
    double distance;
    bool found;
  };
  for (const Case c : {Case{4, false}, Case{10, true}}) {
    SCOPED_TRACE(c.distance);
    log_.Clear();
    Run("got = nil; PathfindingMgr.SetPreviewPathSearchParams({maxNearestNodeDistance = " +
        std::to_string(c.distance) +
        "}); PathfindingMgr.GetPreviewPath({x = 2, y = 0, z = 2}, {x = 36, y = 0, z = 2}, "
        "function(p) got = p end)");
    Step();
    EXPECT_EQ(IsNil("got"), !c.found);
    EXPECT_EQ(log_.Warnings().size(), c.found ? 0u : 1u);
  }
}

}  // namespace
