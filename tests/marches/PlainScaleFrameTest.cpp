// The world scale bench compares its frames with a plain reference that walks its marches over
// arrays of floats. The comparison only means something while both walk alike: real marches
// and the reference's walkers, started from the same place on the same paths, must stand at the
// same place after the same frames, through straight legs and path points.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "core/lua/KEGUITools.h"
#include "marches/TroopsMgrFixture.h"
#include "platform/engine/core/Transform.h"
#include "support/PlainScaleFrame.h"
#include "support/ReadyMarch.h"

namespace plain_scale_frame_test {

struct WalkCase {
  const char* name;
  // Path legs in map coordinates from (100000, 100000): each leg moves by (dx, dy).
  std::vector<engine::Vector2> legs;
  float speed;
  int64_t startedAgoMs;
  int frames;
};

class PlainScaleFrameTest : public troops_mgr_test::TroopsMgrFixture,
                            public ::testing::WithParamInterface<WalkCase> {};

TEST_P(PlainScaleFrameTest, WalkersStandWhereTheMarchesStand) {
  const WalkCase& c = GetParam();
  const int64_t now = orvessa::KEGUITools::GetServerTime();
  std::vector<std::shared_ptr<bench_support::ReadyMarch>> marches;
  bench_support::PlainScaleFrame plain;
  for (int m = 0; m < 3; ++m) {
    bench_support::ReadyMarchPlan plan;
    plan.id = 10 + m;
    plan.speed = c.speed;
    plan.units = 6;
    plan.startTime = now - c.startedAgoMs - static_cast<int64_t>(m) * 400;
    engine::Vector2 point(100000.0f, 100000.0f + static_cast<float>(m) * 5000.0f);
    plan.path.push_back(point);
    for (const engine::Vector2& leg : c.legs) plan.path.push_back(point += leg);
    marches.push_back(bench_support::MakeReadyMarch(plan));
  }
  Step();
  for (const auto& march : marches) {
    engine::Transform* root = march->rootObject->GetTransform();
    const engine::Vector3 here = root->Position();
    const std::vector<engine::Vector3>& points = march->pathPoints;
    // The point the march walks to: the first one past the segment it stands on.
    int32_t index = 1;
    while (index + 1 < static_cast<int32_t>(points.size()) &&
           (here - points[static_cast<size_t>(index - 1)]).SqrMagnitude() >=
               (points[static_cast<size_t>(index)] - points[static_cast<size_t>(index - 1)])
                   .SqrMagnitude()) {
      ++index;
    }
    std::vector<engine::Vector3> homes;
    std::vector<engine::Vector3> places;
    for (const auto& unit : march->troopsUnits) {
      homes.push_back(unit->init_position);
      places.push_back(unit->src_position);
    }
    plain.AddWalker(here, points, index, march->troopsData()->direction, homes, places);
  }
  for (int frame = 0; frame < c.frames; ++frame) {
    Step();
    plain.Frame(static_cast<float>(kFrameDelta), c.speed, manager_->UnitMoveSpeed, {}, 0, 0.0f, {},
                false);
  }
  // The walker starts from the whole map coordinates of where the march stands while the mover
  // keeps its fractions, so the two may stand a few map coordinates (0.006 units each) apart.
  constexpr float kFewCoordinates = 0.02f;
  for (size_t m = 0; m < marches.size(); ++m) {
    const engine::Vector3 real = marches[m]->rootObject->GetTransform()->Position();
    const engine::Vector3 walked = plain.WalkerPosition(m);
    EXPECT_NEAR(real.x, walked.x, kFewCoordinates) << "march " << m;
    EXPECT_NEAR(real.z, walked.z, kFewCoordinates) << "march " << m;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Paths, PlainScaleFrameTest,
    ::testing::Values(
        // One long leg, well inside it.
        WalkCase{"StraightLeg", {{20000.0f, 0.0f}}, 100.0f, 2000, 150},
        // A zigzag whose corners the marches pass during the frames.
        WalkCase{
            "Corners", {{600.0f, 600.0f}, {600.0f, -600.0f}, {600.0f, 600.0f}}, 200.0f, 2000, 400},
        // A march that starts just before its last point and stops there.
        WalkCase{"EndOfPath", {{1000.0f, 0.0f}, {0.0f, 1000.0f}}, 300.0f, 5000, 300}),
    [](const ::testing::TestParamInfo<WalkCase>& param) { return param.param.name; });

}  // namespace plain_scale_frame_test
