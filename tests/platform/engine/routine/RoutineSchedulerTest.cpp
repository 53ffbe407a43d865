/*
 * Runs a RoutineScheduler through hand-made frames and checks in which pass a routine's steps run
 * and what becomes of routines that end, stop, nest, throw or start others. RunFrame writes the
 * current moment into `where` before it calls the fixed, frame and end-of-frame passes in that
 * order. The test routines hold a reference to `where` and copy its text into a Probe or a log as
 * they run, so "2:frame" in an expectation names both the frame and the pass. The fixture's clocks
 * stand still unless a test changes `scaled` or `real` before a frame.
 */
#include "platform/engine/routine/RoutineScheduler.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/engine/core/AsyncOperation.h"
#include "support/LogCapture.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// What a test routine did: steps run, where each one ran, whether its locals are gone.
struct Probe {
  int steps = 0;
  std::vector<std::string> ranAt;
  bool destroyed = false;
};

// Meant as a local of a routine's body: the destructor runs when the body ends, throws or is
// destroyed while suspended. A body that has not had its first step has no such local yet and sets
// nothing.
struct DestroyFlag {
  Probe& probe;
  ~DestroyFlag() { probe.destroyed = true; }
};

// Drives the scheduler like the frame loop does, naming the moment of each step
// ("<frame>:fixed", "<frame>:frame", "<frame>:end", "<frame>:tick" between passes).
struct RoutineSchedulerTest : ::testing::Test {
  RoutineSchedulerTest() {
    // Collects the error texts for comparison. The vector holds strings, so the text stays after
    // the exception object is gone.
    scheduler.SetErrorHook([this](const std::exception& error) { errors.push_back(error.what()); });
  }

  // A deque leaves its elements in place when it grows at the end, so references held by routines
  // stay valid while a test asks for more probes.
  Probe& NewProbe() { return probes.emplace_back(); }

  void RunFrame() {
    // Counted up first, so that frame 0 means before any frame and the first call runs frame 1.
    ++frame;
    At("fixed");
    scheduler.ResumeFixedStep();
    At("frame");
    scheduler.ResumeFrame(scaled, real);
    At("end");
    scheduler.ResumeEndOfFrame();
    At("tick");
  }
  void RunFrames(int count) {
    for (int i = 0; i < count; ++i) RunFrame();
  }
  void At(const char* phase) { where = std::to_string(frame) + ":" + phase; }

  // State the routines use lives here, declared before the scheduler so that routines still
  // queued at the end of a test are destroyed while it is alive.
  std::deque<Probe> probes;
  std::string where = "0:tick";
  std::vector<std::string> errors;
  int frame = 0;
  double scaled = 0.0;
  double real = 0.0;
  bool flag = false;
  std::shared_ptr<AsyncOperation> operation = std::make_shared<AsyncOperation>();
  RoutineScheduler scheduler;
};

// Has no end of its own. The first step runs inside Start, so a routine started between frames has
// n + 1 steps after n frame passes. It keeps references to its arguments, which must outlive it.
Routine EveryFrame(Probe& probe, const std::string& where) {
  DestroyFlag destroyFlag{probe};
  for (;;) {
    ++probe.steps;
    probe.ranAt.push_back(where);
    co_yield nullptr;
  }
}

// Waits once for what `wait` makes (made inside the first step), then ends.
Routine WaitOnce(Probe& probe, const std::string& where, std::function<Yield()> wait) {
  DestroyFlag destroyFlag{probe};
  // The step count tells the state: 1 while the wait lasts, 2 once it is over.
  ++probe.steps;
  probe.ranAt.push_back(where);
  co_yield wait();
  ++probe.steps;
  probe.ranAt.push_back(where);
}

// Reads the flag anew at each step, so it ends in its first step if the flag is already set, else
// in the first frame pass after that.
Routine UntilFlag(const bool& flag) {
  while (!flag) co_yield nullptr;
}

Routine EndsAtOnce(Probe& probe) {
  ++probe.steps;
  // Makes this function a coroutine, as it has no co_yield to do so.
  co_return;
}

