/*
 * Steps routines by hand, without a scheduler, and checks what a step hands back and when the body
 * is destroyed. The bodies count their progress in variables of the test, which shows how far a
 * step ran. A step gives either a yielded wait, which is looked at but not waited for, or the mark
 * that the routine has ended. Once ended, failed or moved from, a routine reads as done.
 */
#include "platform/engine/routine/Routine.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

namespace engine {
namespace {

// Sets a flag when the routine body's locals are destroyed.
struct DestroyFlag {
  bool& destroyed;
  ~DestroyFlag() { destroyed = true; }
};

Routine MixedWaits(int& progress) {
  ++progress;
  co_yield Yield::NextFrame();
  ++progress;
  co_yield Yield::Seconds(100.0f);
  ++progress;
  co_yield nullptr;
  ++progress;
  // A named wait, then moved: GCC 12 destroys the temporaries of a co_yield operand twice.
  Yield never = Yield::Until([] { return false; });
  co_yield std::move(never);
  ++progress;
}

// Takes yields + 1 steps to end, since the last step runs from the final yield to the end of the
// body; progress then also reads yields + 1.
Routine Counting(int yields, int& progress) {
  for (int i = 0; i < yields; ++i) {
    ++progress;
    co_yield nullptr;
  }
  ++progress;
}

Routine Endless(int& progress) {
  for (;;) {
    ++progress;
    co_yield nullptr;
  }
}

Routine ThrowsOnSecondStep(bool& destroyed) {
  DestroyFlag flag{destroyed};
  co_yield nullptr;
  throw std::runtime_error("broken step");
}

Routine Guarded(bool& destroyed, int& progress) {
  DestroyFlag flag{destroyed};
  for (;;) {
    ++progress;
    co_yield nullptr;
  }
}

Routine Outer(int& innerProgress) {
  co_yield Yield::Routine(Counting(2, innerProgress));
}

TEST(RoutineStep, RunsToEachYieldIgnoringWhatItWaitsFor) {
  int progress = 0;
  Routine routine = MixedWaits(progress);
  EXPECT_EQ(progress, 0) << "the body starts on the first step";

  const std::vector<YieldKind> expected = {YieldKind::NextFrame, YieldKind::Seconds,
                                           YieldKind::NextFrame, YieldKind::Until};
  for (size_t i = 0; i < expected.size(); ++i) {
    StepResult result = routine.Step();
    ASSERT_FALSE(result.ended) << "step " << i;
    EXPECT_EQ(result.yielded.Kind(), expected[i]) << "step " << i;
    EXPECT_EQ(progress, static_cast<int>(i) + 1);
    if (expected[i] == YieldKind::Seconds) {
      EXPECT_FLOAT_EQ(result.yielded.Duration(), 100.0f);
    }
  }
  EXPECT_TRUE(routine.Step().ended);
  EXPECT_EQ(progress, 5);
  EXPECT_TRUE(routine.Done());
  EXPECT_TRUE(routine.Step().ended) << "stepping an ended routine does nothing";
  EXPECT_EQ(progress, 5);
}

TEST(RoutineStep, EmptyRoutinesAreDone) {
  Routine empty;
  EXPECT_TRUE(empty.Done());
  EXPECT_TRUE(empty.Step().ended);
  EXPECT_TRUE(Routine::FromStepper(nullptr).Done());
}

TEST(RoutineStep, ExceptionInBodyEndsRoutineAndStepRethrows) {
  bool destroyed = false;
  Routine routine = ThrowsOnSecondStep(destroyed);
  EXPECT_FALSE(routine.Step().ended);
  EXPECT_THROW(
      {
        try {
          routine.Step();
        } catch (const std::runtime_error& error) {
          EXPECT_STREQ(error.what(), "broken step");
          // Thrown again after the message is checked, so that EXPECT_THROW sees the exception
          // too.
          throw;
        }
      },
      std::runtime_error);
  EXPECT_TRUE(routine.Done());
  EXPECT_TRUE(destroyed) << "the body's frame is gone once the error is out";
  EXPECT_TRUE(routine.Step().ended);
}

TEST(RoutineStep, MovingAndDestroyingKeepOneOwnerOfTheBody) {
  bool destroyed = false;
  int progress = 0;
  Routine first = Guarded(destroyed, progress);
  // The flag's owner is a local of the body and exists only once the body has started, so without
  // this step the destruction checked below would go unseen.
  first.Step();
  Routine second = std::move(first);
  EXPECT_TRUE(first.Done());  // NOLINT(bugprone-use-after-move): moved-from reads as empty
  EXPECT_FALSE(second.Done());
  second.Step();
  EXPECT_EQ(progress, 2) << "the moved-to routine continues where the body stopped";

  second = Routine();
  EXPECT_TRUE(destroyed) << "replacing a suspended routine destroys its body";
  EXPECT_EQ(progress, 2);
}

TEST(RoutineStep, NestedRoutineTravelsUnrunInTheYield) {
  int innerProgress = 0;
  Routine outer = Outer(innerProgress);
  StepResult result = outer.Step();
  ASSERT_EQ(result.yielded.Kind(), YieldKind::Routine);
  EXPECT_EQ(innerProgress, 0) << "stepping by hand does not run what was yielded";

  // A caller that forwards inner routines takes it out and runs it itself.
  Routine inner = result.yielded.TakeRoutine();
  EXPECT_TRUE(inner.RunToEnd(10));
  EXPECT_EQ(innerProgress, 3);
  // The outer routine goes on at the next step whatever became of the inner one; running it first
  // is up to the caller.
  EXPECT_TRUE(outer.Step().ended);
}

TEST(RoutineStep, RunToEndStopsAfterMaxSteps) {
  struct Case {
    int yields;
    int maxSteps;
    bool ended;
    int progress;
  };
  // The end takes a step of its own: with 3 yields, 3 steps stop at the last yield with progress
  // 3, and the fourth finds the end.
  const Case cases[] = {
      {0, 1, true, 1}, {3, 4, true, 4}, {3, 10, true, 4}, {3, 3, false, 3}, {3, 0, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.yields << " yields, " << c.maxSteps << " steps");
    int progress = 0;
    Routine routine = Counting(c.yields, progress);
    EXPECT_EQ(routine.RunToEnd(c.maxSteps), c.ended);
    EXPECT_EQ(progress, c.progress);
    EXPECT_EQ(routine.Done(), c.ended);
    // Gives just the steps that are left: 1 for {3, 3}, 4 for {3, 0}. For the cases that have
    // ended it is 0, and a finished routine must report its end without a step.
    EXPECT_TRUE(routine.RunToEnd(c.yields + 1 - c.progress)) << "the rest still runs";
  }

  int progress = 0;
  Routine endless = Endless(progress);
  EXPECT_FALSE(endless.RunToEnd(1000));
  EXPECT_EQ(progress, 1000);
}

// Yields the given number of real-time waits, then ends; tells when it is destroyed.
class CountdownStepper : public RoutineStepper {
 public:
  CountdownStepper(int yields, bool& destroyed) : left_(yields), destroyed_(destroyed) {}
  ~CountdownStepper() override { destroyed_ = true; }
  std::optional<Yield> Step() override {
    // Zero is caught before the countdown could pass it, so a negative count can only come from
    // the constructor; it makes the first step fail.
    if (left_ == 0) return std::nullopt;
    if (left_ < 0) throw std::logic_error("stepper failed");
    --left_;
    return Yield::RealSeconds(0.5f);
  }

 private:
  int left_;
  bool& destroyed_;
};

TEST(RoutineStep, CustomStepperServesAsRoutine) {
  bool destroyed = false;
  Routine routine = Routine::FromStepper(std::make_unique<CountdownStepper>(2, destroyed));
  for (int i = 0; i < 2; ++i) {
    StepResult result = routine.Step();
    ASSERT_FALSE(result.ended);
    EXPECT_EQ(result.yielded.Kind(), YieldKind::RealSeconds);
  }
  // Both waits are used up by now, but the stepper learns of its end, and is let go, only in the
  // next step.
  EXPECT_FALSE(destroyed);
  EXPECT_TRUE(routine.Step().ended);
  EXPECT_TRUE(destroyed) << "the stepper is released as soon as it ends";

  bool failedDestroyed = false;
  Routine failing = Routine::FromStepper(std::make_unique<CountdownStepper>(-1, failedDestroyed));
  // A stepper that throws must be released like one that ends.
  EXPECT_THROW(failing.Step(), std::logic_error);
  EXPECT_TRUE(failing.Done());
  EXPECT_TRUE(failedDestroyed);
}

}  // namespace
}  // namespace engine
