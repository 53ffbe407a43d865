/*
 * Checks when the next frame may start, first as pure arithmetic and then as a running loop. The
 * loop runs on a manual clock that moves only when a test or the sleeper moves it, so the waits
 * are exact and no real time passes. The target rate is application-wide state, which the loop's
 * destructor resets for later tests.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/engine/app/Application.h"
#include "platform/engine/time/ClockSource.h"
#include "platform/engine/time/FramePacer.h"

namespace {

using engine::FramePacer;

struct PacingCase {
  const char* what;
  // When the previous frame was due, not when it ran; the period is added to this, so small delays
  // do not accumulate.
  double due;
  double now;
  // In frames per second; the cases with 0 and -1 both fall back to the default rate.
  int targetFrameRate;
  double expectedNextDue;
};

TEST(FramePacer, NextFrameIsOnePeriodAfterTheLastUnlessFarBehind) {
  const PacingCase cases[] = {
      {"on time at 50 fps", 1.0, 1.005, 50, 1.02},
      {"early: still one period after the last", 1.0, 1.0, 50, 1.02},
      {"late by less than a period: no frame is skipped", 1.0, 1.03, 50, 1.02},
      {"late by more than a period: start at once", 1.0, 1.5, 50, 1.5},
      {"no target: the default rate", 2.0, 2.0, -1, 2.0 + 1.0 / FramePacer::DefaultFramesPerSecond},
      {"a zero target is no target", 2.0, 2.0, 0, 2.0 + 1.0 / FramePacer::DefaultFramesPerSecond},
  };
  for (const PacingCase& c : cases) {
    // At 50 fps the period is 0.02 s. With now at 1.03 the next due time stays 1.02, only 0.01 s
    // past, but at 1.5 it lies 0.48 s back, so counting restarts from now.
    EXPECT_NEAR(FramePacer::NextFrameDue(c.due, c.now, c.targetFrameRate), c.expectedNextDue, 1e-9)
        << c.what;
  }
}

}  // namespace

namespace {

// A pacer on a manual clock whose sleeper records each due time and moves the clock there.
struct PacedLoop {
  PacedLoop()
      : clock(std::make_shared<engine::ManualClockSource>()), pacer(clock, [this](double due) {
          // The wait must be computed before the clock jumps to the due time, or it would be
          // recorded as zero.
          sleeps.push_back(due - clock->MonotonicSeconds());
          clock->SetMonotonic(due);
        }) {}
  ~PacedLoop() { engine::Application::SetTargetFrameRate(-1); }

  // Declared before the pacer because members are initialised in this order and the pacer is built
  // from the clock.
  std::shared_ptr<engine::ManualClockSource> clock;
  std::vector<double> sleeps;
  FramePacer pacer;
};

TEST(FramePacer, SleepsOnePeriodOfTheTargetRateBetweenFramesAndNeverBursts) {
  engine::Application::SetTargetFrameRate(25);
  PacedLoop loop;
  loop.pacer.WaitForNextFrame();
  EXPECT_TRUE(loop.sleeps.empty()) << "the first frame only starts counting";
  loop.pacer.WaitForNextFrame();
  loop.clock->AdvanceMonotonic(0.01);  // a frame that took 10 ms of its 40
  loop.pacer.WaitForNextFrame();
  ASSERT_EQ(loop.sleeps.size(), 2u);
  EXPECT_NEAR(loop.sleeps[0], 0.04, 1e-9);
  EXPECT_NEAR(loop.sleeps[1], 0.03, 1e-9);

  // A 500 ms frame: the next one starts at once, then the period counts from there.
  loop.clock->AdvanceMonotonic(0.5);
  // Taken before the waits, so the final check can show that only two 0.04 s periods followed the
  // stall.
  const double afterStall = loop.clock->MonotonicSeconds();
  loop.pacer.WaitForNextFrame();
  EXPECT_EQ(loop.sleeps.size(), 2u) << "no sleep right after the slow frame";
  loop.pacer.WaitForNextFrame();
  loop.pacer.WaitForNextFrame();
  ASSERT_EQ(loop.sleeps.size(), 4u) << "every later frame sleeps again: no catch-up burst";
  EXPECT_NEAR(loop.sleeps[2], 0.04, 1e-9);
  EXPECT_NEAR(loop.sleeps[3], 0.04, 1e-9);
  EXPECT_NEAR(loop.clock->MonotonicSeconds(), afterStall + 0.08, 1e-9);

  // A new target rate applies from the next frame.
  engine::Application::SetTargetFrameRate(10);
  loop.pacer.WaitForNextFrame();
  EXPECT_NEAR(loop.sleeps.back(), 0.1, 1e-9);
}

}  // namespace