// With 0 steps before the throw, the exception comes out of the first step, inside Start; with 1
// it comes in the first frame pass.
Routine Throwing(Probe& probe, int stepsBeforeThrow, const char* message) {
  for (int i = 0; i < stepsBeforeThrow; ++i) {
    ++probe.steps;
    co_yield nullptr;
  }
  throw std::runtime_error(message);
}

// ---- the wait kinds -------------------------------------------------------------------

struct WaitCase {
  const char* name;
  std::function<Yield(RoutineSchedulerTest&)> wait;
  // Null for the kinds that need nothing but their pass to come round.
  std::function<void(RoutineSchedulerTest&)> satisfy;  // applied between frames 1 and 2
  const char* resumedAt;
};

void SetFlag(RoutineSchedulerTest& test) {
  test.flag = true;
}

// The first three kinds wait for a pass, and frame 1 already runs it. The others wait for
// something that becomes true after frame 1, so the frame pass of frame 2 is the first that can
// resume them.
const WaitCase kWaitCases[] = {
    {"NextFrame", [](auto&) { return Yield::NextFrame(); }, nullptr, "1:frame"},
    {"EndOfFrame", [](auto&) { return Yield::EndOfFrame(); }, nullptr, "1:end"},
    {"FixedStep", [](auto&) { return Yield::FixedStep(); }, nullptr, "1:fixed"},
    {"ScaledSeconds", [](auto&) { return Yield::Seconds(1.0f); },
     [](RoutineSchedulerTest& t) { t.scaled = 1.0; }, "2:frame"},
    {"RealSeconds", [](auto&) { return Yield::RealSeconds(1.0f); },
     [](RoutineSchedulerTest& t) { t.real = 1.0; }, "2:frame"},
    {"AsyncOperation", [](RoutineSchedulerTest& t) { return Yield::Until(t.operation); },
     [](RoutineSchedulerTest& t) { t.operation->Finish(); }, "2:frame"},
    {"Until", [](RoutineSchedulerTest& t) { return Yield::Until([&t] { return t.flag; }); },
     SetFlag, "2:frame"},
    {"While", [](RoutineSchedulerTest& t) { return Yield::While([&t] { return !t.flag; }); },
     SetFlag, "2:frame"},
    // The routines waited on are started inside the waiter's step, so they come after it
    // in the pass: the waiter must be resumed by their end, not by its own turn.
    {"NestedRoutine", [](RoutineSchedulerTest& t) { return Yield::Routine(UntilFlag(t.flag)); },
     SetFlag, "2:frame"},
    {"WaitForRoutine",
     [](RoutineSchedulerTest& t) { return Yield::Wait(t.scheduler.Start(UntilFlag(t.flag), 2)); },
     SetFlag, "2:frame"},
};

// The fixture already derives from Test, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
struct RoutineSchedulerWait : RoutineSchedulerTest, ::testing::WithParamInterface<WaitCase> {};

TEST_P(RoutineSchedulerWait, ResumesOnceInItsPassWhenDue) {
  const WaitCase& c = GetParam();
  Probe& probe = NewProbe();
  // The number after the routine is its owner, the key that StopAll and RunningCount go by.
  RoutineHandle handle = scheduler.Start(WaitOnce(probe, where, [&] { return c.wait(*this); }), 1);
  EXPECT_THAT(probe.ranAt, ElementsAre("0:tick"));
  EXPECT_TRUE(scheduler.IsRunning(handle));

  RunFrame();
  if (c.satisfy) c.satisfy(*this);
  // Frame 2 resumes what is still waiting; frame 3 follows to show that nothing is resumed a
  // second time.
  RunFrames(2);

  EXPECT_THAT(probe.ranAt, ElementsAre("0:tick", c.resumedAt));
  EXPECT_FALSE(scheduler.IsRunning(handle));
  // In the WaitForRoutine case this covers the awaited routine as well, which was started on its
  // own under owner 2.
  EXPECT_EQ(scheduler.Count(), 0u);
  EXPECT_THAT(errors, IsEmpty());
}

