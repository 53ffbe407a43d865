/*
 * Checks vector arithmetic, geometry, interpolation and text output for the 2-, 3- and 4-component
 * types against values worked out by hand. Three comparisons appear, and the choice matters: ==
 * forgives tiny differences, Equals does not, and Near takes its tolerance from the caller. Equals
 * therefore goes with results that come out exact in float, and Near with those that pass through
 * a square root or a rounded fraction. Directions follow a left-handed frame, in which Right x Up
 * is Forward, and the angle signs depend on it.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "MathTestSupport.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/math/Vector4.h"

namespace {

using engine::Vector2;
using engine::Vector3;
using engine::Vector4;
using math_test::Near;

TEST(MathVectorTest, EqualityIsApproximateWithinOneHundredThousandth) {
  // The threshold is on the squared length of the whole difference: 1e-10.
  struct Case {
    Vector3 offset;
    bool equal;
  };
  const Case cases[] = {
      {{9e-6f, 0.0f, 0.0f}, true},     // 8.1e-11
      {{1.1e-5f, 0.0f, 0.0f}, false},  // 1.21e-10
      {{6e-6f, 6e-6f, 0.0f}, true},    // 7.2e-11
      {{6e-6f, 6e-6f, 6e-6f}, false},  // 1.08e-10: every component counts
      {{0.0f, 0.0f, -9.9e-6f}, true},
  };
  const Vector3 base(1.5f, -3.0f, 0.25f);  // small enough that the offsets survive in float
  for (const Case& c : cases) {
    // Floats near 3 lie about 2.4e-7 apart, so rounding shifts a 6e-6 offset by about 2 percent at
    // worst. That is too little to carry a case across the threshold.
    const Vector3 other = base + c.offset;
    EXPECT_EQ(base == other, c.equal) << c.offset.x << " " << c.offset.y << " " << c.offset.z;
    EXPECT_EQ(base != other, !c.equal);
  }
  EXPECT_TRUE(Vector3(0, 0, 0) == Vector3(9e-6f, 0, 0));
  // The very pair that == has just accepted fails here, so the two are not interchangeable.
  EXPECT_FALSE(Vector3(0, 0, 0).Equals(Vector3(9e-6f, 0, 0)));
  EXPECT_TRUE(Vector3(1, 2, 3).Equals(Vector3(1, 2, 3)));
  EXPECT_TRUE(Vector2(0, 0) == Vector2(0, 9e-6f));
  EXPECT_FALSE(Vector2(0, 0) == Vector2(0, 1.1e-5f));
  EXPECT_TRUE(Vector4(0, 0, 0, 0) == Vector4(0, 0, 0, 9e-6f));
  EXPECT_FALSE(Vector4(0, 0, 0, 0) == Vector4(0, 0, 0, 1.1e-5f));
}

TEST(MathVectorTest, NormalizeTurnsTinyVectorsIntoZero) {
  // Too short to give a reliable direction, so the result is the zero vector. Code that normalizes
  // must be ready for a length of 0 instead of 1.
  EXPECT_TRUE(Vector3(9e-6f, 0, 0).Normalized().Equals(Vector3::Zero()));
  EXPECT_TRUE(Vector3(5e-6f, 5e-6f, 5e-6f).Normalized().Equals(Vector3::Zero()));  // |v| 8.7e-6
  // Just twice the length of the vectors above or so, yet this one does become a unit vector.
  EXPECT_TRUE(Near(Vector3(2e-5f, 0, 0).Normalized(), Vector3(1, 0, 0), 1e-6f));
  EXPECT_TRUE(Near(Vector3(3, 0, -4).Normalized(), Vector3(0.6f, 0, -0.8f), 1e-6f));
  EXPECT_TRUE(Vector2(0, 9e-6f).Normalized().Equals(Vector2::Zero()));
  EXPECT_TRUE(Near(Vector2(0, -7).Normalized(), Vector2(0, -1), 1e-6f));
  EXPECT_TRUE(Vector4(0, 0, 0, 9e-6f).Normalized().Equals(Vector4::Zero()));

  // Normalize changes the vector in place, while Normalized above returns the result.
  Vector3 v(0, 10, 0);
  v.Normalize();
  EXPECT_TRUE(v.Equals(Vector3::Up()));
}

TEST(MathVectorTest, AngleIsUnsignedAndZeroForZeroVectors) {
  struct Case {
    Vector3 from, to;
    float degrees, tolerance;
  };
  // Lengths cancel out, so (2, 0, 0) and (-5, 0, 0) are simply opposite. In the last case the dot
  // product is -2 + 1 + 3 = 2 and the lengths multiply to sqrt(14 * 5.25) = 8.573, so the angle is
  // acos(0.2333), about 76.5 degrees.
  const Case cases[] = {
      {Vector3::Right(), Vector3::Up(), 90.0f, 1e-4f},
      {Vector3(1, 0, 0), Vector3(1, 1, 0), 45.0f, 1e-4f},
      {Vector3(2, 0, 0), Vector3(-5, 0, 0), 180.0f, 1e-4f},
      {Vector3(1, 2, 3), Vector3(-2, 0.5f, 1), 76.5094645f, 1e-3f},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(Vector3::Angle(c.from, c.to), c.degrees, c.tolerance)
        << testing::PrintToString(c.from) << " to " << testing::PrintToString(c.to);
  }
  // A zero vector has no direction and the cosine would be 0 / 0, so the angle is defined as 0.
  // The loop below demands exactly 0 and does not read degrees or tolerance.
  const Case zeroes[] = {
      {Vector3::Zero(), Vector3::Up(), 0.0f, 0.0f},
      // Both tiny: sqrt(1e-16 * 1e-16) is below the 1e-15 cut-off.
      {Vector3(1e-8f, 0, 0), Vector3(0, 1e-8f, 0), 0.0f, 0.0f},
  };
  for (const Case& c : zeroes) {
    EXPECT_EQ(Vector3::Angle(c.from, c.to), 0.0f)
        << testing::PrintToString(c.from) << " to " << testing::PrintToString(c.to);
  }
  // This turn is clockwise, yet the result is positive: only SignedAngle tells the sense.
  EXPECT_NEAR(Vector2::Angle(Vector2(1, 0), Vector2(0, -3)), 90.0f, 1e-4f);
}

TEST(MathVectorTest, SignedAngleFollowsTheLeftHandedRotationSense) {
  struct Case {
    Vector3 from, to, axis;
    float degrees;
  };
  // The sign is that of the cross product of from and to measured along the axis. For (1, 0, 1) to
  // (0, 0, 1) the cross product is (0, -1, 0), against Up, hence -45. The axis's length has no
  // effect, but pointing it down flips the sign.
  const Case cases[] = {
      // Turning Forward into Right is a positive rotation about Up.
      {Vector3::Forward(), Vector3::Right(), Vector3::Up(), 90.0f},
      {Vector3::Right(), Vector3::Forward(), Vector3::Up(), -90.0f},
      {Vector3::Forward(), Vector3::Right(), Vector3(0, -5, 0), -90.0f},
      {Vector3(1, 0, 1), Vector3(0, 0, 1), Vector3::Up(), -45.0f},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(Vector3::SignedAngle(c.from, c.to, c.axis), c.degrees, 1e-4f)
        << testing::PrintToString(c.from) << " to " << testing::PrintToString(c.to) << " about "
        << testing::PrintToString(c.axis);
  }
  // 2D: counter-clockwise is positive.
  struct PlaneCase {
    Vector2 from, to;
    float degrees;
  };
  // The last pair goes from 45 degrees to 180 degrees, which is 135 counter-clockwise.
  const PlaneCase planeCases[] = {
      {Vector2::Right(), Vector2::Up(), 90.0f},
      {Vector2::Up(), Vector2::Right(), -90.0f},
      {Vector2(1, 1), Vector2(-1, 0), 135.0f},
  };
  for (const PlaneCase& c : planeCases) {
    EXPECT_NEAR(Vector2::SignedAngle(c.from, c.to), c.degrees, 1e-4f)
        << testing::PrintToString(c.from) << " to " << testing::PrintToString(c.to);
  }
}

TEST(MathVectorTest, ClampMagnitudeShortensOnlyLongVectors) {
  // Length 5 is cut to 2, a factor of 0.4: (3 * 0.4, 4 * 0.4, 0).
  EXPECT_TRUE(Near(Vector3::ClampMagnitude(Vector3(3, 4, 0), 2.0f), Vector3(1.2f, 1.6f, 0), 1e-6f));
  // Length 1 is within the limit, so the vector must come back exactly, without a detour through
  // normalizing.
  EXPECT_TRUE(Vector3::ClampMagnitude(Vector3(1, 0, 0), 2.0f).Equals(Vector3(1, 0, 0)));
  EXPECT_TRUE(Near(Vector2::ClampMagnitude(Vector2(0, -10), 0.5f), Vector2(0, -0.5f), 1e-6f));
}

TEST(MathVectorTest, CrossProductOfTheLeftHandedAxes) {
  struct Case {
    Vector3 a, b, cross;
  };
  // The axes follow each other in a cycle, and swapping the operands would negate each result. The
  // last row by component: 2 * 6 - 3 * 5 = -3, 3 * 4 - 1 * 6 = 6, 1 * 5 - 2 * 4 = -3.
  const Case cases[] = {
      {Vector3::Right(), Vector3::Up(), Vector3::Forward()},
      {Vector3::Up(), Vector3::Forward(), Vector3::Right()},
      {Vector3::Forward(), Vector3::Right(), Vector3::Up()},
      {Vector3(1, 2, 3), Vector3(4, 5, 6), Vector3(-3, 6, -3)},
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(Vector3::Cross(c.a, c.b).Equals(c.cross))
        << testing::PrintToString(c.a) << " x " << testing::PrintToString(c.b);
  }
  EXPECT_EQ(Vector3::Dot(Vector3(1, 2, 3), Vector3(4, -5, 6)), 12.0f);
}

TEST(MathVectorTest, ProjectionsAndReflection) {
  // The target need not have length 1: dot 4 over squared length 4 gives a factor of 1 on (0, 2,
  // 0).
  EXPECT_TRUE(Near(Vector3::Project(Vector3(1, 2, 3), Vector3(0, 2, 0)), Vector3(0, 2, 0), 1e-6f));
  // The squared length is 0 here, so dividing by it would give NaN; zero is returned instead.
  EXPECT_TRUE(Vector3::Project(Vector3(1, 2, 3), Vector3::Zero()).Equals(Vector3::Zero()));
  EXPECT_TRUE(
      Near(Vector3::ProjectOnPlane(Vector3(1, 2, 3), Vector3(0, 5, 0)), Vector3(1, 0, 3), 1e-6f));
  EXPECT_TRUE(Near(Vector3::Reflect(Vector3(1, -1, 0), Vector3::Up()), Vector3(1, 1, 0), 1e-6f));
  // Reflection subtracts twice the part along the normal: dot is -2, so (2, -3) + 4 * (-1, 0) =
  // (-2, -3).
  EXPECT_TRUE(Near(Vector2::Reflect(Vector2(2, -3), Vector2(-1, 0)), Vector2(-2, -3), 1e-6f));
  // Dot 7 over squared length 2 gives 3.5 on each axis.
  EXPECT_TRUE(Near(Vector2::Project(Vector2(3, 4), Vector2(1, 1)), Vector2(3.5f, 3.5f), 1e-6f));
  const Vector4 projected = Vector4::Project(Vector4(1, 2, 3, 4), Vector4(0, 0, 0, 2));
  EXPECT_TRUE(projected.Equals(Vector4(0, 0, 0, 4)));
}

TEST(MathVectorTest, LerpClampsAndMoveTowardsNeverOvershoots) {
  const Vector3 a(1, 2, 3);
  const Vector3 b(3, 2, -1);
  EXPECT_TRUE(Near(Vector3::Lerp(a, b, 0.25f), Vector3(1.5f, 2, 2), 1e-6f));
  // Past either end Lerp returns the end itself, exactly. LerpUnclamped carries on instead: 1 + 2
  // * 2 = 5 and 3 - 2 * 4 = -5.
  EXPECT_TRUE(Vector3::Lerp(a, b, 2.0f).Equals(b));
  EXPECT_TRUE(Vector3::Lerp(a, b, -1.0f).Equals(a));
  EXPECT_TRUE(Near(Vector3::LerpUnclamped(a, b, 2.0f), Vector3(5, 2, -5), 1e-6f));
  EXPECT_TRUE(Near(Vector3::MoveTowards(Vector3::Zero(), Vector3(10, 0, 0), 3.0f), Vector3(3, 0, 0),
                   1e-6f));
  // The step of 20 is longer than the 10 left, so the target itself comes back.
  EXPECT_TRUE(
      Vector3::MoveTowards(Vector3::Zero(), Vector3(10, 0, 0), 20.0f).Equals(Vector3(10, 0, 0)));
  EXPECT_TRUE(
      Near(Vector2::MoveTowards(Vector2(0, 0), Vector2(3, 4), 2.5f), Vector2(1.5f, 2), 1e-6f));
  EXPECT_TRUE(Near(Vector2::Lerp(Vector2(0, 0), Vector2(4, 8), 0.5f), Vector2(2, 4), 1e-6f));
}

TEST(MathVectorTest, SlerpFollowsTheArcAndBlendsLength) {
  // Halfway between Right*2 and Forward*4: 45 degrees round, length 3.
  EXPECT_TRUE(Near(Vector3::Slerp(Vector3(2, 0, 0), Vector3(0, 0, 4), 0.5f),
                   Vector3(2.12132034f, 0, 2.12132034f), 1e-5f));
  // The factor is clamped to 1, so the end vector is reached and not passed.
  EXPECT_TRUE(
      Near(Vector3::Slerp(Vector3(2, 0, 0), Vector3(0, 0, 4), 1.5f), Vector3(0, 0, 4), 1e-5f));
  // Opposite directions: some perpendicular at the middle, with the blended length.
  const Vector3 middle = Vector3::Slerp(Vector3(1, 0, 0), Vector3(-3, 0, 0), 0.5f);
  // Opposite vectors have a zero cross product and so fix no plane to turn in. The test leaves y
  // and z open and checks only the length, (1 + 3) / 2 = 2, and that x is gone.
  EXPECT_NEAR(middle.Magnitude(), 2.0f, 1e-5f);
  EXPECT_NEAR(middle.x, 0.0f, 1e-5f);
}

TEST(MathVectorTest, ComponentHelpers) {
  EXPECT_TRUE(Vector3::Scale(Vector3(1, 2, 3), Vector3(2, -1, 0.5f)).Equals(Vector3(2, -2, 1.5f)));
  EXPECT_TRUE(Vector3::Min(Vector3(1, 5, -3), Vector3(2, 4, -4)).Equals(Vector3(1, 4, -4)));
  EXPECT_TRUE(Vector3::Max(Vector3(1, 5, -3), Vector3(2, 4, -4)).Equals(Vector3(2, 5, -3)));
  // The differences are 2, 3 and 6, and sqrt(4 + 9 + 36) = 7.
  EXPECT_FLOAT_EQ(Vector3::Distance(Vector3(1, 1, 1), Vector3(3, 4, 7)), 7.0f);
  EXPECT_FLOAT_EQ(Vector2::Distance(Vector2(1, 1), Vector2(4, 5)), 5.0f);

  Vector3 v(1, 2, 3);
  // Indexing gives access to the component itself, so the write shows up in y.
  v[1] = 7;
  EXPECT_EQ(v[0], 1.0f);
  EXPECT_EQ(v.y, 7.0f);
  // The first index past the end and a negative one both throw, for each vector size.
  EXPECT_THROW(v[3], std::out_of_range);
  EXPECT_THROW(Vector2()[-1], std::out_of_range);
  EXPECT_THROW(Vector4()[4], std::out_of_range);
  EXPECT_EQ(Vector4(1, 2, 3, 4)[3], 4.0f);

  // From (1, 7, 3): adding 1 gives (2, 8, 4), and doubling gives (4, 16, 8). Factors of 2 and 4
  // keep the floats exact, so Equals can be used.
  v += Vector3(1, 1, 1);
  v *= 2.0f;
  EXPECT_TRUE(v.Equals(Vector3(4, 16, 8)));
  v /= 4.0f;
  v -= Vector3(1, 0, 0);
  EXPECT_TRUE(v.Equals(Vector3(0, 4, 2)));
  EXPECT_TRUE((-v).Equals(Vector3(0, -4, -2)));
}

TEST(MathVectorTest, ConversionsAddZeroOrDropTheLastComponent) {
  // These initializations use = on purpose of the check: they compile only while the conversions
  // are implicit.
  const Vector3 fromTwo = Vector2(1, 2);
  EXPECT_TRUE(fromTwo.Equals(Vector3(1, 2, 0)));
  const Vector2 fromThree = Vector3(1, 2, 3);
  EXPECT_TRUE(fromThree.Equals(Vector2(1, 2)));
  const Vector4 fromThreeToFour = Vector3(1, 2, 3);
  EXPECT_TRUE(fromThreeToFour.Equals(Vector4(1, 2, 3, 0)));
  const Vector3 fromFour = Vector4(1, 2, 3, 4);
  EXPECT_TRUE(fromFour.Equals(Vector3(1, 2, 3)));
}

TEST(MathVectorTest, OrthoNormalizeMakesAnOrthonormalPair) {
  Vector3 normal(0, 2, 0);
  Vector3 tangent(1, 1, 0);
  // Both arguments are changed in place, and the normal leads: it keeps its direction, while the
  // tangent loses its part along it, (1, 1, 0) - (0, 1, 0) = (1, 0, 0).
  Vector3::OrthoNormalize(normal, tangent);
  EXPECT_TRUE(Near(normal, Vector3(0, 1, 0), 1e-6f));
  EXPECT_TRUE(Near(tangent, Vector3(1, 0, 0), 1e-6f));

  Vector3 parallelNormal(0, 0, 3);
  Vector3 parallelTangent(0, 0, -1);
  // Nothing is left of a parallel tangent once that part is removed, so some perpendicular has to
  // stand in. Which one is left open: only its length and right angle are checked.
  Vector3::OrthoNormalize(parallelNormal, parallelTangent);
  EXPECT_NEAR(parallelTangent.Magnitude(), 1.0f, 1e-6f);
  EXPECT_NEAR(Vector3::Dot(parallelNormal, parallelTangent), 0.0f, 1e-6f);
}

TEST(MathVectorTest, SmoothDampReachesTheTargetWithoutOvershoot) {
  Vector3 position(0, 0, 0);
  // Carries the speed from one call to the next, so the same variable must go into each frame's
  // call.
  Vector3 velocity;
  const Vector3 target(3, 0, 4);
  for (int frame = 0; frame < 150; ++frame) {
    position =
        Vector3::SmoothDamp(position, target, velocity, 0.25f, engine::Mathf::Infinity, 0.02f);
    // The dot product is positive only once the position has passed the target along the way from
    // the origin; 1e-4 allows for rounding.
    ASSERT_LE(Vector3::Dot(position - target, target), 1e-4f) << "overshot at frame " << frame;
  }
  EXPECT_TRUE(Near(position, target, 1e-3f));

  Vector2 flat(0, 0);
  Vector2 flatVelocity;
  for (int frame = 0; frame < 50; ++frame) {  // 1 second limited to 2 units per second
    flat = Vector2::SmoothDamp(flat, Vector2(100, 0), flatVelocity, 0.25f, 2.0f, 0.02f);
  }
  // 50 steps of 0.02 at a speed of at most 2 cover no more than 2 units. The check after it makes
  // sure the limit slows the motion without stopping it.
  EXPECT_LE(flat.Magnitude(), 2.0f + 1e-3f);
  EXPECT_GT(flat.x, 1.0f);
}

TEST(MathVectorTest, ToStringHasTwoDecimalsAndAPoint) {
  EXPECT_EQ(Vector3(1, 2, 3).ToString(), "(1.00, 2.00, 3.00)");
  // Rounds the number as written, halves away from zero; no "-0.00".
  EXPECT_EQ(Vector3(-0.001f, 1.255f, -1234.5f).ToString(), "(0.00, 1.26, -1234.50)");
  // 0.125 is an exact tie, which halves-to-even would turn into 0.12.
  EXPECT_EQ(Vector2(0.125f, -0.125f).ToString(), "(0.13, -0.13)");
  // Rounding up carries through the nines and adds a digit before the point.
  EXPECT_EQ(Vector2(9.999f, -99.995f).ToString(), "(10.00, -100.00)");
  // Tiny and large values are written out without an exponent, and 0.004999 stays just under the
  // half that would give 0.01.
  EXPECT_EQ(Vector3(1e-20f, 1234567.0f, 0.004999f).ToString(), "(0.00, 1234567.00, 0.00)");
  EXPECT_EQ(Vector4(1, 0, 0, 0.5f).ToString(), "(1.00, 0.00, 0.00, 0.50)");
}

}  // namespace
