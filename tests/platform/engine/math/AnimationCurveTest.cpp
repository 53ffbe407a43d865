/*
 * Checks how a curve computes values between keys, beyond its ends and while its keys are edited.
 * Evaluation first maps a time outside the keys back into their range by the wrap mode of that
 * side, then blends the two keys around it using the tangents that face each other. That depends
 * on keys being sorted with distinct times, which the last test holds AddKey, MoveKey and SetKeys
 * to.
 */
#include "platform/engine/math/AnimationCurve.h"

#include <cmath>
#include <limits>
#include <vector>

#include <gtest/gtest.h>

namespace {

using engine::AnimationCurve;
using engine::Keyframe;
using engine::WrapMode;

TEST(AnimationCurveTest, SegmentsAreCubicHermiteOfTheValuesAndTheFacingTangents) {
  // Flat tangents: the smooth step from 0 to 1 over [0, 1]; a slope of 2 into (3, 5): the line
  // from (1, 1) to (3, 5) when both facing tangents are the segment's slope.
  const AnimationCurve curve({Keyframe(0, 0, 0, 0), Keyframe(1, 1, 0, 2), Keyframe(3, 5, 2, 0)});
  struct Case {
    float time;
    float value;
  };
  // With flat tangents the value is 3t² - 2t³, so 0.25 gives 0.1875 - 0.03125 = 0.15625.
  const Case cases[] = {{0.0f, 0.0f}, {0.25f, 0.15625f}, {0.5f, 0.5f}, {0.75f, 0.84375f},
                        {1.0f, 1.0f}, {1.5f, 2.0f},      {2.0f, 3.0f}, {3.0f, 5.0f}};
  for (const Case& c : cases) EXPECT_NEAR(curve.Evaluate(c.time), c.value, 1e-6f) << c.time;
}

TEST(AnimationCurveTest, AnInfiniteTangentHoldsTheEarlierValueAcrossItsSegment) {
  const float inf = std::numeric_limits<float>::infinity();
  // One infinite tangent on either side of the segment is enough to make it a step; the value
  // jumps only on reaching the later key's time.
  const AnimationCurve out({Keyframe(0, 2, 0, inf), Keyframe(10, 8, 0, 0)});
  const AnimationCurve in({Keyframe(0, 2, 0, 0), Keyframe(10, 8, inf, 0)});
  for (float t : {0.0f, 4.0f, 9.99f}) {
    EXPECT_EQ(out.Evaluate(t), 2.0f) << t;
    EXPECT_EQ(in.Evaluate(t), 2.0f) << t;
  }
  EXPECT_EQ(out.Evaluate(10.0f), 8.0f);
}

TEST(AnimationCurveTest, EachSideAnswersByItsWrapMode) {
  // A line from (1, 10) to (3, 30).
  AnimationCurve curve({Keyframe(1, 10, 10, 10), Keyframe(3, 30, 10, 10)});
  struct Case {
    WrapMode pre;
    WrapMode post;
    float time;
    float value;
  };
  // The range is 2 long. Loop takes 3.5 back to 1.5, giving 15, and 0.5 on to 2.5, giving 25.
  // PingPong mirrors at each end: 3.5 becomes 2.5, and 5.5 passes a full period of 4 to become
  // 1.5.
  const Case cases[] = {
      {WrapMode::ClampForever, WrapMode::ClampForever, -5.0f, 10.0f},
      {WrapMode::ClampForever, WrapMode::ClampForever, 7.0f, 30.0f},
      {WrapMode::Default, WrapMode::Once, 7.0f, 30.0f},
      {WrapMode::Loop, WrapMode::Loop, 3.5f, 15.0f},
      {WrapMode::Loop, WrapMode::Loop, 0.5f, 25.0f},
      {WrapMode::PingPong, WrapMode::PingPong, 3.5f, 25.0f},
      {WrapMode::PingPong, WrapMode::PingPong, 5.5f, 15.0f},
      {WrapMode::PingPong, WrapMode::PingPong, 0.5f, 15.0f},
      // The two sides are independent.
      {WrapMode::Loop, WrapMode::ClampForever, 3.5f, 30.0f},
  };
  for (const Case& c : cases) {
    curve.SetPreWrapMode(c.pre);
    curve.SetPostWrapMode(c.post);
    EXPECT_NEAR(curve.Evaluate(c.time), c.value, 1e-4f) << c.time;
  }
}

TEST(AnimationCurveTest, KeysStaySortedAndTwoKeysNeverShareATime) {
  AnimationCurve curve;
  EXPECT_EQ(curve.Evaluate(5.0f), 0.0f);  // no keys
  EXPECT_EQ(curve.AddKey(10.0f, 1.0f), 0);
  EXPECT_EQ(curve.Evaluate(-3.0f), 1.0f);  // one key
  EXPECT_EQ(curve.AddKey(0.0f, 3.0f), 0);
  EXPECT_EQ(curve.AddKey(5.0f, 2.0f), 1);
  EXPECT_EQ(curve.AddKey(5.0f, 9.0f), -1);
  // NaN has no place in a sorted order, so it is refused like a duplicate time.
  EXPECT_EQ(curve.AddKey(std::nanf(""), 9.0f), -1);
  ASSERT_EQ(curve.Length(), 3);
  EXPECT_EQ(curve.Keys()[1].value, 2.0f);

  // A move may reorder; onto another key's time, or out of range, it changes nothing.
  EXPECT_EQ(curve.MoveKey(0, Keyframe(20.0f, 4.0f)), 2);
  EXPECT_EQ(curve.Keys()[2], Keyframe(20.0f, 4.0f));
  EXPECT_EQ(curve.MoveKey(0, Keyframe(10.0f, 0.0f)), -1);
  EXPECT_EQ(curve.MoveKey(3, Keyframe(30.0f, 0.0f)), -1);
  EXPECT_EQ(curve.Keys()[0].time, 5.0f);

  EXPECT_FALSE(curve.RemoveKey(-1));
  EXPECT_FALSE(curve.RemoveKey(3));
  EXPECT_TRUE(curve.RemoveKey(0));
  EXPECT_EQ(curve.Length(), 2);

  curve.SetKeys({Keyframe(4, 1), Keyframe(2, 5), Keyframe(4, 7)});
  ASSERT_EQ(curve.Length(), 2);
  EXPECT_EQ(curve.Keys()[0].time, 2.0f);
  EXPECT_EQ(curve.Keys()[1].value, 1.0f);  // the first of the keys at time 4
  curve.ClearKeys();
  EXPECT_EQ(curve.Length(), 0);
}

}  // namespace