// The case names become part of the test names, so they must be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(RoutineWaitKinds, RoutineSchedulerWait, ::testing::ValuesIn(kWaitCases),
                         [](const auto& test) { return std::string(test.param.name); });

// ---- first step, frames and time ------------------------------------------------------

TEST_F(RoutineSchedulerTest, FirstStepRunsInsideStartThenOncePerFramePass) {
  Probe& probe = NewProbe();
  scheduler.Start(EveryFrame(probe, where), 1);
  EXPECT_EQ(probe.steps, 1) << "the first step's side effect is visible right after Start";

  scheduler.ResumeFixedStep();
  scheduler.ResumeEndOfFrame();
  EXPECT_EQ(probe.steps, 1) << "only frame passes resume next-frame waits";

  RunFrames(3);
  EXPECT_THAT(probe.ranAt, ElementsAre("0:tick", "1:frame", "2:frame", "3:frame"));
}

TEST_F(RoutineSchedulerTest, RoutineEndingInFirstStepIsNeverQueued) {
  Probe& probe = NewProbe();
  RoutineHandle ended = scheduler.Start(EndsAtOnce(probe), 1);
  RoutineHandle empty = scheduler.Start(Routine(), 1);
  EXPECT_EQ(probe.steps, 1);
  // A routine that ended inside Start, even one with no body, still gets a handle of its own; the
  // handle just does not count as running.
  EXPECT_FALSE(ended.IsNone());
  EXPECT_FALSE(empty.IsNone());
  EXPECT_NE(ended, empty);
  EXPECT_FALSE(scheduler.IsRunning(ended));
  EXPECT_FALSE(scheduler.IsRunning(empty));
  EXPECT_EQ(scheduler.Count(), 0u);
  RunFrame();
  EXPECT_EQ(probe.steps, 1);
}

TEST_F(RoutineSchedulerTest, ScaledSecondsFreezeAtTimeScaleZeroRealSecondsDoNot) {
  Probe& scaledWait = NewProbe();
  Probe& realWait = NewProbe();
  scheduler.Start(WaitOnce(scaledWait, where, [] { return Yield::Seconds(1.0f); }), 1);
  scheduler.Start(WaitOnce(realWait, where, [] { return Yield::RealSeconds(1.0f); }), 1);
  for (int i = 0; i < 8; ++i) {
    // Quarters add up exactly in binary, so the clock reads exactly 1.0 in frame 4, where the real
    // wait must end. Four more frames then show that the scaled one stays put.
    real += 0.25;  // time scale 0: real time moves, scaled time stands still
    RunFrame();
  }
  EXPECT_THAT(realWait.ranAt, ElementsAre("0:tick", "4:frame"));
  EXPECT_THAT(scaledWait.ranAt, ElementsAre("0:tick"));
  EXPECT_EQ(scheduler.Count(), 1u);
}

TEST_F(RoutineSchedulerTest, SecondsEndOnTheFrameWhoseClockReachesThem) {
  struct Case {
    float seconds;
    double delta;
    int frame;
  };
  // Deltas are summed as a frame clock does; 8 x 0.1 lands just below 0.8.
  const Case cases[] = {{0.3f, 0.1, 3}, {0.8f, 0.1, 8},  {1.0f, 0.25, 4},
                        {0.0f, 0.1, 1}, {-2.0f, 0.1, 1}, {0.02f, 0.02, 1}};
  // The ends are not compared to the last digit: 0.3f widened to double is about 0.300000012, a
  // little more than three summed deltas of 0.1, yet the wait must end in frame 3 and not 4.
  // Durations of 0 and -2 still wait for the first frame pass.
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.seconds << " s at " << c.delta << " s per frame");
    RoutineScheduler local;
    Probe probe;
    double time = 0.0;
    local.SetCurrentTimes(time, time);
    local.Start(WaitOnce(probe, where, [&] { return Yield::Seconds(c.seconds); }), 1);
    EXPECT_EQ(probe.steps, 1) << "never resumed before Start returns";
    int resumedFrame = 0;
    // The limit of 20 frames turns a wait that does not end into a failed comparison with 0
    // instead of an endless loop.
    for (int f = 1; f <= 20 && resumedFrame == 0; ++f) {
      time += c.delta;
      local.ResumeFrame(time, time);
      if (probe.steps == 2) resumedFrame = f;
    }
    EXPECT_EQ(resumedFrame, c.frame);
  }
}

