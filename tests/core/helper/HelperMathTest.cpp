#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "core/helper/Helper.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "support/LogCapture.h"
#include "support/PlayerFixture.h"

namespace {

using engine::Vector2;
using orvessa::Helper;

TEST(HelperMath, RandomValuesAreFixedPerSeedAndCount) {
  const float first = Helper::GetRandomVal(3, 10, 7);
  EXPECT_GE(first, 0.0f);
  EXPECT_LT(first, 1.0f);
  EXPECT_EQ(Helper::GetRandomVal(3, 10, 7), first);
  // Out of the cache, or no cache at all: 1.
  struct Case {
    int32_t index;
    int32_t count;
  } ones[] = {{10, 10}, {-1, 10}, {0, 0}, {0, -5}};
  for (const Case& c : ones) {
    SCOPED_TRACE(testing::Message() << c.index << " of " << c.count);
    EXPECT_EQ(Helper::GetRandomVal(c.index, c.count, 7), 1.0f);
  }
  // Every value of the cache lies in [0, 1), and they differ.
  std::vector<float> values;
  values.reserve(10);
  for (int i = 0; i < 10; ++i) values.push_back(Helper::GetRandomVal(i, 10, 7));
  for (float value : values) {
    EXPECT_GE(value, 0.0f);
    EXPECT_LT(value, 1.0f);
  }
  EXPECT_NE(values[0], values[1]);
  // Another seed or another count rebuilds the cache; going back gives the same values.
  const float seedZero = Helper::GetRandomVal(3, 10, 0);
  EXPECT_NE(seedZero, first);
  Helper::GetRandomVal(3, 11, 7);
  EXPECT_EQ(Helper::GetRandomVal(3, 10, 0), seedZero);
  EXPECT_EQ(Helper::GetRandomVal(3, 10, 7), first);
  // A large seed is its own seed, not a truncation of it.
  EXPECT_NE(Helper::GetRandomVal(3, 10, 7 + (int64_t{1} << 40)), first);
}

// A count a script could pass to exhaust memory is refused before anything is allocated, and
// the cache already built stays.
TEST(HelperMath, AHugeRandomCountIsRefusedWithAnErrorLine) {
  const float kept = Helper::GetRandomVal(2, 10, 5);
  testing_support::LogCapture log;
  for (const int32_t count : {(1 << 20) + 1, 1'000'000'000, INT32_MAX}) {
    SCOPED_TRACE(count);
    EXPECT_EQ(Helper::GetRandomVal(2, count, 5), 1.0f);
  }
  EXPECT_EQ(log.Errors().size(), 3u);
  EXPECT_TRUE(log.Contains("Helper.GetRandomVal: count 1000000000 is above 1048576; refused"));
  EXPECT_EQ(Helper::GetRandomVal(2, 10, 5), kept);
  EXPECT_LT(Helper::GetRandomVal(0, 1 << 20, 5), 1.0f) << "the largest count is served";
}

TEST(HelperMath, DirectionsStartAtPlusYAndTurnTowardsPlusX) {
  struct Case {
    float degrees;
    Vector2 direction;
  } cases[] = {
      {0, {0, 1}}, {90, {1, 0}}, {180, {0, -1}}, {-90, {-1, 0}}, {45, {0.70710678f, 0.70710678f}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.degrees);
    const Vector2 byDegrees = Helper::DegreeToVector2(c.degrees);
    const Vector2 byRadians = Helper::RadianToVector2(c.degrees * 0.017453292f);
    EXPECT_NEAR(byDegrees.x, c.direction.x, 1e-6);
    EXPECT_NEAR(byDegrees.y, c.direction.y, 1e-6);
    EXPECT_EQ(byDegrees.x, byRadians.x);
    EXPECT_EQ(byDegrees.y, byRadians.y);
  }
}

void ExpectPoints(const std::vector<Vector2>& actual, const std::vector<Vector2>& expected) {
  ASSERT_EQ(actual.size(), expected.size());
  for (size_t i = 0; i < actual.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_NEAR(actual[i].x, expected[i].x, 1e-5);
    EXPECT_NEAR(actual[i].y, expected[i].y, 1e-5);
  }
}

TEST(HelperMath, SmoothLineCutsLongCorners) {
  struct Case {
    const char* name;
    std::vector<Vector2> points;
    float distance;
    std::vector<Vector2> smoothed;
  } cases[] = {
      {"one corner", {{0, 0}, {10, 0}, {10, 10}}, 1, {{0, 0}, {9, 0}, {10, 1}, {10, 10}}},
      {"two points stay", {{0, 0}, {10, 0}}, 1, {{0, 0}, {10, 0}}},
      {"no points", {}, 1, {}},
      {"a side of exactly 2d keeps the corner",
       {{0, 0}, {2, 0}, {2, 10}},
       1,
       {{0, 0}, {2, 0}, {2, 10}}},
      {"two corners",
       {{0, 0}, {0, 10}, {10, 10}, {10, 0}},
       2,
       {{0, 0}, {0, 8}, {2, 10}, {8, 10}, {10, 8}, {10, 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ExpectPoints(Helper::SmoothLine(c.points, c.distance, 0, 0), c.smoothed);
  }
}

TEST(HelperMath, FurtherPassesHalveTheDistance) {
  const std::vector<Vector2> line = {{0, 0}, {40, 0}, {40, 40}, {0, 40}};
  const std::vector<Vector2> byHand =
      Helper::SmoothLine(Helper::SmoothLine(Helper::SmoothLine(line, 4, 0, 0), 2, 0, 0), 1, 0, 0);
  ExpectPoints(Helper::SmoothLine(line, 4, 2, 0), byHand);
  // A pass count done already divides the first further distance by done + 2.
  ExpectPoints(Helper::SmoothLine(line, 6, 1, 1),
               Helper::SmoothLine(Helper::SmoothLine(line, 6, 0, 0), 2, 0, 0));
}

class HelperScene : public testing_support::PlayerFixture {};

TEST_F(HelperScene, FindSceneObjectComparesRootNamesExactly) {
  engine::SceneObject* first = engine::SceneObject::Create("Root");
  engine::SceneObject* second = engine::SceneObject::Create("Root");
  engine::SceneObject* child = engine::SceneObject::Create("Child");
  child->GetTransform()->SetParent(first->GetTransform());
  EXPECT_EQ(Helper::FindSceneObject("Root"), first);
  EXPECT_NE(Helper::FindSceneObject("Root"), second);
  EXPECT_EQ(Helper::FindSceneObject("root"), nullptr);
  EXPECT_EQ(Helper::FindSceneObject("Child"), nullptr);
  EXPECT_EQ(Helper::FindSceneObject(""), nullptr);
}

}  // namespace
