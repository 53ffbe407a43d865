/*
 * Pins down the rotation conventions and edge cases of Quaternion. Rotations are built from Euler
 * angles, axes or directions, then judged by what they do to vectors or by SameRotation, which
 * accepts both q and -q. Raw components are seldom compared, since two different quaternions can
 * stand for one rotation. Euler angles get the closest scrutiny, with a table of exact readbacks
 * plus a dense grid, because near a pitch of +-90 degrees many angle triples describe the same
 * rotation.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <vector>

#include "MathTestSupport.h"
#include "platform/engine/math/Quaternion.h"

namespace {

using engine::Quaternion;
using engine::Vector3;
using math_test::AnglesNear;
using math_test::Near;
using math_test::SameRotation;

struct EulerCase {
  // In degrees, in the order x, y, z, and not limited to one turn.
  Vector3 input;
  Vector3 expected;  // what EulerAngles() reads back
  // In degrees per angle; wider for rows at or near the poles, where a small rounding error in the
  // quaternion moves y and z a lot.
  float tolerance;
};

// Readbacks worked out by hand: x outside [-90, 90] is the same rotation as
// (180 - x, y + 180, z + 180); at x = +-90 only y - z (x = 90) or y + z (x = -90) is defined and
// z reads back as 0.
const EulerCase kEulerCases[] = {
    {{0, 0, 0}, {0, 0, 0}, 1e-4f},
    {{0, 90, 0}, {0, 90, 0}, 1e-3f},
    {{0, 0, 90}, {0, 0, 90}, 1e-3f},
    {{0, 180, 0}, {0, 180, 0}, 1e-3f},
    {{0, 0, 180}, {0, 0, 180}, 1e-3f},
    {{0, 270, 0}, {0, 270, 0}, 1e-3f},
    {{180, 0, 0}, {0, 180, 180}, 1e-3f},
    {{30, 45, 60}, {30, 45, 60}, 1e-3f},
    {{-30, -45, -60}, {330, 315, 300}, 1e-3f},
    {{10, 400, -370}, {10, 40, 350}, 1e-3f},
    {{370, 725, 1000}, {10, 5, 280}, 1e-3f},
    {{100, 20, 30}, {80, 200, 210}, 1e-3f},
    {{-100, 20, 30}, {280, 200, 210}, 1e-3f},
    {{45, 0, -0.5f}, {45, 0, 359.5f}, 1e-3f},
    {{89.9f, 30, 40}, {89.9f, 30, 40}, 0.02f},
    {{-89.9f, 30, 40}, {270.1f, 30, 40}, 0.02f},
    {{90, 0, 0}, {90, 0, 0}, 1e-3f},
    {{90, 30, 40}, {90, 350, 0}, 1e-2f},
    {{-90, 30, 40}, {270, 70, 0}, 1e-2f},
    {{270, 0, 0}, {270, 0, 0}, 1e-3f},
    {{90, 0, 90}, {90, 270, 0}, 1e-2f},
};

// GoogleTest finds this overload through the namespace of EulerCase and prints the angles for a
// failing row instead of its raw bytes.
void PrintTo(const EulerCase& c, std::ostream* os) {
  *os << "Euler(" << c.input.x << ", " << c.input.y << ", " << c.input.z << ")";
}

// Carries no state; TEST_P needs a fixture class to hang the parameter on.
class MathQuaternionEulerTest : public ::testing::TestWithParam<EulerCase> {};

// Two rows traced: (-100, 20, 30) becomes (180 + 100, 200, 210) = (280, 200, 210), and (90, 30,
// 40) keeps only y - z = -10, read back as y = 350 with z = 0.
TEST_P(MathQuaternionEulerTest, ReadsBackInRangeAndAsTheSameRotation) {
  const EulerCase& c = GetParam();
  const Quaternion q = Quaternion::Euler(c.input);
  const Vector3 angles = q.EulerAngles();
  for (float a : {angles.x, angles.y, angles.z}) {
    EXPECT_GE(a, 0.0f);
    // The bound is strict: a tiny negative angle that rounds up to 360 when wrapped must come back
    // as 0.
    EXPECT_LT(a, 360.0f);
  }
  // Compares modulo 360, so a reading of 359.9999 matches an expected 0; the range itself is
  // covered by the loop above.
  EXPECT_TRUE(AnglesNear(angles, c.expected, c.tolerance));
  // Rebuilding from the angles checks the rotation itself, independent of which equivalent triple
  // was chosen.
  EXPECT_TRUE(SameRotation(Quaternion::Euler(angles), q, 1e-3f));
}

// Supplies the rows to the TEST_P above. The prefix matches the plain suite's name, so the filter
// MathQuaternionTest* runs both.
INSTANTIATE_TEST_SUITE_P(MathQuaternionTest, MathQuaternionEulerTest,
                         ::testing::ValuesIn(kEulerCases));

TEST(MathQuaternionTest, EulerReadBackIsTheSameRotationOverAGridIncludingThePoles) {
  std::vector<float> pitches;
  for (int x = -180; x <= 180; x += 15) pitches.push_back(static_cast<float>(x));
  // Pitches crowded around the poles, from both sides. The sine of 89.99 degrees already rounds to
  // 1 in float, so a pitch taken from asin alone would be off by 0.01 degrees, ten times the
  // tolerance used below.
  for (float x : {89.0f, 89.9f, 89.99f, 89.999f, 89.9999f, 90.0001f, 90.001f, 90.01f, 90.1f,
                  -89.99f, -89.999f, -89.9999f, -90.01f, 269.99f}) {
    pitches.push_back(x);
  }
  // 39 pitches times 9 yaws times 9 rolls give 3159 rotations; ASSERT stops at the first bad one
  // and the streamed angles identify it.
  for (float x : pitches) {
    for (int y = -180; y <= 180; y += 45) {
      for (int z = -180; z <= 180; z += 45) {
        const Quaternion q = Quaternion::Euler(x, static_cast<float>(y), static_cast<float>(z));
        const Vector3 angles = q.EulerAngles();
        ASSERT_TRUE(angles.x >= 0.0f && angles.x < 360.0f && angles.y >= 0.0f &&
                    angles.y < 360.0f && angles.z >= 0.0f && angles.z < 360.0f)
            << x << " " << y << " " << z;
        ASSERT_TRUE(SameRotation(Quaternion::Euler(angles), q, 1e-3f)) << x << " " << y << " " << z;
      }
    }
  }
}

TEST(MathQuaternionTest, EulerAppliesZThenXThenY) {
  const Quaternion euler = Quaternion::Euler(30, 45, 60);
  // The rightmost factor acts first, so z is written last although it is applied first.
  const Quaternion chain = Quaternion::AngleAxis(45, Vector3::Up()) *
                           Quaternion::AngleAxis(30, Vector3::Right()) *
                           Quaternion::AngleAxis(60, Vector3::Forward());
  const Vector3 v(1, 2, 3);
  // Agreement with the chain shows only the order, as both sides share the same product code. The
  // fixed vector that follows settles the result itself: z takes (1, 2, 3) to about (-1.232,
  // 1.866, 3), x to (-1.232, 0.116, 3.531) and y to (1.626, 0.116, 3.368).
  EXPECT_TRUE(Near(euler * v, chain * v, 1e-5f));
  // Ry(45) * Rx(30) * Rz(60) * (1, 2, 3) with rotation matrices, in double.
  EXPECT_TRUE(Near(euler * v, Vector3(1.6256654f, 0.1160254f, 3.3680484f), 1e-5f));
}

TEST(MathQuaternionTest, PositiveAnglesTurnClockwiseLookingAlongTheAxis) {
  EXPECT_TRUE(Near(Quaternion::Euler(0, 90, 0) * Vector3::Forward(), Vector3::Right(), 1e-6f));
  // Positive pitch tips the nose down, which is why looking up reads back as 315 and not 45 in the
  // LookRotation test.
  EXPECT_TRUE(Near(Quaternion::Euler(90, 0, 0) * Vector3::Forward(), Vector3::Down(), 1e-6f));
  EXPECT_TRUE(Near(Quaternion::Euler(0, 0, 90) * Vector3::Right(), Vector3::Up(), 1e-6f));
  // An axis of length 3 must neither change the angle nor scale the vector, whose length stays 2.
  EXPECT_TRUE(Near(Quaternion::AngleAxis(90, Vector3(0, 3, 0)) * Vector3(0, 0, 2), Vector3(2, 0, 0),
                   1e-6f));
  // A zero axis cannot be normalized; the answer is no rotation, not NaN.
  EXPECT_TRUE(Quaternion::AngleAxis(50, Vector3::Zero()) == Quaternion::Identity());
}

TEST(MathQuaternionTest, LookRotation) {
  const Quaternion right = Quaternion::LookRotation(Vector3(1, 0, 0));
  EXPECT_TRUE(AnglesNear(right.EulerAngles(), Vector3(0, 90, 0), 1e-3f));

  // Looking straight down with the default up: no roll is defined; pitch down by 90.
  const Quaternion down = Quaternion::LookRotation(Vector3(0, -1, 0));
  EXPECT_TRUE(Near(down * Vector3::Forward(), Vector3::Down(), 1e-5f));
  EXPECT_TRUE(AnglesNear(down.EulerAngles(), Vector3(90, 0, 0), 1e-3f));

  // A zero direction gives no heading, so the result falls back to identity. The tolerance of 0
  // demands it without rounding.
  EXPECT_TRUE(SameRotation(Quaternion::LookRotation(Vector3::Zero()), Quaternion::Identity(), 0));

  // Up and to the right: yaw 90, pitch up 45.
  const Quaternion diagonal = Quaternion::LookRotation(Vector3(2, 2, 0));
  EXPECT_TRUE(AnglesNear(diagonal.EulerAngles(), Vector3(315, 90, 0), 1e-3f));

  // A given up is honoured: the rotated up lies in the plane of forward and up, on up's side.
  const Vector3 forward(1, 2, 3);
  const Vector3 up(0, 0, -1);
  const Quaternion rolled = Quaternion::LookRotation(forward, up);
  EXPECT_TRUE(Near(rolled * Vector3::Forward(), forward.Normalized(), 1e-5f));
  const Vector3 rotatedUp = rolled * Vector3::Up();
  // The cross product is normal to the plane of forward and up, so a zero dot puts the rotated up
  // in that plane. Both directions along the plane pass this, and the next check picks the right
  // one.
  EXPECT_NEAR(Vector3::Dot(rotatedUp, Vector3::Cross(forward, up)), 0.0f, 1e-5f);
  EXPECT_GT(Vector3::Dot(rotatedUp, up), 0.0f);
}

TEST(MathQuaternionTest, FromToRotationTurnsOneDirectionIntoTheOther) {
  // The two directions need not be unit length; here the second is 5 long.
  const Quaternion quarter = Quaternion::FromToRotation(Vector3::Right(), Vector3(0, 5, 0));
  EXPECT_TRUE(Near(quarter * Vector3::Right(), Vector3::Up(), 1e-6f));
  EXPECT_TRUE(SameRotation(quarter, Quaternion::AngleAxis(90, Vector3::Forward()), 1e-3f));

  const Vector3 from(1, 2, 3);
  const Vector3 to(-2, 0.5f, 1);
  const Quaternion q = Quaternion::FromToRotation(from, to);
  EXPECT_TRUE(Near(q * from.Normalized(), Vector3(-0.87287156f, 0.21821789f, 0.43643578f), 1e-5f));
  // The turn is no larger than the angle between the directions: cos = 2 / (sqrt(14) * sqrt(5.25))
  // = 0.2333, or 76.51 degrees. An added twist about the target direction would still map from
  // onto to, but would make this angle bigger.
  EXPECT_NEAR(Quaternion::Angle(Quaternion::Identity(), q), 76.5094645f, 1e-3f);

  // Opposite directions need half a turn about some perpendicular axis.
  const Quaternion reverse = Quaternion::FromToRotation(Vector3::Forward(), Vector3::Back());
  EXPECT_TRUE(Near(reverse * Vector3::Forward(), Vector3::Back(), 1e-6f));
  // The cross product of opposite directions is zero and gives no axis. Trying z and then y
  // catches a fallback axis that happens to be parallel to the input.
  const Quaternion flip = Quaternion::FromToRotation(Vector3::Up(), Vector3(0, -2, 0));
  EXPECT_TRUE(Near(flip * Vector3::Up(), Vector3::Down(), 1e-6f));

  EXPECT_TRUE(Quaternion::FromToRotation(Vector3(0, 0, 3), Vector3::Forward()) ==
              Quaternion::Identity());
}

TEST(MathQuaternionTest, SlerpAndLerpTakeTheShorterArc) {
  const Quaternion quarterTurn = Quaternion::AngleAxis(90, Vector3::Up());
  EXPECT_TRUE(SameRotation(Quaternion::Slerp(Quaternion::Identity(), quarterTurn, 0.5f),
                           Quaternion::AngleAxis(45, Vector3::Up()), 1e-3f));
  EXPECT_TRUE(SameRotation(Quaternion::Slerp(Quaternion::Identity(), quarterTurn, 0.25f),
                           Quaternion::AngleAxis(22.5f, Vector3::Up()), 1e-3f));
  // t = 3 is clamped to the end point, while the unclamped call below continues at the same rate
  // to 2 * 90 = 180 degrees.
  EXPECT_TRUE(SameRotation(Quaternion::Slerp(Quaternion::Identity(), quarterTurn, 3.0f),
                           quarterTurn, 1e-3f));
  EXPECT_TRUE(SameRotation(Quaternion::SlerpUnclamped(Quaternion::Identity(), quarterTurn, 2.0f),
                           Quaternion::AngleAxis(180, Vector3::Up()), 1e-3f));

  // 0 and 350 degrees of yaw: halfway is 355, not 175.
  const Quaternion nearlyFull = Quaternion::Euler(0, 350, 0);
  // Euler(0, 350, 0) has w = cos(175) = -0.996, so its dot with identity is negative. One end has
  // to be negated before blending, or the path runs the long way round.
  EXPECT_TRUE(AnglesNear(Quaternion::Slerp(Quaternion::Identity(), nearlyFull, 0.5f).EulerAngles(),
                         Vector3(0, 355, 0), 1e-3f));
  EXPECT_TRUE(AnglesNear(Quaternion::Lerp(Quaternion::Identity(), nearlyFull, 0.5f).EulerAngles(),
                         Vector3(0, 355, 0), 1e-3f));

  // Lerp is a normalized blend: unit length, right end points, clamped t.
  const Quaternion blended = Quaternion::Lerp(Quaternion::Identity(), quarterTurn, 0.5f);
  EXPECT_NEAR(Quaternion::Dot(blended, blended), 1.0f, 1e-6f);
  // Only the midpoint is compared with the true arc, where symmetry makes both agree. At t = 0.25
  // the normalized blend gives about 21.6 degrees and not 22.5.
  EXPECT_TRUE(SameRotation(blended, Quaternion::AngleAxis(45, Vector3::Up()), 1e-3f));
  EXPECT_TRUE(SameRotation(Quaternion::Lerp(Quaternion::Identity(), quarterTurn, 7.0f), quarterTurn,
                           1e-3f));
}

TEST(MathQuaternionTest, InverseUndoesTheRotation) {
  const Quaternion q = Quaternion::Euler(25, -70, 140);
  const Vector3 v(3, -1, 2);
  // The inverse is applied to the already rotated vector, so the original must return for a
  // rotation that mixes all three axes.
  EXPECT_TRUE(Near(Quaternion::Inverse(q) * (q * v), v, 1e-5f));
  EXPECT_TRUE(q * Quaternion::Inverse(q) == Quaternion::Identity());
  EXPECT_TRUE(SameRotation(Quaternion::Inverse(Quaternion::AngleAxis(30, Vector3::Right())),
                           Quaternion::AngleAxis(-30, Vector3::Right()), 1e-3f));
}

TEST(MathQuaternionTest, EqualityTreatsQAndMinusQAsTheSameRotation) {
  const Quaternion q = Quaternion::Euler(10, 20, 30);
  const Quaternion negated(-q.x, -q.y, -q.z, -q.w);
  EXPECT_TRUE(q == negated);
  // The dot of q and -q is about -1; unless its sign is dropped, the angle would come out as 360
  // instead of 0.
  EXPECT_EQ(Quaternion::Angle(q, negated), 0.0f);
  // A full turn of yaw comes out as -identity.
  EXPECT_TRUE(Quaternion::Euler(0, 360, 0) == Quaternion::Identity());
  // The dot of two rotations a degrees apart is cos(a / 2): 0.15 degrees gives 0.99999914,
  // above the 0.999999 threshold; 0.2 degrees gives 0.99999848, below it.
  EXPECT_TRUE(Quaternion::Euler(0, 0.15f, 0) == Quaternion::Identity());
  EXPECT_FALSE(Quaternion::Euler(0, 0.2f, 0) == Quaternion::Identity());
  EXPECT_TRUE(Quaternion::Euler(0, 0.2f, 0) != Quaternion::Identity());
}

TEST(MathQuaternionTest, AngleRotateTowardsAndAngleAxisReadBack) {
  EXPECT_NEAR(
      Quaternion::Angle(Quaternion::Identity(), Quaternion::AngleAxis(60, Vector3(1, 1, 0))), 60.0f,
      1e-3f);
  // Across zero the yaws are 20 degrees apart, not 340.
  EXPECT_NEAR(Quaternion::Angle(Quaternion::Euler(0, 10, 0), Quaternion::Euler(0, 350, 0)), 20.0f,
              1e-3f);

  const Quaternion target = Quaternion::AngleAxis(90, Vector3::Up());
  EXPECT_TRUE(SameRotation(Quaternion::RotateTowards(Quaternion::Identity(), target, 30),
                           Quaternion::AngleAxis(30, Vector3::Up()), 1e-3f));
  // A step larger than the 90 degrees left must stop at the target and not swing past it.
  EXPECT_TRUE(
      SameRotation(Quaternion::RotateTowards(Quaternion::Identity(), target, 200), target, 1e-3f));

  float angle = 0;
  Vector3 axis;
  // The axis comes back with unit length, 1 / sqrt(3) per component, not as the (2, 2, 2) that was
  // passed in.
  Quaternion::AngleAxis(120, Vector3(2, 2, 2)).ToAngleAxis(angle, axis);
  EXPECT_NEAR(angle, 120.0f, 1e-3f);
  EXPECT_TRUE(Near(axis, Vector3(0.57735027f, 0.57735027f, 0.57735027f), 1e-5f));
  Quaternion::Identity().ToAngleAxis(angle, axis);
  EXPECT_EQ(angle, 0.0f);
  // With no rotation the axis is arbitrary, so only its unit length is required; a caller can
  // still feed it to AngleAxis.
  EXPECT_NEAR(axis.Magnitude(), 1.0f, 1e-6f);
}

TEST(MathQuaternionTest, NormalizeAndSetters) {
  const Quaternion scaled(0, 2, 0, 2);
  // The length is sqrt(8), so each 2 becomes 2 / 2.828 = 0.7071. The w component is passed in the
  // third slot to reuse the vector comparison.
  EXPECT_TRUE(Near(Vector3(scaled.Normalized().x, scaled.Normalized().y, scaled.Normalized().w),
                   Vector3(0, 0.70710678f, 0.70710678f), 1e-6f));
  EXPECT_EQ(Quaternion::Normalize(Quaternion()).w, 1.0f);  // zero length: identity

  Quaternion q = Quaternion::Identity();
  // Each setter replaces the whole rotation. The calls run on the same q in a row, so one that
  // combined with the previous value would fail its check.
  q.SetEulerAngles(Vector3(0, 90, 0));
  EXPECT_TRUE(Near(q * Vector3::Forward(), Vector3::Right(), 1e-6f));
  q.SetLookRotation(Vector3::Back());
  EXPECT_TRUE(Near(q * Vector3::Forward(), Vector3::Back(), 1e-6f));
  q.SetFromToRotation(Vector3::Up(), Vector3::Right());
  EXPECT_TRUE(Near(q * Vector3::Up(), Vector3::Right(), 1e-6f));
}

TEST(MathQuaternionTest, ToStringHasFiveDecimals) {
  EXPECT_EQ(Quaternion::Identity().ToString(), "(0.00000, 0.00000, 0.00000, 1.00000)");
  // The inputs are exact binary fractions, so the text tests padding, sign and component order x,
  // y, z, w, without depending on rounding.
  EXPECT_EQ(Quaternion(0.5f, -0.25f, 0, 0.125f).ToString(),
            "(0.50000, -0.25000, 0.00000, 0.12500)");
}

}  // namespace