Routine SecondsAfterAFrame(Probe& probe, const std::string& where) {
  co_yield Yield::Seconds(1.0f);
  probe.ranAt.push_back(where);
  co_yield Yield::Seconds(1.0f);
  probe.ranAt.push_back(where);
}

TEST_F(RoutineSchedulerTest, SecondsMeasureFromTheTimeOfThePassThatQueuedThem) {
  Probe& probe = NewProbe();
  // Must come before Start, since the first wait is measured from the time the scheduler knows at
  // that moment and no pass has given it one yet.
  scheduler.SetCurrentTimes(10.0, 0.0);  // the frame loop sets times before ticks
  scheduler.Start(SecondsAfterAFrame(probe, where), 1);

  // Tells two ways of counting apart. Measured from its due time 11, the second wait would be due
  // at 12 and end at 12.1 in frame 3; measured from the pass at 11.2 it ends at 12.2 in frame 4.
  const double times[] = {10.5, 11.2, 12.1, 12.2};
  for (double time : times) {
    scaled = time;
    RunFrame();
  }
  // Queued in Start at 10 -> due at 11, seen at 11.2; queued again at 11.2 -> due at 12.2.
  EXPECT_THAT(probe.ranAt, ElementsAre("2:frame", "4:frame"));
}

// ---- starting and stopping ------------------------------------------------------------

Routine StartsAnotherEachFrame(RoutineScheduler& scheduler, std::deque<Probe>& children,
                               const std::string& where) {
  for (;;) {
    // Yields before the first start, so the first child is born inside the pass of frame 1 and not
    // inside Start.
    co_yield nullptr;
    scheduler.Start(EveryFrame(children.emplace_back(), where), 1);
  }
}

TEST_F(RoutineSchedulerTest, RoutineStartedDuringPassIsNotResumedInThatPass) {
  std::deque<Probe>& children = probes;
  scheduler.Start(StartsAnotherEachFrame(scheduler, children, where), 1);
  RunFrames(2);
  ASSERT_EQ(children.size(), 2u);
  // The "1:frame" entry is the child's own first step, run inside Start. A second "1:frame" would
  // mean that the pass under way had picked the child up as well.
  EXPECT_THAT(children[0].ranAt, ElementsAre("1:frame", "2:frame"));
  EXPECT_THAT(children[1].ranAt, ElementsAre("2:frame"));
  EXPECT_EQ(scheduler.Count(), 3u);
}

// A routine that runs an end-of-frame pass from inside the frame pass, as one driving the
// frame loop itself would, each frame.
Routine RunsAPassInside(RoutineScheduler& scheduler, Probe& probe, const std::string& where) {
  for (;;) {
    co_yield nullptr;
    ++probe.steps;
    probe.ranAt.push_back(where);
    // `where` still reads "<frame>:frame" during this inner pass, which is how a routine resumed
    // here is told from one resumed by the outer end-of-frame pass.
    scheduler.ResumeEndOfFrame();
  }
}

TEST_F(RoutineSchedulerTest, APassRunFromInsideAPassLeavesTheOuterPassItsRoutines) {
  Probe& before = NewProbe();
  Probe& driver = NewProbe();
  Probe& after = NewProbe();
  Probe& atEnd = NewProbe();
  scheduler.Start(EveryFrame(before, where), 1);
  scheduler.Start(RunsAPassInside(scheduler, driver, where), 1);
  scheduler.Start(EveryFrame(after, where), 1);
  scheduler.Start(WaitOnce(atEnd, where, [] { return Yield::EndOfFrame(); }), 1);
  RunFrames(2);
  EXPECT_THAT(before.ranAt, ElementsAre("0:tick", "1:frame", "2:frame"));
  EXPECT_THAT(driver.ranAt, ElementsAre("1:frame", "2:frame"));
  EXPECT_THAT(after.ranAt, ElementsAre("0:tick", "1:frame", "2:frame"))
      << "the inner pass must not take the outer pass's candidates";
  EXPECT_THAT(atEnd.ranAt, ElementsAre("0:tick", "1:frame")) << "resumed by the inner pass";
  EXPECT_EQ(scheduler.Count(), 3u);
}

