#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "MapBiologyFixture.h"
#include "core/lua/KEGUITools.h"
#include "formations/PathfindingMgr.h"
#include "formations/RouteLinesLayout.h"
#include "marches/MapBiology.h"
#include "marches/UnitType.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"
#include "world/World.h"

namespace map_biology_paths_test {

using map_biology_test::TestCreature;
using orvessa::UnitType;

// The server clock of the tests; start times are given relative to it.
constexpr int64_t kNow = 1'700'000'000'000;

// The world point of whole map coordinates.
inline engine::Vector3 WorldAt(int32_t x, int32_t y) {
  return orvessa::World::Coord2Pos(x, y, 0);
}

inline std::vector<engine::Vector3> WorldPath(const std::vector<engine::Vector2>& coords) {
  std::vector<engine::Vector3> points;
  points.reserve(coords.size());
  for (const engine::Vector2& c : coords) {
    points.push_back(WorldAt(static_cast<int32_t>(c.x), static_cast<int32_t>(c.y)));
  }
  return points;
}

inline void ExpectPoints(const std::vector<engine::Vector3>& got,
                         const std::vector<engine::Vector3>& expected, const std::string& what) {
  ASSERT_EQ(got.size(), expected.size()) << what;
  for (size_t i = 0; i < got.size(); ++i) {
    EXPECT_TRUE(got[i] == expected[i]) << what << ", point " << i << ": " << got[i].ToString()
                                       << " against " << expected[i].ToString();
  }
}

// Creatures on the path (0, 0) -> (300, 0) -> (300, 300) at speed 100 in a move status, the
// server clock standing at kNow; a scene with the route-line manager.
class MapBiologyPathsFixture : public map_biology_test::MapBiologyFixture {
 protected:
  MapBiologyPathsFixture() {
    orvessa::KEGUITools::SetServerTime(kNow);
    lines_ = orvessa_testing::MakeRouteLines("RouteLines");
  }
  ~MapBiologyPathsFixture() override { orvessa::World::ResetStatics(); }

  static std::vector<engine::Vector2> CornerPath() { return {{0, 0}, {300, 0}, {300, 300}}; }

  // A creature of the kind on the corner path, started `elapsedMs` before the server clock (a
  // negative value starts it in the future), its look built when `ready`.
  std::shared_ptr<TestCreature> MakeWalker(int64_t id, UnitType kind, bool ready, int64_t elapsedMs,
                                           std::vector<engine::Vector2> path = CornerPath()) {
    std::shared_ptr<TestCreature> creature = MakeCreature(id, kind, ready);
    creature->SetMapBiologyData(
        map_biology_test::MakeData(id, 100.0f, 4, std::move(path), kNow - elapsedMs));
    return creature;
  }

  orvessa::PathfindingMgr* lines_ = nullptr;
};

}  // namespace map_biology_paths_test
