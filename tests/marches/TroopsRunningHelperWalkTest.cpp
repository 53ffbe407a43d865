#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "TroopsRunningHelperAccess.h"
#include "core/lua/KEGUITools.h"
#include "core/lua/ScriptFixture.h"
#include "marches/MapArmyStatus.h"
#include "world/World.h"

namespace troops_walk_test {

using orvessa::MapBiologyData;
using orvessa::TroopsRunningHelperAccess;

constexpr int64_t kStart = 1'700'000'000'000;
constexpr int64_t kId = 77;
constexpr float kInf = std::numeric_limits<float>::infinity();

// A map coordinate as the world places it with the default geometry (grid size 6): a
// thousandth of a grid per unit, worked out in single precision.
struct Coord {
  float x;
  float y;
};
engine::Vector3 WorldOf(const Coord& c) {
  return {c.x / 1000.0f * 6.0f, 0.0f, c.y / 1000.0f * 6.0f};
}

void ExpectPath(const std::vector<engine::Vector3>& got, const std::vector<Coord>& expected,
                const std::string& what) {
  ASSERT_EQ(got.size(), expected.size()) << what;
  for (size_t i = 0; i < got.size(); ++i) {
    const engine::Vector3 want = WorldOf(expected[i]);
    EXPECT_FLOAT_EQ(got[i].x, want.x) << what << ", point " << i;
    EXPECT_FLOAT_EQ(got[i].y, want.y) << what << ", point " << i;
    EXPECT_FLOAT_EQ(got[i].z, want.z) << what << ", point " << i;
  }
}

// A moving creature's data on a path of map coordinates, started at kStart; the server clock is
// set per case (the fixture's manual clock keeps it still).
class TroopsRunningHelperWalkTest : public orvessa_testing::ScriptFixture {
 protected:
  ~TroopsRunningHelperWalkTest() override { orvessa::World::ResetStatics(); }