TEST_F(RoutineSchedulerTest, StopByHandleDropsRoutineAndDestroysItsBody) {
  Probe& probe = NewProbe();
  RoutineHandle handle = scheduler.Start(EveryFrame(probe, where), 1);
  RunFrame();
  scheduler.Stop(handle);
  // Checked before another frame runs: Stop itself destroys the suspended body and does not leave
  // that to the next pass.
  EXPECT_TRUE(probe.destroyed);
  EXPECT_FALSE(scheduler.IsRunning(handle));
  RunFrame();
  EXPECT_EQ(probe.steps, 2);

  scheduler.Stop(handle);  // stopping again, or stopping nothing, is harmless
  scheduler.Stop(RoutineHandle{});
  EXPECT_FALSE(scheduler.IsRunning(RoutineHandle{}));
}

TEST_F(RoutineSchedulerTest, StopAllDropsOnlyThatOwnersRoutines) {
  Probe& a1 = NewProbe();
  Probe& b = NewProbe();
  Probe& a2 = NewProbe();
  scheduler.Start(EveryFrame(a1, where), 1);
  scheduler.Start(EveryFrame(b, where), 2);
  scheduler.Start(EveryFrame(a2, where), 1);
  EXPECT_EQ(scheduler.RunningCount(1), 2u);

  scheduler.StopAll(1);
  RunFrame();
  EXPECT_EQ(scheduler.RunningCount(1), 0u);
  EXPECT_EQ(scheduler.RunningCount(2), 1u);
  EXPECT_TRUE(a1.destroyed && a2.destroyed);
  EXPECT_EQ(a1.steps + a2.steps, 2);
  EXPECT_EQ(b.steps, 2);
}

Routine StopsOwnerOnSecondStep(RoutineScheduler& scheduler, Probe& probe, int32_t owner) {
  DestroyFlag destroyFlag{probe};
  ++probe.steps;
  co_yield nullptr;
  // Stops this routine too while its own step is running, so its body cannot be destroyed until it
  // reaches the next yield.
  scheduler.StopAll(owner);
  ++probe.steps;  // the step in progress runs on to its yield
  co_yield nullptr;
  // Reached only if the stop did not take hold; the count would then be 3.
  ++probe.steps;
}

TEST_F(RoutineSchedulerTest, StopAllFromInsideARoutineOfThatOwner) {
  Probe& before = NewProbe();
  Probe& stopper = NewProbe();
  Probe& after = NewProbe();
  Probe& other = NewProbe();
  // Routines take their turns in the order they were started. In frame 1 `before` gets its second
  // step, then the stopper ends owner 7, so the turn of `after` does not come. `other` has owner 8
  // and gets 1 + 2 steps.
  scheduler.Start(EveryFrame(before, where), 7);
  scheduler.Start(StopsOwnerOnSecondStep(scheduler, stopper, 7), 7);
  scheduler.Start(EveryFrame(after, where), 7);
  scheduler.Start(EveryFrame(other, where), 8);

  RunFrames(2);
  EXPECT_EQ(before.steps, 2) << "resumed in the pass before the stop";
  EXPECT_EQ(stopper.steps, 2);
  EXPECT_EQ(after.steps, 1) << "stopped later in the same pass: not resumed";
  EXPECT_TRUE(before.destroyed && stopper.destroyed && after.destroyed);
  EXPECT_EQ(scheduler.RunningCount(7), 0u);
  EXPECT_EQ(other.steps, 3);
}

