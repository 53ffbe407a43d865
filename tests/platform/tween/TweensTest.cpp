/*
 * Runs float tweens inside a test player, one 0.02 s frame at a time, and checks when they end,
 * what value they leave and how often they report completion. Tests build a tween through Value or
 * Named, advance it with Step or StepFrames, then read the animated float, the tween's own state
 * and the list that Tweens keeps. That list is static, so it is also where lookups and kills by
 * id, and the change from one player to the next, are checked.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/engine/time/Time.h"
#include "platform/tween/Tweens.h"
#include "support/PlayerFixture.h"

namespace {

using engine::tween::Tween;
using engine::tween::Tweens;

// A float the tests animate, with a count of completions.
struct Value {
  float current = 0.0f;
  int completions = 0;

  // The lambdas capture this, so a Value must stay at the same address while its tween can still
  // step. Linear easing lets tests work out values midway by plain proportion.
  std::shared_ptr<Tween> To(float end, float duration) {
    auto tween =
        Tweens::To([this] { return current; }, [this](float v) { current = v; }, end, duration);
    tween->SetEase(engine::tween::Ease::Linear);
    tween->OnComplete([this] { ++completions; });
    return tween;
  }
};

class TweensTest : public testing_support::PlayerFixture {
 protected:
  // Steps until the value's tween completes; the number of frames it took, or -1 when it was
  // still running after `limit` frames.
  int FramesUntilComplete(const Value& value, int limit) {
    // Counting starts at 1, so a tween that ends in the first Step gives 1. The completion count
    // is not cleared here, so pass a Value that has not completed yet.
    for (int frame = 1; frame <= limit; ++frame) {
      Step();
      if (value.completions > 0) return frame;
    }
    return -1;
  }
};

struct TimingCase {
  const char* name;
  bool ignoreTimeScale;
  float timeScale;
  int expectedFrames;  // -1: never within the limit
};

class TweenTimingTest : public TweensTest, public ::testing::WithParamInterface<TimingCase> {};

// Frames are 0.02 s; the tween lasts 0.2 s.
TEST_P(TweenTimingTest, CompletesInTheFrameItsTimeRunsOut) {
  const TimingCase& c = GetParam();
  engine::Time::SetTimeScale(c.timeScale);
  Value value;
  // At half speed a scaled tween gains 0.01 s a frame and needs 20 frames for 0.2 s; one that
  // ignores the time scale still gains 0.02 s and needs 10.
  value.To(1.0f, 0.2f)->SetUpdate(c.ignoreTimeScale);

  // The limit of 40 is twice the longest finite case, so -1 means the tween is standing still and
  // not merely slow.
  EXPECT_EQ(FramesUntilComplete(value, 40), c.expectedFrames);
  if (c.expectedFrames > 0) {
    EXPECT_FLOAT_EQ(value.current, 1.0f);
    // Extra frames after the end would reveal a second completion.
    StepFrames(3);
    EXPECT_EQ(value.completions, 1);
  }
}

// The last argument turns each case's name into part of the test name, so names must be unique and
// hold only letters and digits.
INSTANTIATE_TEST_SUITE_P(Tweens, TweenTimingTest,
                         ::testing::Values(TimingCase{"ScaledAtNormalSpeed", false, 1.0f, 10},
                                           TimingCase{"ScaledAtHalfSpeed", false, 0.5f, 20},
                                           TimingCase{"ScaledWhileTimeStands", false, 0.0f, -1},
                                           TimingCase{"UnscaledAtHalfSpeed", true, 0.5f, 10},
                                           TimingCase{"UnscaledWhileTimeStands", true, 0.0f, 10}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(TweensTest, MovesLinearlyFromTheStartValue) {
  Value value;
  value.current = 0.2f;
  value.To(1.0f, 0.2f);
  StepFrames(5);
  // Five frames are 0.1 s, half the duration: 0.2 + 0.5 * (1.0 - 0.2) = 0.6.
  EXPECT_NEAR(value.current, 0.6f, 1e-5f);
  EXPECT_EQ(value.completions, 0);
}

TEST_F(TweensTest, KillStopsWhereItIsWithoutCompletion) {
  Value value;
  auto tween = value.To(1.0f, 0.2f);
  StepFrames(5);
  tween->Kill();
  const float at = value.current;
  // Twenty more frames would have carried a live tween past its end.
  StepFrames(20);
  EXPECT_FLOAT_EQ(value.current, at);
  EXPECT_EQ(value.completions, 0);
  EXPECT_FALSE(tween->IsActive());
  EXPECT_EQ(Tweens::ActiveCount(), 0u);
}

TEST_F(TweensTest, KillWithCompleteJumpsToTheEndAndCompletesOnce) {
  Value value;
  auto tween = value.To(1.0f, 0.2f);
  Step();
  tween->Kill(true);
  EXPECT_FLOAT_EQ(value.current, 1.0f);
  EXPECT_EQ(value.completions, 1);
  tween->Kill(true);
  StepFrames(20);
  EXPECT_EQ(value.completions, 1);
}

TEST_F(TweensTest, TweenMadeInACompletionStepsFromTheNextFrame) {
  Value first;
  Value second;
  std::shared_ptr<Tween> chained;
  // With no duration, this tween completes in the first Step, so the second one is created while
  // the tweens are being stepped.
  first.To(1.0f, 0.0f)->OnComplete([&] { chained = second.To(1.0f, 0.04f); });
  Step();
  ASSERT_TRUE(chained);
  EXPECT_DOUBLE_EQ(chained->Elapsed(), 0.0);
  // 0.04 s is two whole frames, counted from the frame after the one that created the tween.
  EXPECT_EQ(FramesUntilComplete(second, 5), 2);
}

TEST_F(TweensTest, SafeModeKillsOnlyTheTweenThatThrows) {
  Tweens::Init(true, true, engine::tween::LogBehaviour::Default, 500, 200);
  Value healthy;
  auto broken = Tweens::To([] { return 0.0f; },
                           [](float) { throw std::runtime_error("target gone"); }, 1.0f, 0.2f);
  // Created after the broken tween, so it also shows that stepping goes on past the one that
  // throws.
  healthy.To(1.0f, 0.2f);
  Step();
  EXPECT_FALSE(broken->IsActive());
  EXPECT_FALSE(broken->IsComplete());
  EXPECT_EQ(log_.CountContaining("target gone"), 1);
  // One of the ten frames was already used by the Step above, which leaves nine.
  EXPECT_EQ(FramesUntilComplete(healthy, 20), 9);
}

TEST_F(TweensTest, WithoutSafeModeTheErrorLeavesTheTweenPhase) {
  Tweens::Init(true, false, engine::tween::LogBehaviour::Default, 500, 200);
  Tweens::To([] { return 0.0f; }, [](float) { throw std::runtime_error("target gone"); }, 1.0f,
             0.2f);
  Step();  // the phase hook's exception is logged by the engine; the frame goes on
  EXPECT_EQ(log_.CountContaining("target gone"), 1);
  Tweens::Init(true, true, engine::tween::LogBehaviour::Default, 500, 200);
}

// Uses no fixture because it needs two players one after the other; the inner block destroys the
// first before the second is built.
TEST(TweensPlayerTest, ANewPlayerStartsWithoutTheTweensOfTheLastOne) {
  int steps = 0;
  {
    engine::Player first;
    Tweens::To([] { return 0.0f; }, [&](float) { ++steps; }, 1.0f, 10.0f);
    EXPECT_EQ(Tweens::ActiveCount(), 1u);
  }
  engine::Player second;
  EXPECT_EQ(Tweens::ActiveCount(), 0u);
  // This setter does not touch steps, so a count above zero could only come from the first
  // player's tween.
  Tweens::To([] { return 0.0f; }, [](float) {}, 1.0f, 10.0f);
  second.StepFrames(3);
  EXPECT_EQ(steps, 0);
  EXPECT_EQ(Tweens::ActiveCount(), 1u);
}

}  // namespace

namespace {

using engine::tween::Tween;
using engine::tween::Tweens;

class TweenIdTest : public testing_support::PlayerFixture {
 protected:
  // All tweens made here write the same value_, so tests look at their identity and state, not at
  // the number. The default of 1 s is 50 frames, longer than any test here steps.
  std::shared_ptr<Tween> Named(const std::string& id, float duration = 1.0f) {
    auto tween =
        Tweens::To([this] { return value_; }, [this](float v) { value_ = v; }, 1.0f, duration);
    tween->SetId(id);
    return tween;
  }

  float value_ = 0.0f;
};

TEST_F(TweenIdTest, FindsOnlyRunningTopLevelTweensOfTheId) {
  auto a = Named("a");
  auto other = Named("b");
  auto done = Named("a", 0.0f);
  auto nested = Named("a");
  auto sequence = Tweens::Sequence();
  sequence->SetId("a");
  sequence->Append(nested);
  Named("");
  Step();  // completes `done`

  // `done` has completed and `nested` now belongs to the sequence, so neither is listed. The
  // comparison also fixes the order: `a` was made before the sequence.
  EXPECT_EQ(Tweens::TweensById("a"), (std::vector<std::shared_ptr<Tween>>{a, sequence}));
  EXPECT_EQ(Tweens::TweensById("b"), (std::vector<std::shared_ptr<Tween>>{other}));
  EXPECT_TRUE(Tweens::TweensById("").empty()) << "tweens without an id have none";
  EXPECT_TRUE(Tweens::TweensById("c").empty());
}

TEST_F(TweenIdTest, KillByIdStopsOnlyThatIdWithOrWithoutCompleting) {
  for (const bool complete : {false, true}) {
    SCOPED_TRACE(complete);
    value_ = 0.0f;
    auto a1 = Named("a");
    auto a2 = Named("a");
    auto b = Named("b");
    StepFrames(5);
    EXPECT_EQ(Tweens::Kill("a", complete), 2);
    EXPECT_FALSE(a1->IsActive());
    EXPECT_FALSE(a2->IsActive());
    EXPECT_EQ(a1->IsComplete(), complete);
    EXPECT_TRUE(b->IsActive());
    // The first call left no running tween with this id, so there is nothing to count.
    EXPECT_EQ(Tweens::Kill("a", complete), 0);
    // Otherwise this pass's tween would keep writing value_ during the next pass.
    b->Kill();
  }
}

TEST_F(TweenIdTest, KillByIdLeavesTweensItsCompletionsStart) {
  std::shared_ptr<Tween> restarted;
  Named("a")->OnComplete([&] { restarted = Named("a"); });
  // The completion starts a new "a" while Kill is still working. A result of 1 and a live
  // `restarted` show that the newcomer is not swept up.
  EXPECT_EQ(Tweens::Kill("a", true), 1);
  ASSERT_TRUE(restarted);
  EXPECT_TRUE(restarted->IsActive());
  EXPECT_EQ(Tweens::TweensById("a"), (std::vector<std::shared_ptr<Tween>>{restarted}));
}

}  // namespace
