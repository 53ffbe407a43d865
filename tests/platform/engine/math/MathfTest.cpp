#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/engine/math/Mathf.h"

namespace {

using engine::Mathf;

TEST(MathfTest, RoundBreaksTiesTowardsEven) {
  struct Case {
    float input;
    float expected;
  };
  const Case cases[] = {
      {0.5f, 0.0f},
      {1.5f, 2.0f},
      {2.5f, 2.0f},
      {3.5f, 4.0f},
      {-0.5f, 0.0f},
      {-1.5f, -2.0f},
      {-2.5f, -2.0f},
      {-3.5f, -4.0f},
      {2.4f, 2.0f},
      {2.6f, 3.0f},
      {-2.6f, -3.0f},
      {0.0f, 0.0f},
      {7.0f, 7.0f},
      {1e7f + 1.0f, 1e7f + 1.0f},
      // The largest float below 0.5: adding 0.5 in float would round it up to 1.
      {0.49999997f, 0.0f},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Mathf::Round(c.input), c.expected) << c.input;
    EXPECT_EQ(Mathf::RoundToInt(c.input), static_cast<int>(c.expected)) << c.input;
  }
}

TEST(MathfTest, CeilAndFloorToIntGoTowardsInfinities) {
  EXPECT_EQ(Mathf::CeilToInt(1.2f), 2);
  EXPECT_EQ(Mathf::CeilToInt(-1.5f), -1);
  EXPECT_EQ(Mathf::FloorToInt(1.8f), 1);
  EXPECT_EQ(Mathf::FloorToInt(-1.5f), -2);
}

TEST(MathfTest, ApproximatelyScalesWithMagnitudeAndHasADenormalFloorNearZero) {
  const float eps = std::numeric_limits<float>::denorm_min();
  EXPECT_EQ(Mathf::Epsilon, eps);
  struct Case {
    float a;
    float b;
    bool expected;
  };
  const Case cases[] = {
      {1.0f, 1.0f, true},         {1.0f, 1.0000001f, true},  // one float step
      {1.0f, 1.00001f, false},                               // 1e-5 relative
      {1e6f, 1e6f + 0.5f, true},                             // 5e-7 relative
      {1e6f, 1e6f + 2.0f, false},                            // 2e-6 relative
      {0.0f, 7 * eps, true},                                 // below 8 denormal steps
      {0.0f, 8 * eps, false},     {0.0f, 1e-40f, false},     // tiny, but far above the floor
      {-1.0f, 1.0f, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Mathf::Approximately(c.a, c.b), c.expected) << c.a << " vs " << c.b;
    EXPECT_EQ(Mathf::Approximately(c.b, c.a), c.expected) << c.b << " vs " << c.a;
  }
}

TEST(MathfTest, SignIsNeverZero) {
  EXPECT_EQ(Mathf::Sign(0.0f), 1.0f);
  EXPECT_EQ(Mathf::Sign(-0.0f), 1.0f);
  EXPECT_EQ(Mathf::Sign(3.0f), 1.0f);
  EXPECT_EQ(Mathf::Sign(-0.001f), -1.0f);
}

TEST(MathfTest, ClampsAndLerps) {
  EXPECT_EQ(Mathf::Clamp(5, 0, 3), 3);
  EXPECT_EQ(Mathf::Clamp(-5, 0, 3), 0);
  EXPECT_EQ(Mathf::Clamp(1.5f, 0.0f, 3.0f), 1.5f);
  EXPECT_EQ(Mathf::Clamp01(-0.1f), 0.0f);
  EXPECT_EQ(Mathf::Clamp01(1.1f), 1.0f);
  EXPECT_FLOAT_EQ(Mathf::Lerp(2.0f, 4.0f, 0.25f), 2.5f);
  EXPECT_FLOAT_EQ(Mathf::Lerp(2.0f, 4.0f, 2.0f), 4.0f);
  EXPECT_FLOAT_EQ(Mathf::LerpUnclamped(2.0f, 4.0f, 2.0f), 6.0f);
  EXPECT_FLOAT_EQ(Mathf::InverseLerp(2.0f, 4.0f, 3.0f), 0.5f);
  EXPECT_FLOAT_EQ(Mathf::InverseLerp(4.0f, 2.0f, 3.5f), 0.25f);
  EXPECT_EQ(Mathf::InverseLerp(2.0f, 4.0f, 9.0f), 1.0f);
  EXPECT_EQ(Mathf::InverseLerp(2.0f, 2.0f, 2.0f), 0.0f);
  EXPECT_FLOAT_EQ(Mathf::SmoothStep(0.0f, 10.0f, 0.5f), 5.0f);
  EXPECT_FLOAT_EQ(Mathf::SmoothStep(0.0f, 10.0f, 0.25f), 1.5625f);  // 10 * (3t^2 - 2t^3)
  EXPECT_EQ(Mathf::SmoothStep(0.0f, 10.0f, 3.0f), 10.0f);
}

TEST(MathfTest, MinMaxOverLists) {
  EXPECT_EQ(Mathf::Min({3.0f, -1.0f, 2.0f}), -1.0f);
  EXPECT_EQ(Mathf::Max({3.0f, -1.0f, 7.5f}), 7.5f);
  EXPECT_EQ(Mathf::Min({4, 9, 2}), 2);
  EXPECT_EQ(Mathf::Max(std::initializer_list<float>{}), 0.0f);
}