// The handle comes by reference because it exists only once Start has returned, after the first
// step. The yield ahead of Stop puts its use in a later pass, when the caller has assigned it.
Routine StopsItself(RoutineScheduler& scheduler, const RoutineHandle& self, Probe& probe) {
  ++probe.steps;
  co_yield nullptr;
  scheduler.Stop(self);
  ++probe.steps;
  co_yield nullptr;
  ++probe.steps;
}

TEST_F(RoutineSchedulerTest, RoutineStoppingItselfEndsAtItsNextYield) {
  Probe& probe = NewProbe();
  RoutineHandle self;
  self = scheduler.Start(StopsItself(scheduler, self, probe), 1);
  RunFrames(2);
  EXPECT_EQ(probe.steps, 2);
  EXPECT_FALSE(scheduler.IsRunning(self));
}

// ---- nested routines and waiting on routines -------------------------------------------

Routine Inner(std::vector<std::string>& log, const std::string& where, const bool& go) {
  log.push_back("inner starts " + where);
  while (!go) co_yield nullptr;
  log.push_back("inner ends " + where);
}

// Owns the inner routine until it moves it into the yield; from there on the scheduler runs it.
Routine Outer(std::vector<std::string>& log, const std::string& where, Routine inner) {
  log.push_back("outer starts " + where);
  co_yield Yield::Routine(std::move(inner));
  log.push_back("outer goes on " + where);
}

TEST_F(RoutineSchedulerTest, NestedRoutineStartsAtOnceAndOuterResumesInItsEndingPass) {
  std::vector<std::string> log;
  // The inner routine is created first, as an argument, yet "outer starts" is logged first:
  // creating a routine does not run its body.
  RoutineHandle outer = scheduler.Start(Outer(log, where, Inner(log, where, flag)), 1);
  EXPECT_THAT(log, ElementsAre("outer starts 0:tick", "inner starts 0:tick"));
  EXPECT_EQ(scheduler.Count(), 1u) << "the nested routine is part of its outer one";

  RunFrame();
  flag = true;
  RunFrame();
  EXPECT_THAT(log, ElementsAre("outer starts 0:tick", "inner starts 0:tick", "inner ends 2:frame",
                               "outer goes on 2:frame"));
  EXPECT_FALSE(scheduler.IsRunning(outer));
}

TEST_F(RoutineSchedulerTest, NestedRoutineEndingInFirstStepLetsOuterGoOnInsideStart) {
  std::vector<std::string> log;
  // Set before Start, so the inner routine has nothing to wait for and the outer one goes on
  // without any pass.
  flag = true;
  RoutineHandle outer = scheduler.Start(Outer(log, where, Inner(log, where, flag)), 1);
  EXPECT_THAT(log, ElementsAre("outer starts 0:tick", "inner starts 0:tick", "inner ends 0:tick",
                               "outer goes on 0:tick"));
  EXPECT_FALSE(scheduler.IsRunning(outer));
}

TEST_F(RoutineSchedulerTest, StoppingOuterStopsItsNestedRoutine) {
  Probe& inner = NewProbe();
  std::vector<std::string> log;
  RoutineHandle outer = scheduler.Start(Outer(log, where, EveryFrame(inner, where)), 1);
  RunFrame();
  scheduler.Stop(outer);
  RunFrame();
  // No entry for frame 2, and the outer log stays at its first line: stopping is not taken for the
  // inner routine's end, which would let the outer one go on.
  EXPECT_THAT(inner.ranAt, ElementsAre("0:tick", "1:frame"));
  EXPECT_TRUE(inner.destroyed);
  EXPECT_THAT(log, ElementsAre("outer starts 0:tick"));
}

