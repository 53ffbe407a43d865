#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "NavTestSupport.h"
#include "RouteLinesLayout.h"
#include "core/lua/ScriptFixture.h"
#include "formations/MapNavGraphAsset.h"
#include "formations/PathfindingMgr.h"
#include "formations/PathfindingMove.h"
#include "formations/PathfindingSeeker.h"
#include "platform/engine/assets/TextAsset.h"
#include "platform/engine/core/ObjectStore.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/navigation/PathSearchHost.h"

namespace orvessa_testing {

// The world scene's path-finding layout: the host on "A*", the manager, and under
// "TroopsRoot/ClientMapNavGraph" (with its graph asset) the preview start point with the query
// agent and its seeker. Scripts get `pathLength(path)` (the length of a list of points) and
// `count(list)`.
class PathQueriesFixture : public ScriptFixture {
 protected:
  PathQueriesFixture() {
    hostObject_ = Make("A*");
    host_ = hostObject_->AddComponent<navigation::PathSearchHost>();
    manager_ = MakeRouteLines("Routes");
    engine::SceneObject* troops = Make("TroopsRoot");
    graphObject_ = Make("ClientMapNavGraph", troops);
    asset_ = graphObject_->AddComponent<orvessa::MapNavGraphAsset>();
    engine::SceneObject* start = Make("PreviewStart", graphObject_);
    move_ = start->AddComponent<orvessa::PathfindingMove>();
    start->AddComponent<orvessa::PathfindingSeeker>();
    Run(R"(
      function pathLength(path)
        local length = 0
        for i = 2, #path do
          local a, b = path[i - 1], path[i]
          length = length + math.sqrt((a.x - b.x) ^ 2 + (a.y - b.y) ^ 2 + (a.z - b.z) ^ 2)
        end
        return length
      end
      function count(list) return list and #list or -1 end
    )");
  }

  engine::TextAsset* GraphAsset(const navbake::BakeInput& input) {
    return engine::ObjectStore::Current()->Create<engine::TextAsset>("map-graph",
                                                                     navtest::BakeBytes(input));
  }

  // Bakes the map, hands it to the scene's graph asset and loads it as the scripts do.
  void LoadMap(const navbake::BakeInput& input) {
    asset_->GraphData = engine::Ref<engine::TextAsset>(GraphAsset(input));
    Run("PathfindingMgr.LoadNavGraph(nil)");
    ASSERT_EQ(host_->GraphCount(), 1);
  }

  double Number(const std::string& expression) {
    const std::vector<lua::Value> results = Run("return " + expression);
    return results.empty() || !results[0].IsNumber() ? -999.0 : results[0].AsNumber();
  }
  bool IsNil(const std::string& expression) {
    const std::vector<lua::Value> results = Run("return " + expression);
    return results.empty() || results[0].IsNil();
  }
  int Count(const std::string& expression) {
    return static_cast<int>(Number("count(" + expression + ")"));
  }

  engine::SceneObject* hostObject_ = nullptr;
  navigation::PathSearchHost* host_ = nullptr;
  orvessa::PathfindingMgr* manager_ = nullptr;
  engine::SceneObject* graphObject_ = nullptr;
  orvessa::MapNavGraphAsset* asset_ = nullptr;
  orvessa::PathfindingMove* move_ = nullptr;
};

// A 30 x 30 floor with a wall from x 9 to 11 and z 0 to 20, three high, and a wall from x 19
// to 21 and z 10 to 30.
inline navbake::BakeInput TwoWallMap() {
  navbake::BakeInput input;
  input.ground = {navtest::Floor(30, 30)};
  input.walls = {navtest::Box(9, 0, 0, 11, 3, 20), navtest::Box(19, 0, 10, 21, 3, 30)};
  return input;
}

}  // namespace orvessa_testing
