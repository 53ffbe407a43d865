#include "platform/engine/time/FrameClock.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <vector>

#include "platform/engine/time/ClockSource.h"
#include "platform/engine/time/Time.h"
#include "support/LogCapture.h"

namespace engine {
namespace {

// A frame clock on a manual clock that does not start at 0 (real time is read relative to the
// start, to within rounding); Frame() moves real time, then runs one whole frame the way
// the player does and reports how many fixed steps it ran.
class TimeFrameClock : public testing::Test {
 protected:
  int Frame(double realSeconds = 0.0) {
    source_->AdvanceMonotonic(realSeconds);
    frames_.BeginFrame();
    int steps = 0;
    while (frames_.NextFixedStep()) ++steps;
    frames_.EndFrame();
    return steps;
  }

  std::shared_ptr<ManualClockSource> source_ = std::make_shared<ManualClockSource>(100.0);
  FrameClock frames_{source_};
};

TEST_F(TimeFrameClock, RealDeltasComeFromTheClockAndTheFirstFrameHasNone) {
  Frame(5.0);  // time before the first frame is start-up, not frame time
  EXPECT_EQ(frames_.UnscaledDeltaTime(), 0.0);
  EXPECT_NEAR(frames_.RealtimeSinceStartupAsDouble(), 5.0, 1e-9);

  Frame(0.25);
  EXPECT_DOUBLE_EQ(frames_.UnscaledDeltaTime(), 0.25);
  EXPECT_DOUBLE_EQ(frames_.DeltaTime(), 0.25);
  Frame(0.125);
  EXPECT_DOUBLE_EQ(frames_.UnscaledTimeAsDouble(), 0.375);
  EXPECT_DOUBLE_EQ(frames_.TimeAsDouble(), 0.375);
  EXPECT_NEAR(frames_.RealtimeSinceStartupAsDouble(), 5.375, 1e-9);
  EXPECT_EQ(frames_.FrameCount(), 3);
}

TEST_F(TimeFrameClock, FixedFrameDeltaAdvancesGameTimeWhileRealTimeMovesFreely) {
  frames_.SetFixedFrameDelta(0.5);
  Frame(0.0);
  Frame(3.0);
  Frame(0.001);
  // 0.5 exactly per frame, the first included and above the maximum delta.
  EXPECT_DOUBLE_EQ(frames_.UnscaledDeltaTime(), 0.5);
  EXPECT_DOUBLE_EQ(frames_.TimeAsDouble(), 1.5);
  EXPECT_DOUBLE_EQ(frames_.UnscaledTimeAsDouble(), 1.5);
  EXPECT_NEAR(frames_.RealtimeSinceStartupAsDouble(), 3.001, 1e-9);

  // Real time is read when asked, also in the middle of a frame.
  source_->AdvanceMonotonic(1.0);
  EXPECT_NEAR(frames_.RealtimeSinceStartupAsDouble(), 4.001, 1e-9);

  frames_.SetFixedFrameDelta(0.0);
  Frame(0.2);
  EXPECT_DOUBLE_EQ(frames_.UnscaledDeltaTime(), 1.0 / 3.0);  // 1.2 s since the last frame, capped
}

TEST_F(TimeFrameClock, TimeScaleZeroFreezesOnlyScaledTime) {
  frames_.SetFixedFrameDelta(0.1);
  Frame();
  frames_.SetTimeScale(0.0);
  int steps = 0;
  for (int i = 0; i < 5; ++i) steps += Frame(0.1);
  EXPECT_EQ(steps, 0);
  EXPECT_DOUBLE_EQ(frames_.TimeAsDouble(), 0.1);
  EXPECT_EQ(frames_.DeltaTime(), 0.0);
  EXPECT_DOUBLE_EQ(frames_.UnscaledDeltaTime(), 0.1);
  EXPECT_DOUBLE_EQ(frames_.UnscaledTimeAsDouble(), 0.6);
  EXPECT_NEAR(frames_.RealtimeSinceStartupAsDouble(), 0.5, 1e-9);

  frames_.SetTimeScale(2.0);
  Frame();
  EXPECT_DOUBLE_EQ(frames_.DeltaTime(), 0.2);
  EXPECT_DOUBLE_EQ(frames_.TimeAsDouble(), 0.3);
}

TEST_F(TimeFrameClock, LongAndBackwardFramesAreBounded) {
  Frame();
  Frame(10.0);
  EXPECT_DOUBLE_EQ(frames_.UnscaledDeltaTime(), FrameClock::DefaultMaximumDeltaTime);

  frames_.SetMaximumDeltaTime(0.05);
  frames_.SetTimeScale(3.0);
  Frame(1.0);
  EXPECT_DOUBLE_EQ(frames_.UnscaledDeltaTime(), 0.05);
  EXPECT_DOUBLE_EQ(frames_.DeltaTime(), 0.15);

  source_->SetMonotonic(50.0);  // a clock set back never makes time run backwards
  Frame();
  EXPECT_EQ(frames_.UnscaledDeltaTime(), 0.0);
}

struct FixedStepCase {
  double frameDelta;
  double fixedDelta;
  std::vector<int> stepsPerFrame;
};

// Names the case in test listings instead of a byte dump.
void PrintTo(const FixedStepCase& sample, std::ostream* out) {
  *out << "frame " << sample.frameDelta << " s, fixed step " << sample.fixedDelta << " s";
}

class TimeFixedSteps : public testing::TestWithParam<FixedStepCase> {};

TEST_P(TimeFixedSteps, StepsDuePerFrame) {
  const FixedStepCase& sample = GetParam();
  auto source = std::make_shared<ManualClockSource>();
  FrameClock frames(source);
  frames.SetFixedFrameDelta(sample.frameDelta);
  frames.SetFixedDeltaTime(sample.fixedDelta);
  std::vector<int> steps;
  for (std::size_t i = 0; i < sample.stepsPerFrame.size(); ++i) {
    frames.BeginFrame();
    int count = 0;
    while (frames.NextFixedStep()) ++count;
    frames.EndFrame();
    steps.push_back(count);
  }
  EXPECT_EQ(steps, sample.stepsPerFrame);
}

INSTANTIATE_TEST_SUITE_P(
    Schedules, TimeFixedSteps,
    testing::Values(FixedStepCase{0.05, 0.02, {2, 3, 2, 3, 2, 3}},
                    FixedStepCase{0.02, 0.02, {1, 1, 1, 1}},
                    FixedStepCase{0.01, 0.02, {0, 1, 0, 1}},
                    // six frames of 1/60 end at 0.1 s on paper, which is five whole steps
                    FixedStepCase{1.0 / 60.0, 0.02, {0, 1, 1, 1, 1, 1}},
                    FixedStepCase{0.1, 0.03, {3, 3, 4, 3}},
                    // a one-second frame runs at most ceil((1/3) / 0.02) = 17 steps
                    FixedStepCase{1.0, 0.02, {17, 17, 17}}));

TEST_F(TimeFrameClock, DroppedFixedStepsDoNotPileUp) {
  frames_.SetFixedFrameDelta(1.0);
  EXPECT_EQ(Frame(), 17);
  EXPECT_NEAR(frames_.FixedTimeAsDouble(), 1.0, 1e-9);
  frames_.SetFixedFrameDelta(0.02);
  EXPECT_EQ(Frame(), 1);
  EXPECT_NEAR(frames_.FixedTimeAsDouble(), 1.02, 1e-9);
  EXPECT_EQ(frames_.FixedStepCount(), 18);
}

TEST_F(TimeFrameClock, FixedStepReadsFixedValuesThroughTheFacade) {
  frames_.SetFixedFrameDelta(0.05);
  frames_.BeginFrame();
  std::vector<double> stepTimes;
  while (frames_.NextFixedStep()) {
    EXPECT_TRUE(Time::InFixedTimeStep());
    EXPECT_FLOAT_EQ(Time::DeltaTime(), 0.02f);
    EXPECT_DOUBLE_EQ(Time::TimeAsDouble(), Time::FixedTimeAsDouble());
    stepTimes.push_back(Time::TimeAsDouble());
  }
  ASSERT_EQ(stepTimes.size(), 2u);
  EXPECT_DOUBLE_EQ(stepTimes[0], 0.02);
  EXPECT_DOUBLE_EQ(stepTimes[1], 0.04);
  EXPECT_FALSE(Time::InFixedTimeStep());
  EXPECT_FLOAT_EQ(Time::DeltaTime(), 0.05f);
  EXPECT_FLOAT_EQ(Time::TimeSeconds(), 0.05f);
  frames_.EndFrame();
}

TEST_F(TimeFrameClock, LevelLoadTimeCountsFromTheLastReset) {
  frames_.SetFixedFrameDelta(0.1);
  for (int i = 0; i < 3; ++i) Frame();
  Time::ResetLevelLoadTime();
  EXPECT_EQ(Time::TimeSinceLevelLoad(), 0.0f);
  Frame();
  Frame();
  EXPECT_NEAR(Time::TimeSinceLevelLoad(), 0.2f, 1e-6f);
  EXPECT_NEAR(Time::TimeSeconds(), 0.5f, 1e-6f);
}

TEST_F(TimeFrameClock, BadSettingsAreLoggedAndRefused) {
  testing_support::LogCapture log;
  Time::SetTimeScale(-1.0f);
  EXPECT_EQ(Time::TimeScale(), 0.0f);
  Time::SetFixedDeltaTime(0.0f);
  Time::SetMaximumDeltaTime(-2.0f);
  Time::SetFixedFrameDelta(-0.1f);
  EXPECT_FLOAT_EQ(Time::FixedDeltaTime(), 0.02f);
  EXPECT_FLOAT_EQ(Time::MaximumDeltaTime(), 1.0f / 3.0f);
  EXPECT_EQ(Time::FixedFrameDelta(), 0.0f);
  EXPECT_EQ(log.Count(), 4u);
  for (const auto& line : log.Lines()) EXPECT_EQ(line.type, LogType::Warning) << line.message;
}

TEST_F(TimeFrameClock, FixedFrameRateSetsTheFixedFrameDelta) {
  Time::SetFixedFrameRate(30);
  EXPECT_EQ(Time::FixedFrameRate(), 30);
  EXPECT_DOUBLE_EQ(frames_.FixedFrameDelta(), 1.0 / 30.0);
  for (int i = 0; i < 30; ++i) Frame(5.0);
  EXPECT_NEAR(Time::TimeAsDouble(), 1.0, 1e-9);
  Time::SetFixedFrameRate(0);
  EXPECT_EQ(Time::FixedFrameRate(), 0);
}

TEST(TimeFacade, ReadsTheNewestLiveClockAndZeroWithoutOne) {
  EXPECT_EQ(FrameClock::Current(), nullptr);
  EXPECT_EQ(Time::DeltaTime(), 0.0f);
  EXPECT_EQ(Time::RealtimeSinceStartupAsDouble(), 0.0);
  EXPECT_EQ(Time::FrameCount(), 0);
  EXPECT_EQ(Time::FixedDeltaTime(), 0.0f);
  EXPECT_FALSE(Time::InFixedTimeStep());
  Time::SetTimeScale(2.0f);  // no clock: nothing to change, nothing to break
  Time::ResetLevelLoadTime();

  auto source = std::make_shared<ManualClockSource>();
  auto outer = std::make_unique<FrameClock>(source);
  auto inner = std::make_unique<FrameClock>(source);
  EXPECT_EQ(FrameClock::Current(), inner.get());
  outer.reset();  // out of order: the inner one stays current
  EXPECT_EQ(FrameClock::Current(), inner.get());
  auto third = std::make_unique<FrameClock>(source);
  third.reset();
  EXPECT_EQ(FrameClock::Current(), inner.get());
  inner.reset();
  EXPECT_EQ(FrameClock::Current(), nullptr);
}

}  // namespace
}  // namespace engine