TEST_F(RoutineSchedulerTest, WaitingOnARoutineThatIsNotRunningGoesOnAtOnce) {
  Probe& ended = NewProbe();
  RoutineHandle done = scheduler.Start(EndsAtOnce(ended), 1);
  // One that has ended, one that names nothing and one with a made-up id. In each case the waiter
  // reaches its second step before Start returns, with no pass run.
  const RoutineHandle handles[] = {done, RoutineHandle{}, RoutineHandle{999}};
  for (RoutineHandle handle : handles) {
    Probe& waiter = NewProbe();
    scheduler.Start(WaitOnce(waiter, where, [handle] { return Yield::Wait(handle); }), 1);
    EXPECT_EQ(waiter.steps, 2) << "handle " << handle.id;
  }
}

TEST_F(RoutineSchedulerTest, WaitersOfAStoppedRoutineResumeInTheNextFramePass) {
  Probe& waiter = NewProbe();
  RoutineHandle target = scheduler.Start(UntilFlag(flag), 1);
  scheduler.Start(WaitOnce(waiter, where, [&] { return Yield::Wait(target); }), 1);
  RunFrame();
  // Called between frames, while `where` reads "1:tick". Were the waiter resumed from inside Stop,
  // it would record that instead of "2:frame".
  scheduler.Stop(target);
  RunFrame();
  EXPECT_THAT(waiter.ranAt, ElementsAre("0:tick", "2:frame"));
}

// ---- errors ---------------------------------------------------------------------------

TEST_F(RoutineSchedulerTest, ExceptionGoesToHookAndOtherRoutinesGoOn) {
  Probe& first = NewProbe();
  Probe& thrower = NewProbe();
  Probe& last = NewProbe();
  scheduler.Start(EveryFrame(first, where), 1);
  // Sits between the two others so that `last` has its turn after the throw in frame 1. The second
  // frame shows that the failed routine is not stepped again, as the error is reported once.
  RoutineHandle failing = scheduler.Start(Throwing(thrower, 1, "tick failed"), 1);
  scheduler.Start(EveryFrame(last, where), 1);

  RunFrames(2);
  EXPECT_THAT(errors, ElementsAre("tick failed"));
  EXPECT_FALSE(scheduler.IsRunning(failing));
  EXPECT_EQ(first.steps, 3);
  EXPECT_EQ(last.steps, 3);
}

TEST_F(RoutineSchedulerTest, ExceptionInFirstStepIsReportedAndStartReturns) {
  Probe& probe = NewProbe();
  RoutineHandle handle = scheduler.Start(Throwing(probe, 0, "start failed"), 1);
  EXPECT_THAT(errors, ElementsAre("start failed"));
  EXPECT_FALSE(scheduler.IsRunning(handle));
  EXPECT_EQ(scheduler.Count(), 0u);
}

TEST_F(RoutineSchedulerTest, ThrowingPredicateDropsItsRoutine) {
  Probe& probe = NewProbe();
  // The check throws here, not the body, which is still suspended at its yield. It gets no second
  // step, but its locals are destroyed all the same.
  RoutineHandle handle = scheduler.Start(
      WaitOnce(
          probe, where,
          [] { return Yield::Until([]() -> bool { throw std::runtime_error("bad check"); }); }),
      1);
  RunFrames(2);
  EXPECT_THAT(errors, ElementsAre("bad check"));
  EXPECT_FALSE(scheduler.IsRunning(handle));
  EXPECT_EQ(probe.steps, 1);
  EXPECT_TRUE(probe.destroyed);
}

TEST_F(RoutineSchedulerTest, ExceptionInNestedRoutineDropsItsOuterToo) {
  Probe& nested = NewProbe();
  std::vector<std::string> log;
  RoutineHandle outer = scheduler.Start(Outer(log, where, Throwing(nested, 1, "inner failed")), 1);
  RunFrames(2);
  EXPECT_THAT(errors, ElementsAre("inner failed"));
  EXPECT_FALSE(scheduler.IsRunning(outer));
  EXPECT_THAT(log, ElementsAre("outer starts 0:tick"));
}

// An int is not a std::exception, so a handler for that type alone would let it through, while the
// error hook takes nothing else.
Routine ThrowsInteger() {
  co_yield nullptr;
  throw 42;
}

TEST_F(RoutineSchedulerTest, NonStandardExceptionIsReportedToo) {
  scheduler.Start(ThrowsInteger(), 1);
  RunFrame();
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(scheduler.Count(), 0u);
}

