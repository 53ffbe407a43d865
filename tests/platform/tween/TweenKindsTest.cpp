/*
 * Covers the kinds of tween beyond a plain float: vectors, colours, alpha, rotation, paths,
 * shakes, jumps and text. A test starts a linear tween through a getter and a setter, steps the
 * player, and compares the value with a position worked out by hand. The fixture's setter also
 * records what is written, so rules that must hold in every frame can be checked afterwards. End
 * values are mostly compared exactly, since a finished tween must land on its goal and not merely
 * near it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/engine/core/Random.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector3.h"
#include "platform/tween/Tweens.h"
#include "support/PlayerFixture.h"

namespace {

using engine::Color;
using engine::Vector3;
using engine::tween::Ease;
using engine::tween::PathMode;
using engine::tween::PathType;
using engine::tween::RotateMode;
using engine::tween::Tweens;

void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-4f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Frames are 0.02 s; the tweens last 0.1 s unless a test says otherwise, linear.
class TweenKindsTest : public testing_support::PlayerFixture {
 protected:
  // The returned functions hold a pointer to the fixture, so a tween using them must not run after
  // the test.
  Tweens::Get<Vector3> GetPosition() {
    return [this] { return position_; };
  }
  Tweens::Set<Vector3> SetPosition() {
    return [this](Vector3 v) {
      position_ = v;
      seen_.push_back(v);
    };
  }

  Vector3 position_{};
  // Grows by one entry for each write, in frame order.
  std::vector<Vector3> seen_;
};

TEST_F(TweenKindsTest, VectorsAndColoursMoveEveryComponent) {
  Color colour(0.0f, 0.0f, 0.0f, 0.0f);
  Tweens::ToVector3(GetPosition(), SetPosition(), {10.0f, -10.0f, 4.0f}, 0.1f)
      ->SetEase(Ease::Linear);
  Tweens::ToColor([&] { return colour; }, [&](Color c) { colour = c; }, {1.0f, 0.5f, 0.2f, 1.0f},
                  0.1f)
      ->SetEase(Ease::Linear);
  StepFrames(2);
  // Two of five frames give 0.4 of the way: 0.4 × (10, −10, 4), and 0.4 × 0.5 for the green
  // channel.
  ExpectNear(position_, {4.0f, -4.0f, 1.6f});
  EXPECT_NEAR(colour.g, 0.2f, 1e-5f);
  EXPECT_NEAR(colour.a, 0.4f, 1e-5f);
  StepFrames(3);
  EXPECT_EQ(position_, Vector3(10.0f, -10.0f, 4.0f));
  EXPECT_EQ(colour, Color(1.0f, 0.5f, 0.2f, 1.0f));
}

TEST_F(TweenKindsTest, AnAlphaFadeKeepsTheOtherChannels) {
  Color colour(0.2f, 0.4f, 0.6f, 0.0f);
  Tweens::ToAlpha([&] { return colour; }, [&](Color c) { colour = c; }, 1.0f, 0.1f)
      ->SetEase(Ease::Linear);
  Step();
  // The fade has to read the colour in every frame and replace alpha alone; writing back the
  // colour it started with would undo this change.
  colour.r = 0.9f;  // changed by someone else meanwhile
  StepFrames(4);
  EXPECT_EQ(colour, Color(0.9f, 0.4f, 0.6f, 1.0f));
}

TEST_F(TweenKindsTest, RotationTakesTheShortWayOrTheWholeTurn) {
  struct Case {
    const char* name;
    RotateMode mode;
    Vector3 start;
    Vector3 end;
    Vector3 halfWay;
  };
  // Fast reduces the difference to at most half a turn: 350 to 10 becomes +20, so half way is 360,
  // and 0 to 720 becomes no turn. FastBeyond360 keeps the full 720.
  const Case cases[] = {
      {"FastCrossesZero", RotateMode::Fast, {0, 0, 350}, {0, 0, 10}, {0, 0, 360}},
      {"FastAtMostHalfATurn", RotateMode::Fast, {0, 0, 0}, {0, 0, 720}, {0, 0, 0}},
      {"BeyondTurnsTwice", RotateMode::FastBeyond360, {0, 0, 0}, {0, 0, 720}, {0, 0, 360}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Vector3 angles = c.start;
    Tweens::Rotate([&] { return angles; }, [&](Vector3 v) { angles = v; }, c.end, 0.08f, c.mode)
        ->SetEase(Ease::Linear);
    StepFrames(2);
    ExpectNear(angles, c.halfWay, 1e-3f);
    // Finishes the tween while the local angles still exist.
    StepFrames(2);
  }
}

TEST_F(TweenKindsTest, APathRunsThroughItsPointsAtAnEvenSpeed) {
  // Straight lines: 2 units long, so half way is the corner.
  Tweens::Path(GetPosition(), SetPosition(), {{1, 0, 0}, {1, 1, 0}}, 0.1f, PathType::Linear)
      ->SetEase(Ease::Linear);
  // The path begins at the current position, the origin. After 0.4 of its 2 units it is at x =
  // 0.8; after 1.6 it has turned the corner and climbed 0.6.
  StepFrames(2);
  ExpectNear(position_, {0.8f, 0, 0});
  StepFrames(2);
  ExpectNear(position_, {1, 0.6f, 0});
  StepFrames(1);
  EXPECT_EQ(position_, Vector3(1, 1, 0));

  // Catmull-Rom samples pass through every point, 10 samples a segment.
  const std::vector<Vector3> through{{0, 0, 0}, {1, 2, 0}, {3, 2, 1}};
  const auto samples =
      engine::tween::detail::PathCore::Sample(through, PathType::CatmullRom, 10, false);
  // An open path of three points has two segments: 2 × 10 samples and the end point, so index 10
  // is the middle point.
  ASSERT_EQ(samples.size(), 21u);
  EXPECT_EQ(samples[0], through[0]);
  ExpectNear(samples[10], through[1]);
  EXPECT_EQ(samples[20], through[2]);
  const auto loop = engine::tween::detail::PathCore::Sample(through, PathType::CatmullRom, 5, true);
  // Closing the path adds a third segment back to the first point: 3 × 5 + 1.
  ASSERT_EQ(loop.size(), 16u);
  EXPECT_EQ(loop.back(), through[0]);
}

TEST_F(TweenKindsTest, ASideViewPathKeepsTheStartingDepth) {
  // The points of the path have depths of −3 and 9, which must be ignored in favour of this 5.
  position_ = {0, 0, 5};
  Tweens::Path(GetPosition(), SetPosition(), {{2, 1, -3}, {4, 0, 9}}, 0.1f, PathType::CatmullRom,
               PathMode::Sideways2D, 10)
      ->SetEase(Ease::Linear);
  StepFrames(5);
  // Without any recorded write the loop below would pass unnoticed.
  ASSERT_FALSE(seen_.empty());
  for (const Vector3& v : seen_) EXPECT_FLOAT_EQ(v.z, 5.0f);
  EXPECT_EQ(position_, Vector3(4, 0, 5));
}

TEST_F(TweenKindsTest, AShakeStaysWithinItsStrengthAndEndsWhereItBegan) {
  // A fixed seed makes the shake the same in every run, so the check for movement cannot fail by
  // chance.
  engine::Random::InitState(7);
  position_ = {100, 50, 0};
  Tweens::Shake(GetPosition(), SetPosition(), 0.5f, {10, 4, 0}, 20, 90.0f, false, true)
      ->SetEase(Ease::Linear);
  StepFrames(25);
  // 25 frames of 0.02 s fill the 0.5 s, with one write per frame.
  ASSERT_EQ(seen_.size(), 25u);
  bool moved = false;
  for (const Vector3& v : seen_) {
    // The strength bounds each axis separately; the z axis has none and must stay still. The small
    // margin absorbs rounding.
    EXPECT_LE(std::fabs(v.x - 100.0f), 10.0f + 1e-3f);
    EXPECT_LE(std::fabs(v.y - 50.0f), 4.0f + 1e-3f);
    EXPECT_FLOAT_EQ(v.z, 0.0f);
    // A shake that never moved would satisfy the bounds, so at least one clear displacement is
    // demanded.
    moved = moved || std::fabs(v.x - 100.0f) > 1.0f;
  }
  EXPECT_TRUE(moved);
  EXPECT_EQ(position_, Vector3(100, 50, 0));
}

TEST_F(TweenKindsTest, AJumpHopsOnItsWayToTheEnd) {
  // Eight frames for two hops: each takes four frames and covers 2 units of x, and two frames in
  // it stands at its full height of 2.
  Tweens::Jump(GetPosition(), SetPosition(), {4, 0, 0}, 2.0f, 2, 0.16f)->SetEase(Ease::Linear);
  StepFrames(2);  // the top of the first hop
  ExpectNear(position_, {1, 2, 0});
  StepFrames(2);  // between the hops
  ExpectNear(position_, {2, 0, 0});
  StepFrames(4);
  EXPECT_EQ(position_, Vector3(4, 0, 0));
}

TEST_F(TweenKindsTest, TypewriterKeepsTagsWhole) {
  struct Case {
    const char* name;
    std::string start;
    std::string end;
    bool richText;
    std::vector<std::string> frames;  // the text after each of four frames
  };
  // With rich text only visible characters count, so four of them appear one per frame and tags
  // come along for free. The plain "<b>" has three characters over four frames: 0.75, 1.5, 2.25
  // and 3 round to 1, 2, 2 and 3. A start text is continued only if the end text begins with it.
  // The accented letters take two bytes each in UTF-8 and must not be split.
  const Case cases[] = {
      {"RichText", "", "<b>ab</b>cd", true, {"<b>a", "<b>ab</b>", "<b>ab</b>c", "<b>ab</b>cd"}},
      {"PlainCountsTags", "", "<b>", false, {"<", "<b", "<b", "<b>"}},
      {"GoesOnFromItsStart", "ab", "abcdef", true, {"abc", "abcd", "abcde", "abcdef"}},
      {"StartsAfreshOtherwise", "xy", "abcd", true, {"a", "ab", "abc", "abcd"}},
      {"CountsCharactersNotBytes", "", "éüöä", true, {"é", "éü", "éüö", "éüöä"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string text = c.start;
    Tweens::Text([&] { return text; }, [&](std::string t) { text = std::move(t); }, c.end, 0.08f,
                 c.richText)
        ->SetEase(Ease::Linear);
    for (const std::string& expected : c.frames) {
      Step();
      EXPECT_EQ(text, expected);
    }
  }
}

}  // namespace
