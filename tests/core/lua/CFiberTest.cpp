/*
 * Exercises the fibre scheduler from C++ by playing small coroutines that count their own steps
 * through a pointer and comparing the counters after each frame. PlayCoroutine runs a routine's
 * first step inside the call, and later steps come from the passes the scheduler makes in its
 * tick, so the expected counts start at 1 before any frame. The scheduler is a single shared
 * instance; tests that loop over cases destroy its object between rows, and the next Instance call
 * builds a new one.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/lua/CFiber.h"
#include "core/lua/CFiberBase.h"
#include "platform/engine/core/ObjectStore.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/routine/Routine.h"
#include "platform/engine/routine/Yield.h"
#include "support/PlayerFixture.h"

namespace {

using Scheduler = orvessa::CFiber;

// Counts its steps and asks for the next pass after each.
engine::Routine Count(int* steps) {
  // Never ends by itself: such a routine stops only when it is killed or its scheduler is
  // destroyed, and until then the counter behind the pointer must stay alive.
  for (;;) {
    ++*steps;
    co_yield nullptr;
  }
}

// One step, then a wait of the given kind, then counting again.
engine::Routine CountAround(int* steps, engine::Yield wait) {
  ++*steps;
  co_yield std::move(wait);
  for (;;) {
    ++*steps;
    co_yield nullptr;
  }
}

// A composite wait of `steps` steps (yielding nothing in between).
class StepsWait : public orvessa::CFiberBase {
 public:
  explicit StepsWait(int steps) : steps_(steps) {}
  engine::Routine Wait() override { return Body(steps_, &ran); }
  int ran = 0;

 private:
  // Static, so the coroutine takes its step count by value and reaches the object only through
  // `ran`; the wait object must therefore outlive the routine.
  static engine::Routine Body(int steps, int* ran) {
    // Yields only between steps: 3 steps give count, yield, count, yield, count and end, while 1
    // step skips the loop and ends without yielding.
    for (int i = 1; i < steps; ++i) {
      ++*ran;
      co_yield nullptr;
    }
    ++*ran;
  }
  int steps_;
};

class CFiber : public testing_support::PlayerFixture {
 protected:
  Scheduler& Fibers() { return *Scheduler::Instance(); }
  // The steps counted at each of the next `ticks` frames.
  std::vector<int> StepsPerTick(const int& steps, int ticks) {
    std::vector<int> perTick;
    for (int i = 0; i < ticks; ++i) {
      // `steps` is a reference to the counter that the routine writes, so the difference is what
      // this one frame added, and the step made by PlayCoroutine is left out.
      const int before = steps;
      Step();
      perTick.push_back(steps - before);
    }
    return perTick;
  }
};

TEST_F(CFiber, InstanceIsAPersistentObjectNamedCFiber) {
  Scheduler* scheduler = Scheduler::Instance();
  ASSERT_NE(scheduler, nullptr);
  EXPECT_EQ(Scheduler::Instance(), scheduler);
  EXPECT_EQ(scheduler->GetSceneObject()->GetName(), "CFiber");
  EXPECT_EQ(scheduler->GetSceneObject()->GetScene().GetName(), "KeepAcrossSceneLoads");
  // With the object gone, Instance must make another, and the lookup by name must find the new one
  // and not the destroyed one.
  engine::DestroyImmediate(scheduler->GetSceneObject());
  ASSERT_NE(Scheduler::Instance(), nullptr);
  EXPECT_EQ(engine::SceneObject::Find("CFiber"), Scheduler::Instance()->GetSceneObject());
}

TEST_F(CFiber, PlayRunsTheFirstStepAtOnceAndGivesNewIds) {
  int steps = 0;
  const int first = Fibers().PlayCoroutine(Count(&steps));
  EXPECT_EQ(steps, 1);
  const int second = Fibers().PlayCoroutine(Count(&steps));
  EXPECT_GT(second, first);
  EXPECT_EQ(steps, 2);
  Step();
  EXPECT_EQ(steps, 4) << "both are admitted and stepped by the first pass";
}

TEST_F(CFiber, TimeScaleSetsThePassesOfEachTick) {
  struct Case {
    float scale;
    std::vector<int> perTick;
  };
  // At 1 and above the rows fit the scale rounded to a whole number of passes, with halves going
  // to the even neighbour: 2.5 gives 2, 1.5 gives 2, 1.2 gives 1. Below 1 they fit one pass every
  // so many ticks, that number being 1 / scale rounded the same way: 0.4 gives 2.5 and so every
  // 2nd tick, 0.3 gives 3.33 and so every 3rd.
  const Case cases[] = {
      {1.0f, {1, 1, 1, 1, 1, 1}}, {3.0f, {3, 3, 3, 3, 3, 3}}, {2.5f, {2, 2, 2, 2, 2, 2}},
      {1.5f, {2, 2, 2, 2, 2, 2}}, {1.2f, {1, 1, 1, 1, 1, 1}}, {0.5f, {0, 1, 0, 1, 0, 1}},
      {0.4f, {0, 1, 0, 1, 0, 1}}, {0.3f, {0, 0, 1, 0, 0, 1}}, {0.25f, {0, 0, 0, 1, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scale);
    // A fresh scheduler, so its ticks count from 1.
    engine::DestroyImmediate(Scheduler::Instance()->GetSceneObject());
    Fibers().TimeScale = c.scale;
    int steps = 0;
    Fibers().PlayCoroutine(Count(&steps));
    EXPECT_EQ(StepsPerTick(steps, 6), c.perTick);
  }
}

TEST_F(CFiber, TimeScaleOfZeroFailsItsAssertionAndStepsNothing) {
  int steps = 0;
  Fibers().PlayCoroutine(Count(&steps));
  Fibers().TimeScale = 0.0f;
  StepFrames(3);
  EXPECT_EQ(steps, 1);
  // Each tick: the assertion's own line and the engine's report of the failed tick.
  EXPECT_EQ(log_.CountContaining("Assert Failed! CFiber: the time scale must be above 0"), 2 * 3);
  // The failed ticks leave the routine in place: once the scale is valid again, the next tick
  // takes it from 1 to 2.
  Fibers().TimeScale = 1.0f;
  Step();
  EXPECT_EQ(steps, 2);
}

TEST_F(CFiber, EngineWaitSuspendsTheRoutineUntilTheEngineEndsIt) {
  struct Case {
    const char* name;
    std::function<engine::Yield()> wait;
    std::vector<int> perTick;
  };
  const Case cases[] = {
      // Due in the routines of frame 5, stepped again by the tick of frame 6.
      {"0.1 s", [] { return engine::Yield::Seconds(0.1f); }, {0, 0, 0, 0, 0, 1, 1}},
      // Played between frames: the end of frame 1 ends it.
      {"end of frame", [] { return engine::Yield::EndOfFrame(); }, {0, 1, 1, 1, 1, 1, 1}},
      {"nested routine that ends at once",
       [] { return engine::Yield::Routine(engine::Routine()); },
       {1, 1, 1, 1, 1, 1, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    int steps = 0;
    // The wait is made afresh for each row and moved into the routine, which yields it during its
    // first step, inside PlayCoroutine.
    Fibers().PlayCoroutine(CountAround(&steps, c.wait()));
    EXPECT_EQ(steps, 1);
    EXPECT_EQ(StepsPerTick(steps, 7), c.perTick);
    // The endless routine still points at this row's `steps`, so its scheduler has to go before
    // the variable leaves scope.
    engine::DestroyImmediate(Scheduler::Instance()->GetSceneObject());
  }
}

TEST_F(CFiber, CompositeWaitHoldsTheRoutineUntilItsWaitHasRun) {
  struct Case {
    int waitSteps;
    std::vector<int> perTick;
  };
  // A wait that ends at once lets the routine go on at the next pass.
  const Case cases[] = {{1, {1, 1, 1}}, {3, {0, 0, 1, 1}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.waitSteps);
    // Held here until the checks below are done, because YieldOn is given the object itself and
    // the routine's wait counts into its `ran`.
    auto wait = std::make_shared<StepsWait>(c.waitSteps);
    int steps = 0;
    Fibers().PlayCoroutine(CountAround(&steps, orvessa::YieldOn(*wait)));
    EXPECT_EQ(steps, 1);
    // For 3 wait steps, the first two ticks bring no step of the routine, and the third tick is
    // the first to step it again.
    EXPECT_EQ(StepsPerTick(steps, static_cast<int>(c.perTick.size())), c.perTick);
    EXPECT_EQ(wait->ran, c.waitSteps);
    EXPECT_TRUE(wait->IsFinish);
    engine::DestroyImmediate(Scheduler::Instance()->GetSceneObject());
  }
}

TEST_F(CFiber, KilledRoutinesAreNeverSteppedAgain) {
  int running = 0;
  int killedLater = 0;
  int killedAtOnce = 0;
  int waiting = 0;
  Fibers().PlayCoroutine(Count(&running));
  const int later = Fibers().PlayCoroutine(Count(&killedLater));
  const int atOnce = Fibers().PlayCoroutine(Count(&killedAtOnce));
  // One frame long, so this wait would end during the frames below, after its routine has been
  // killed.
  const int suspended =
      Fibers().PlayCoroutine(CountAround(&waiting, engine::Yield::Seconds(0.02f)));
  EXPECT_TRUE(Fibers().KillCoroutine(atOnce)) << "played since the last pass, still running";
  EXPECT_TRUE(Fibers().KillCoroutine(suspended));
  Step();
  EXPECT_TRUE(Fibers().KillCoroutine(later));
  StepFrames(4);
  // One step at play, one in the single frame and four more give 6. The routine killed after that
  // single frame stops at 2, and the one killed before any frame stays at 1.
  EXPECT_EQ(running, 6);
  EXPECT_EQ(killedLater, 2);
  EXPECT_EQ(killedAtOnce, 1);
  EXPECT_EQ(waiting, 1) << "its engine wait ended, but it stays killed";
  EXPECT_THROW(Fibers().KillCoroutine(later), std::out_of_range) << "gone from the table";
  EXPECT_THROW(Fibers().KillCoroutine(999999), std::out_of_range);
}

TEST_F(CFiber, RoutineThatKillsItselfEndsAfterItsStep) {
  int steps = 0;
  // Shared with the coroutine because the id is known only once PlayCoroutine returns, which is
  // after the routine has been created and has made its first step.
  auto id = std::make_shared<int>(0);
  struct Body {
    static engine::Routine Run(int* steps, std::shared_ptr<int> id) {
      for (;;) {
        ++*steps;
        // Waits for the second step, since during the first the id still reads 0. The step then
        // carries on to its yield, and the routine is not resumed after it.
        if (*steps == 2) Scheduler::Instance()->KillCoroutine(*id);
        co_yield nullptr;
      }
    }
  };
  *id = Fibers().PlayCoroutine(Body::Run(&steps, id));
  StepFrames(4);
  EXPECT_EQ(steps, 2);
}

TEST_F(CFiber, ThrowingRoutineEndsTheTickAndTheOthersGoOnNextTick) {
  struct Body {
    static engine::Routine Failing(int* steps) {
      ++*steps;
      co_yield nullptr;
      ++*steps;
      throw std::runtime_error("fibre step failed");
    }
  };
  // Named by play order, which is also the order of stepping: in the first tick `before` reaches
  // 2, `failing` counts to 2 and throws, and `after` is not reached. The next two ticks step only
  // the other two, giving 4 and 3.
  int before = 0;
  int failing = 0;
  int after = 0;
  Fibers().PlayCoroutine(Count(&before));
  Fibers().PlayCoroutine(Body::Failing(&failing));
  Fibers().PlayCoroutine(Count(&after));
  Step();
  EXPECT_EQ(before, 2);
  EXPECT_EQ(failing, 2);
  EXPECT_EQ(after, 1) << "the tick ended with the error";
  EXPECT_TRUE(log_.Contains("fibre step failed"));
  StepFrames(2);
  EXPECT_EQ(before, 4);
  EXPECT_EQ(failing, 2);
  EXPECT_EQ(after, 3);
}

TEST_F(CFiber, RoutinePlayedDuringAPassIsAdmittedByTheNext) {
  int inner = 0;
  struct Body {
    static engine::Routine Spawner(int* inner) {
      // Uses up the step made by PlayCoroutine, so that the inner routine is played from within a
      // pass of the scheduler.
      co_yield nullptr;
      Scheduler::Instance()->PlayCoroutine(Count(inner));
    }
  };
  Fibers().PlayCoroutine(Body::Spawner(&inner));
  Step();
  EXPECT_EQ(inner, 1) << "its first step runs inside the play call";
  Step();
  EXPECT_EQ(inner, 2);
}

TEST_F(CFiber, PauseAndResumeChangeNothing) {
  int steps = 0;
  const int id = Fibers().PlayCoroutine(Count(&steps));
  // Pausing reports true, yet the next frame still steps the routine from 1 to 2; an id that was
  // never handed out, such as -5, also gets true.
  EXPECT_TRUE(Fibers().PauseCoroutine(id));
  Step();
  EXPECT_EQ(steps, 2);
  EXPECT_TRUE(Fibers().ResumeCoroutine(id));
  EXPECT_TRUE(Fibers().PauseCoroutine(-5));
}

}  // namespace