TEST_F(RoutineSchedulerTest, DefaultErrorHookWritesAnExceptionToTheEngineLog) {
  Probe& probe = NewProbe();
  // A null hook takes the fixture's hook away and brings back the default one, which writes to the
  // log.
  scheduler.SetErrorHook(nullptr);
  testing_support::LogCapture log;
  scheduler.Start(Throwing(probe, 0, "logged failure"), 1);
  const std::vector<testing_support::LogCapture::Line> lines = log.Lines();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].type, LogType::Exception);
  EXPECT_EQ(lines[0].message, "Routine error: logged failure");
}

// ---- custom steppers and churn ---------------------------------------------------------

// Waits a second of scaled time, then for the end of a frame, then ends.
class SecondThenEndOfFrame : public RoutineStepper {
 public:
  explicit SecondThenEndOfFrame(Probe& probe, const std::string& where)
      : probe_(probe), where_(where) {}
  std::optional<Yield> Step() override {
    probe_.ranAt.push_back(where_);
    // The step count doubles as the state: the value before the increment picks the case, so the
    // probe must start at 0.
    switch (probe_.steps++) {
      case 0:
        return Yield::Seconds(1.0f);
      case 1:
        return Yield::EndOfFrame();
      default:
        return std::nullopt;
    }
  }

 private:
  Probe& probe_;
  const std::string& where_;
};

TEST_F(RoutineSchedulerTest, StepperRoutineIsQueuedByItsYields) {
  Probe& probe = NewProbe();
  RoutineHandle handle = scheduler.Start(
      Routine::FromStepper(std::make_unique<SecondThenEndOfFrame>(probe, where)), 1);
  RunFrame();
  // Ends the one-second wait in the frame pass of frame 2. The end-of-frame wait asked for there
  // is met by the same frame's last pass.
  scaled = 1.0;
  RunFrame();
  EXPECT_THAT(probe.ranAt, ElementsAre("0:tick", "2:frame", "2:end"));
  EXPECT_FALSE(scheduler.IsRunning(handle));
}

// Each step starts a routine and stops the oldest one it knows, so the set of routines
// changes under every pass.
Routine Churner(RoutineScheduler& scheduler, std::deque<RoutineHandle>& started, int& steps,
                int depth) {
  for (;;) {
    ++steps;
    // The depth limit ends the recursion, as a child's first step runs inside Start. The first
    // step at depth 0 thus starts a chain down to depth 6, and handles are stored on the way back,
    // deepest first: six of them, and the test adds the seventh.
    if (depth < 6)
      started.push_back(scheduler.Start(Churner(scheduler, started, steps, depth + 1), depth % 2));
    if (started.size() > 8) {
      // The oldest handle may belong to any routine of the set, the one now running included; that
      // one goes on to its yield.
      scheduler.Stop(started.front());
      started.pop_front();
    }
    // Depths 0, 3 and 6 wait for the end of the frame and the rest for the frame pass, so the set
    // changes under both.
    if (depth % 3 == 0) {
      co_yield Yield::EndOfFrame();
    } else {
      co_yield nullptr;
    }
  }
}

TEST_F(RoutineSchedulerTest, RoutinesStartingAndStoppingOthersDuringPasses) {
  std::deque<RoutineHandle> started;
  int steps = 0;
  started.push_back(scheduler.Start(Churner(scheduler, started, steps, 0), 0));
  RunFrames(30);
  size_t running = 0;
  // A churner does not end by itself, so a handle still in the list must belong to a running
  // routine.
  for (RoutineHandle handle : started) running += scheduler.IsRunning(handle) ? 1 : 0;
  EXPECT_EQ(running, started.size()) << "only the stopped ones were dropped";
  EXPECT_EQ(scheduler.Count(), running);
  EXPECT_EQ(scheduler.RunningCount(0) + scheduler.RunningCount(1), running);
  EXPECT_GT(steps, 30);
}

}  // namespace
}  // namespace engine
