/*
 * Checks the scalar helpers of Mathf against small tables of inputs and hand-derived results. Most
 * tests declare a local case struct, loop over an array of it and stream the input into the
 * assertion, so a failure names the row that broke. Exact comparison is used where the result must
 * be a particular float, such as a clamped end or a rounded integer, and a tolerance where
 * arithmetic may round. SmoothDamp is the exception to the table style: it runs as a simulation
 * whose value and velocity carry over from frame to frame.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/engine/math/Mathf.h"

namespace {

using engine::Mathf;

// Ties go to the even neighbour, so 0.5 and -0.5 both give 0 while 1.5 and 2.5 both give 2.
// Rounding half away from zero would fail on 0.5, 2.5 and their negatives. A result of -0 still
// passes for -0.5, because -0.0f == 0.0f.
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
    // The expected values are whole numbers, so this cast only changes the type and does no
    // rounding of its own.
    EXPECT_EQ(Mathf::RoundToInt(c.input), static_cast<int>(c.expected)) << c.input;
  }
}

TEST(MathfTest, CeilAndFloorToIntGoTowardsInfinities) {
  struct Case {
    float input;
    int ceil;
    int floor;
  };
  // The negative row separates floor from a plain cast: truncating -1.5 gives -1, which is right
  // for the ceiling but wrong for the floor of -2.
  const Case cases[] = {{1.2f, 2, 1}, {-1.5f, -1, -2}, {1.8f, 2, 1}};
  for (const Case& c : cases) {
    EXPECT_EQ(Mathf::CeilToInt(c.input), c.ceil) << c.input;
    EXPECT_EQ(Mathf::FloorToInt(c.input), c.floor) << c.input;
  }
}

TEST(MathfTest, ApproximatelyScalesWithMagnitudeAndHasADenormalFloorNearZero) {
  const float eps = std::numeric_limits<float>::denorm_min();
  EXPECT_EQ(Mathf::Epsilon, eps);
  struct Case {
    float a;
    float b;
    bool expected;
  };
  // Together the rows pin a relative bound between 5e-7 and 2e-6 and, near zero, a strict absolute
  // one: 7 denormal steps count as equal and 8 do not. Floats near 1e6 are 0.0625 apart, so adding
  // 0.5 or 2 there is exact.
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
    // Swapping the arguments must not change the answer, so the bound has to depend on both
    // magnitudes and not just on the first.
    EXPECT_EQ(Mathf::Approximately(c.b, c.a), c.expected) << c.b << " vs " << c.a;
  }
}

TEST(MathfTest, SignIsNeverZero) {
  struct Case {
    float input;
    float expected;
  };
  // Negative zero counts as positive. Reading the sign bit instead of comparing with zero would
  // return -1 for it.
  const Case cases[] = {{0.0f, 1.0f}, {-0.0f, 1.0f}, {3.0f, 1.0f}, {-0.001f, -1.0f}};
  for (const Case& c : cases) EXPECT_EQ(Mathf::Sign(c.input), c.expected) << c.input;
}

TEST(MathfTest, ClampsKeepValuesInRange) {
  struct IntCase {
    int value, min, max, expected;
  };
  for (const IntCase& c : {IntCase{5, 0, 3, 3}, IntCase{-5, 0, 3, 0}}) {
    EXPECT_EQ(Mathf::Clamp(c.value, c.min, c.max), c.expected) << c.value;
  }
  // The fraction shows that floats are not squeezed through the int version, which would return 1.
  EXPECT_EQ(Mathf::Clamp(1.5f, 0.0f, 3.0f), 1.5f);
  struct UnitCase {
    float value, expected;
  };
  for (const UnitCase& c : {UnitCase{-0.1f, 0.0f}, UnitCase{1.1f, 1.0f}}) {
    EXPECT_EQ(Mathf::Clamp01(c.value), c.expected) << c.value;
  }
}

// Interpolations: (a, b, t or value) and the result. Inside the range the result is compared
// within float rounding; where the operation clamps, it must be the end value exactly.
struct InterpolationCase {
  float a, b, t;
  float expected;
};

TEST(MathfTest, LerpsClampUnlessUnclamped) {
  for (const InterpolationCase& c :
       {InterpolationCase{2.0f, 4.0f, 0.25f, 2.5f}, InterpolationCase{2.0f, 4.0f, 2.0f, 4.0f}}) {
    // 2 + (4 - 2) * 0.25 = 2.5; a t of 2 is cut to 1 and ends at 4. The unclamped form below runs
    // on to 2 + 2 * 2 = 6.
    EXPECT_FLOAT_EQ(Mathf::Lerp(c.a, c.b, c.t), c.expected) << c.t;
  }
  EXPECT_FLOAT_EQ(Mathf::LerpUnclamped(2.0f, 4.0f, 2.0f), 6.0f);
}

TEST(MathfTest, InverseLerpFindsTheFractionAndClampsOutside) {
  // The second row has a descending range: (3.5 - 4) / (2 - 4) = 0.25, so a must not be assumed
  // smaller than b.
  const InterpolationCase inside[] = {{2.0f, 4.0f, 3.0f, 0.5f}, {4.0f, 2.0f, 3.5f, 0.25f}};
  for (const InterpolationCase& c : inside) {
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(c.a, c.b, c.t), c.expected)
        << c.a << " " << c.b << " " << c.t;
  }
  // For 9 the raw fraction is 7 / 2 = 3.5, cut to 1. With a equal to b the division would be 0 /
  // 0, so the empty range has to be caught and answered with 0.
  const InterpolationCase clamped[] = {{2.0f, 4.0f, 9.0f, 1.0f}, {2.0f, 2.0f, 2.0f, 0.0f}};
  for (const InterpolationCase& c : clamped) {
    EXPECT_EQ(Mathf::InverseLerp(c.a, c.b, c.t), c.expected) << c.a << " " << c.b << " " << c.t;
  }
}

TEST(MathfTest, SmoothStepEasesAndClamps) {
  const InterpolationCase inside[] = {
      {0.0f, 10.0f, 0.5f, 5.0f}, {0.0f, 10.0f, 0.25f, 1.5625f},  // 10 * (3t^2 - 2t^3)
  };
  for (const InterpolationCase& c : inside) {
    EXPECT_FLOAT_EQ(Mathf::SmoothStep(c.a, c.b, c.t), c.expected) << c.t;
  }
  // The cubic falls again past t = 1. Without clamping first, t = 3 would give 10 * (27 - 54) =
  // -270.
  EXPECT_EQ(Mathf::SmoothStep(0.0f, 10.0f, 3.0f), 10.0f);
}

TEST(MathfTest, MinMaxOverLists) {
  EXPECT_EQ(Mathf::Min({3.0f, -1.0f, 2.0f}), -1.0f);
  EXPECT_EQ(Mathf::Max({3.0f, -1.0f, 7.5f}), 7.5f);
  EXPECT_EQ(Mathf::Min({4, 9, 2}), 2);
  // An empty list yields 0 and does not read a first element. The list type is spelled out because
  // bare braces name no element type.
  EXPECT_EQ(Mathf::Max(std::initializer_list<float>{}), 0.0f);
}

TEST(MathfTest, RepeatWrapsNegativesIntoRange) {
  struct Case {
    float t;
    float length;
    float expected;
  };
  // The result takes the sign of the length, unlike std::fmod: -725 + 3 * 360 = 355, where fmod
  // would give -5.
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
  // The exact answer, 359.9999999, lies between floats that are about 3e-5 apart and rounds to
  // 360, which is why the upper end is included.
  EXPECT_LE(r, 360.0f);
}

TEST(MathfTest, PingPongBounces) {
  struct Case {
    float t, length, expected;
  };
  // One bounce there and back takes twice the length, here 4. So 3 is on the way back at 4 - 3 =
  // 1, 5 wraps to 1, and -1 wraps to 3 and comes back to 1.
  const Case cases[] = {
      {0.5f, 2.0f, 0.5f}, {3.0f, 2.0f, 1.0f}, {5.0f, 2.0f, 1.0f}, {-1.0f, 2.0f, 1.0f}};
  for (const Case& c : cases) {
    EXPECT_FLOAT_EQ(Mathf::PingPong(c.t, c.length), c.expected) << c.t << " in " << c.length;
  }
}

TEST(MathfTest, DeltaAngleTakesTheShortWay) {
  struct Case {
    float current;
    float target;
    float expected;
  };
  // Results lie in (-180, 180]: a half turn reads +180 whichever way it is written, as for 0 ->
  // -180 and -90 -> 90.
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

// Moves and angle lerps: (current, target, step or t) and the result.
struct MoveCase {
  float current, target, step;
  float expected;
};

TEST(MathfTest, AnglesMoveAndLerpAcrossZero) {
  // The result is not wrapped into [0, 360). From 0 to 270 the short way is -90, so a step of 45
  // lands on -45. A step longer than the remaining 20 degrees returns the target as given, 10 and
  // not 370.
  const MoveCase moves[] = {{350.0f, 10.0f, 5.0f, 355.0f},
                            {350.0f, 10.0f, 30.0f, 10.0f},
                            {10.0f, 350.0f, 5.0f, 5.0f},
                            {0.0f, 270.0f, 45.0f, -45.0f}};
  for (const MoveCase& c : moves) {
    EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(c.current, c.target, c.step), c.expected)
        << c.current << " -> " << c.target << " by " << c.step;
  }
  // Halfway from 350 along a delta of +20 is 360, left unwrapped.
  const MoveCase lerps[] = {{350.0f, 10.0f, 0.5f, 360.0f}, {10.0f, 350.0f, 0.5f, 0.0f}};
  for (const MoveCase& c : lerps) {
    EXPECT_FLOAT_EQ(Mathf::LerpAngle(c.current, c.target, c.step), c.expected)
        << c.current << " -> " << c.target << " at " << c.step;
  }
}

TEST(MathfTest, MoveTowardsStopsAtTheTarget) {
  // The step is a positive distance in both directions; the last row moves down from 5 to 3.5.
  const MoveCase cases[] = {
      {1.0f, 5.0f, 1.5f, 2.5f}, {1.0f, 5.0f, 10.0f, 5.0f}, {5.0f, 1.0f, 1.5f, 3.5f}};
  for (const MoveCase& c : cases) {
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(c.current, c.target, c.step), c.expected)
        << c.current << " -> " << c.target << " by " << c.step;
  }
}

TEST(MathfTest, SmoothDampApproachesWithoutOvershootAndObeysMaxSpeed) {
  float value = 0.0f;
  // The velocity is the damper's memory between calls. It starts at zero and each value needs its
  // own, hence the separate limitedVelocity below.
  float velocity = 0.0f;
  float previous = value;
  for (int frame = 0; frame < 100; ++frame) {  // 2 seconds at 50 frames per second
    value = Mathf::SmoothDamp(value, 10.0f, velocity, 0.3f, Mathf::Infinity, 0.02f);
    // ASSERT ends the test at the first bad frame, since the later frames build on its value.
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
  // 50 frames of 0.02 at a top speed of 1 cover at most 1 unit. The lower bound that follows rules
  // out a limiter that hardly moves at all.
  EXPECT_LE(limited, 1.0f + 1e-4f);
  EXPECT_GT(limited, 0.5f);
}

TEST(MathfTest, PowersOfTwo) {
  struct IsCase {
    int value;
    bool expected;
  };
  // Zero needs its own check, because the usual v & (v - 1) test finds no bit set and would accept
  // it.
  for (const IsCase& c : {IsCase{0, false}, IsCase{1, true}, IsCase{64, true}, IsCase{96, false},
                          IsCase{-4, false}}) {
    EXPECT_EQ(Mathf::IsPowerOfTwo(c.value), c.expected) << c.value;
  }
  struct PowerCase {
    int value;
    int expected;
  };
  for (const PowerCase& c :
       {PowerCase{0, 0}, PowerCase{1, 1}, PowerCase{5, 8}, PowerCase{64, 64}, PowerCase{65, 128}}) {
    EXPECT_EQ(Mathf::NextPowerOfTwo(c.value), c.expected) << c.value;
  }
  // 5 is 1 away from 4 and 3 away from 8; 1000 is 24 away from 1024 and 488 away from 512.
  for (const PowerCase& c : {PowerCase{1, 1}, PowerCase{5, 4}, PowerCase{6, 8},  // tie goes up
                             PowerCase{7, 8}, PowerCase{1000, 1024}}) {
    EXPECT_EQ(Mathf::ClosestPowerOfTwo(c.value), c.expected) << c.value;
  }
}

}  // namespace