TEST(MathfTest, RepeatWrapsNegativesIntoRange) {
  struct Case {
    float t;
    float length;
    float expected;
  };
  const Case cases[] = {
      {-1.0f, 3.0f, 2.0f},     {-3.0f, 3.0f, 0.0f},     {7.5f, 2.5f, 0.0f},
      {-0.5f, 360.0f, 359.5f}, {370.0f, 360.0f, 10.0f}, {-725.0f, 360.0f, 355.0f},
      {2.0f, 3.0f, 2.0f},
  };
  for (const Case& c : cases) {
    EXPECT_FLOAT_EQ(Mathf::Repeat(c.t, c.length), c.expected) << c.t << " mod " << c.length;
  }
  // Just below a multiple of the length the result must still stay within [0, length].
  const float r = Mathf::Repeat(-1e-7f, 360.0f);
  EXPECT_GE(r, 0.0f);
  EXPECT_LE(r, 360.0f);
}

TEST(MathfTest, PingPongBounces) {
  EXPECT_FLOAT_EQ(Mathf::PingPong(0.5f, 2.0f), 0.5f);
  EXPECT_FLOAT_EQ(Mathf::PingPong(3.0f, 2.0f), 1.0f);
  EXPECT_FLOAT_EQ(Mathf::PingPong(5.0f, 2.0f), 1.0f);
  EXPECT_FLOAT_EQ(Mathf::PingPong(-1.0f, 2.0f), 1.0f);
}

TEST(MathfTest, DeltaAngleTakesTheShortWay) {
  struct Case {
    float current;
    float target;
    float expected;
  };
  const Case cases[] = {
      {10.0f, 350.0f, -20.0f}, {350.0f, 10.0f, 20.0f},  {0.0f, 180.0f, 180.0f},
      {0.0f, -180.0f, 180.0f}, {0.0f, 540.0f, 180.0f},  {1080.0f, 0.0f, 0.0f},
      {30.0f, -330.0f, 0.0f},  {-90.0f, 90.0f, 180.0f}, {45.0f, -45.0f, -90.0f},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(Mathf::DeltaAngle(c.current, c.target), c.expected, 1e-4f)
        << c.current << " -> " << c.target;
  }
}

TEST(MathfTest, AnglesMoveAndLerpAcrossZero) {
  EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350.0f, 10.0f, 5.0f), 355.0f);
  EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350.0f, 10.0f, 30.0f), 10.0f);
  EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(10.0f, 350.0f, 5.0f), 5.0f);
  EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(0.0f, 270.0f, 45.0f), -45.0f);
  EXPECT_FLOAT_EQ(Mathf::LerpAngle(350.0f, 10.0f, 0.5f), 360.0f);
  EXPECT_FLOAT_EQ(Mathf::LerpAngle(10.0f, 350.0f, 0.5f), 0.0f);
  EXPECT_FLOAT_EQ(Mathf::MoveTowards(1.0f, 5.0f, 1.5f), 2.5f);
  EXPECT_FLOAT_EQ(Mathf::MoveTowards(1.0f, 5.0f, 10.0f), 5.0f);
  EXPECT_FLOAT_EQ(Mathf::MoveTowards(5.0f, 1.0f, 1.5f), 3.5f);
}

TEST(MathfTest, SmoothDampApproachesWithoutOvershootAndObeysMaxSpeed) {
  float value = 0.0f;
  float velocity = 0.0f;
  float previous = value;
  for (int frame = 0; frame < 100; ++frame) {  // 2 seconds at 50 frames per second
    value = Mathf::SmoothDamp(value, 10.0f, velocity, 0.3f, Mathf::Infinity, 0.02f);
    ASSERT_GE(value, previous) << "frame " << frame;
    ASSERT_LE(value, 10.0f) << "frame " << frame;
    previous = value;
  }
  EXPECT_NEAR(value, 10.0f, 0.01f);

  float limited = 0.0f;
  float limitedVelocity = 0.0f;
  for (int frame = 0; frame < 50; ++frame) {  // 1 second
    limited = Mathf::SmoothDamp(limited, 10.0f, limitedVelocity, 0.3f, 1.0f, 0.02f);
  }
  EXPECT_LE(limited, 1.0f + 1e-4f);
  EXPECT_GT(limited, 0.5f);
}

TEST(MathfTest, PowersOfTwo) {
  EXPECT_FALSE(Mathf::IsPowerOfTwo(0));
  EXPECT_TRUE(Mathf::IsPowerOfTwo(1));
  EXPECT_TRUE(Mathf::IsPowerOfTwo(64));
  EXPECT_FALSE(Mathf::IsPowerOfTwo(96));
  EXPECT_FALSE(Mathf::IsPowerOfTwo(-4));
  EXPECT_EQ(Mathf::NextPowerOfTwo(0), 0);
  EXPECT_EQ(Mathf::NextPowerOfTwo(1), 1);
  EXPECT_EQ(Mathf::NextPowerOfTwo(5), 8);
  EXPECT_EQ(Mathf::NextPowerOfTwo(64), 64);
  EXPECT_EQ(Mathf::NextPowerOfTwo(65), 128);
  EXPECT_EQ(Mathf::ClosestPowerOfTwo(1), 1);
  EXPECT_EQ(Mathf::ClosestPowerOfTwo(5), 4);
  EXPECT_EQ(Mathf::ClosestPowerOfTwo(6), 8);  // tie goes up
  EXPECT_EQ(Mathf::ClosestPowerOfTwo(7), 8);
  EXPECT_EQ(Mathf::ClosestPowerOfTwo(1000), 1024);
}

}  // namespace