  static MapBiologyData Moving(
      const std::vector<Coord>& points, float speed,
      int32_t status = static_cast<int32_t>(orvessa::MapArmyStatus::ARMY_MOVE)) {
    MapBiologyData data;
    data.id = kId;
    data.speed = speed;
    data.startTime = kStart;
    data.status = status;
    auto path = std::make_shared<MapBiologyData::Path>();
    for (const Coord& c : points) path->emplace_back(c.x, c.y);
    data.luaPath = std::move(path);
    return data;
  }
  static void ElapsedMilliseconds(int64_t ms) { orvessa::KEGUITools::SetServerTime(kStart + ms); }
};

// Segments (0, 0) -> (10, 7) (length 12.21, whole 12, 4 s at speed 3, velocity (2, 1)) and
// (10, 7) -> (22, 7) (12, 4 s, velocity (3, 0)); the speed 3.7 is walked as 3.
TEST_F(TroopsRunningHelperWalkTest, ThePositionFollowsTheServerClockWithItsThreeTruncations) {
  const MapBiologyData data = Moving({{0, 0}, {10, 7}, {22, 7}}, 3.7f);
  struct Case {
    int64_t elapsedMs;
    std::vector<Coord> expected;
  };
  const Case cases[] = {
      {2000, {{4, 2}, {10, 7}, {22, 7}}},     // 2 × (2, 1)
      {3900, {{7, 3}, {10, 7}, {22, 7}}},     // 3.9 × (2, 1) = (7.8, 3.9), truncated
      {4000, {{10, 7}, {22, 7}}},             // the first segment's duration: used up
      {5000, {{13, 7}, {22, 7}}},             // 1 s into the second: 10 + 3
      {7999, {{21, 7}, {22, 7}}},             // 10 + 3.999 × 3 = 21.997
      {8000, {}},                             // the whole path's duration: arrived
      {60000, {}},                            // beyond it
      {-2000, {{-4, -2}, {10, 7}, {22, 7}}},  // a future start: behind point 0
  };
  for (const Case& c : cases) {
    ElapsedMilliseconds(c.elapsedMs);
    ExpectPath(TroopsRunningHelperAccess::CorrectionPoints(&data, true, kId), c.expected,
               "elapsed " + std::to_string(c.elapsedMs) + " ms");
  }
  EXPECT_TRUE(log_.Warnings().empty());
}

TEST_F(TroopsRunningHelperWalkTest, TheSegmentStepUsesUpWholeDurationsAndKeepsTheRestOfTheTime) {
  struct Case {
    float passTime;
    bool usedUp;
    float remaining;
    Coord current;
  };
  const Case cases[] = {
      {2.0f, false, 2.0f, {4, 2}},
      {3.9f, false, 3.9f, {7, 3}},
      {4.0f, true, 0.0f, {}},
      {6.5f, true, 2.5f, {}},
  };
  for (const Case& c : cases) {
    float passTime = c.passTime;
    const auto step = TroopsRunningHelperAccess::GetOnePathTimeCommon({0, 0}, {10, 7}, 3, passTime);
    EXPECT_EQ(!step.has_value(), c.usedUp) << "e " << c.passTime;
    EXPECT_FLOAT_EQ(passTime, c.remaining) << "e " << c.passTime;
    if (!step) continue;
    EXPECT_FLOAT_EQ((*step)[0].x, c.current.x) << "e " << c.passTime;
    EXPECT_FLOAT_EQ((*step)[0].y, c.current.y) << "e " << c.passTime;
    EXPECT_FLOAT_EQ((*step)[1].x, 10.0f);
    EXPECT_FLOAT_EQ((*step)[1].y, 7.0f);
  }
}

TEST_F(TroopsRunningHelperWalkTest, CreaturesThatCannotOrNeedNotMoveGetNoPath) {
  ElapsedMilliseconds(1000);
  MapBiologyData noPath = Moving({{0, 0}, {10, 0}}, 3.0f);
  noPath.luaPath.reset();
  MapBiologyData notStarted = Moving({{0, 0}, {10, 0}}, 3.0f);
  notStarted.startTime = 0;
  MapBiologyData noSpeed = Moving({{0, 0}, {10, 0}}, 0.0f);
  MapBiologyData nanSpeed = Moving({{0, 0}, {10, 0}}, std::nanf(""));
  struct Case {
    const char* what;
    MapBiologyData data;
  };
  const Case cases[] = {
      {"no path", noPath},
      {"no start time", notStarted},
      {"no speed", noSpeed},
      {"a speed that is not a number", nanSpeed},
      {"one point", Moving({{5, 5}}, 3.0f)},
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(TroopsRunningHelperAccess::CorrectionPoints(&c.data, true, kId).empty()) << c.what;
    EXPECT_TRUE(TroopsRunningHelperAccess::CorrectionPointsOld(&c.data, true, kId).empty())
        << c.what;
  }
  EXPECT_TRUE(log_.Warnings().empty());
}

TEST_F(TroopsRunningHelperWalkTest, ACreatureNotReadyWithoutDataOrNotMovingIsWarnedAbout) {
  ElapsedMilliseconds(1000);
  const MapBiologyData fighting = Moving(
      {{0, 0}, {10, 0}}, 3.0f, static_cast<int32_t>(orvessa::MapArmyStatus::ARMY_STAY_BATTLE));
  const MapBiologyData moving = Moving({{0, 0}, {10, 0}}, 3.0f);
  struct Case {
    const MapBiologyData* data;
    bool ready;
    const char* warning;
  };
  const Case cases[] = {
      {&moving, false,
       "`Warning CorrectionPoints: 'mapBiology==null':False, '!mapBiology.ReadyState()':True, "
       "'mapBiology.mapBiologyData == null':False, id:77"},
      {nullptr, true,
       "`Warning CorrectionPoints: 'mapBiology==null':False, '!mapBiology.ReadyState()':False, "
       "'mapBiology.mapBiologyData == null':True, id:77"},
      {&fighting, true,
       "`Warning CorrectionPoints: isMoveStatus is not move, isMoveStatus==1025, id:77"},
  };
  for (const Case& c : cases) {
    for (const bool older : {false, true}) {
      log_.Clear();
      const auto result = older
                              ? TroopsRunningHelperAccess::CorrectionPointsOld(c.data, c.ready, kId)
                              : TroopsRunningHelperAccess::CorrectionPoints(c.data, c.ready, kId);
      EXPECT_TRUE(result.empty()) << c.warning;
      EXPECT_EQ(log_.Warnings(), std::vector<std::string>{c.warning}) << (older ? "old rule" : "");
    }
  }
}

// A speed below 1 walks at 0: no segment is used up and the creature stands on point 0. A
// segment without length met with a negative elapsed time divides by a duration of 0, and a
// coordinate of infinity has no whole length: those velocities and positions are not finite
// numbers and count as 0 rather than reaching an integer conversion.
TEST_F(TroopsRunningHelperWalkTest, SlowSpeedsAndNonFiniteVelocitiesLeaveTheCreatureOnTheStart) {
  struct Case {
    const char* what;
    std::vector<Coord> path;
    float speed;
    int64_t elapsedMs;
    std::vector<Coord> expected;
  };
  const Case cases[] = {
      {"speed 0.5", {{0, 0}, {10, 7}, {22, 7}}, 0.5f, 5000, {{0, 0}, {10, 7}, {22, 7}}},
      {"a repeated point before the start",
       {{3, 4}, {3, 4}, {13, 4}},
       3.0f,
       -1000,
       {{3, 4}, {3, 4}, {13, 4}}},
      {"a point at infinity before the start",
       {{0, 0}, {kInf, 0}, {5, 0}},
       3.0f,
       -1000,
       {{0, 0}, {0, 0}, {5, 0}}},
      {"an infinite speed", {{0, 0}, {10, 7}}, kInf, 1000, {{0, 0}, {10, 7}}},
  };
  for (const Case& c : cases) {
    const MapBiologyData data = Moving(c.path, c.speed);
    ElapsedMilliseconds(c.elapsedMs);
    ExpectPath(TroopsRunningHelperAccess::CorrectionPoints(&data, true, kId), c.expected, c.what);
  }
}

// The older rule walks speed × elapsed seconds along the float lengths: (0, 0) -> (10, 0) ->
// (10, 10) at speed 2.
TEST_F(TroopsRunningHelperWalkTest, TheOlderRuleSpendsADistanceBudgetAlongTheSegments) {
  struct Case {
    float speed;
    int64_t elapsedMs;
    std::vector<Coord> expected;
  };
  const Case cases[] = {
      {2.0f, 2000, {{4, 0}, {10, 0}, {10, 10}}},    // budget 4 inside the first segment
      {2.0f, 5000, {{10, 0}, {10, 10}}},            // budget 10: exactly on point 1
      {2.0f, 7500, {{10, 5}, {10, 10}}},            // 15: 5 into the second segment
      {2.0f, 10000, {}},                            // 20: on the last point
      {2.0f, 20000, {}},                            // 40: beyond the path
      {2.0f, -1000, {{-2, 0}, {10, 0}, {10, 10}}},  // -2: behind point 0
      {1.5f, 1000, {{1, 0}, {10, 0}, {10, 10}}},    // 1.5, truncated
  };
  for (const Case& c : cases) {
    const MapBiologyData data = Moving({{0, 0}, {10, 0}, {10, 10}}, c.speed);
    ElapsedMilliseconds(c.elapsedMs);
    ExpectPath(TroopsRunningHelperAccess::CorrectionPointsOld(&data, true, kId), c.expected,
               "speed " + std::to_string(c.speed) + ", elapsed " + std::to_string(c.elapsedMs));
  }
}

}  // namespace troops_walk_test
