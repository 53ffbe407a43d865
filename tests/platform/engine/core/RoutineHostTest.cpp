/*
 * Checks in which frame, and where in that frame, a routine started on a component goes on, and
 * what stops or refuses it. The fixture makes a "host" object with a Recorder, and the tests start
 * coroutines on it and step the player's frames. The coroutines append to out_ or to the shared
 * journal, and the order of those notes is what gets compared.
 */
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Recorder.h"
#include "platform/engine/core/ObjectStore.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/routine/Routine.h"
#include "platform/engine/routine/Yield.h"
#include "platform/engine/time/Time.h"
#include "support/PlayerFixture.h"

using engine::Routine;
using engine::SceneObject;
using engine::Yield;
using testing::ElementsAre;
using testing_support::Recorder;

namespace {

class RoutineHostTest : public testing_support::PlayerFixture {
 protected:
  RoutineHostTest() {
    host_ = SceneObject::Create("host")->AddComponent<Recorder>();
    host_->recordTicks = false;
  }

  // Notes "<label><n>" after each wait.
  static Routine Counter(std::vector<std::string>& out, std::string label, int waits,
                         Yield (*wait)()) {
    // `out` is a reference and must outlive the routine, while `label` is copied into the
    // coroutine frame and stays valid across the waits. With waits = 2 and label "r" the notes are
    // r0, r1 and rend, one more than the waits.
    for (int i = 0; i < waits; ++i) {
      out.push_back(label + std::to_string(i));
      co_yield wait();
    }
    out.push_back(label + "end");
  }

  Recorder* host_;
  std::vector<std::string> out_;
};

TEST_F(RoutineHostTest, FirstStepRunsInsideStart) {
  host_->StartRoutine(Counter(out_, "r", 2, &Yield::NextFrame));
  EXPECT_THAT(out_, ElementsAre("r0"));
  Step();
  EXPECT_THAT(out_, ElementsAre("r0", "r1"));
  Step();
  EXPECT_THAT(out_, ElementsAre("r0", "r1", "rend"));
}

TEST_F(RoutineHostTest, EndOfFrameComesAfterLateTick) {
  std::vector<std::string>& journal = Recorder::Journal();
  host_->recordTicks = true;
  // Lets the host's start callback pass first, so that the journal cleared below records one
  // ordinary frame.
  Step();
  journal.clear();
  // The journal comes in as a parameter, not a capture: the lambda object is a temporary that dies
  // with this statement, while the coroutine frame lives on and would read a dangling capture.
  host_->StartRoutine([](std::vector<std::string>& j) -> Routine {
    co_yield Yield::NextFrame();
    j.push_back("frame");
    co_yield Yield::EndOfFrame();
    j.push_back("end-of-frame");
  }(journal));
  Step();
  EXPECT_THAT(journal,
              ElementsAre("host:fixed", "host:tick", "frame", "host:late", "end-of-frame"));
}

TEST_F(RoutineHostTest, StartedDuringATickResumesNextFrame) {
  host_->onTick = [this](Recorder& self) {
    // Limits the start to frame 1; otherwise the tick of each later frame would start another
    // counter.
    if (engine::Time::FrameCount() != 1) return;
    self.StartRoutine(Counter(out_, "r", 1, &Yield::NextFrame));
  };
  StepFrames(2);  // frame 0: start only; frame 1: first step in the tick
  EXPECT_THAT(out_, ElementsAre("r0"));
  Step();
  EXPECT_THAT(out_, ElementsAre("r0", "rend"));
}

TEST_F(RoutineHostTest, StopsWithHostDestroyAndDeactivation) {
  host_->StartRoutine(Counter(out_, "a", 5, &Yield::NextFrame));
  Step();
  host_->GetSceneObject()->SetActive(false);
  StepFrames(3);
  EXPECT_THAT(out_, ElementsAre("a0", "a1"));
  // Being active again must not revive the stopped routine: an "a2" would show up in the list
  // checked for "b" below.
  host_->GetSceneObject()->SetActive(true);

  out_.clear();
  host_->StartRoutine(Counter(out_, "b", 5, &Yield::NextFrame));
  engine::Destroy(host_->GetSceneObject());
  StepFrames(3);
  EXPECT_THAT(out_, ElementsAre("b0", "b1"));  // one more step in the frame of the destroy
  EXPECT_EQ(Player().Routines().Count(), 0u);
}

TEST_F(RoutineHostTest, RefusedOnInactiveObject) {
  host_->GetSceneObject()->SetActive(false);
  engine::RoutineHandle handle = host_->StartRoutine(Counter(out_, "a", 1, &Yield::NextFrame));
  EXPECT_FALSE(Player().Routines().IsRunning(handle));
  // A refused routine does not run even its first step, which normally happens inside
  // StartRoutine.
  EXPECT_TRUE(out_.empty());
  EXPECT_EQ(log_.Errors().size(), 1u);
}

TEST_F(RoutineHostTest, ScaledWaitsFreezeAtTimeScaleZero) {
  host_->StartRoutine([](std::vector<std::string>& out) -> Routine {
    co_yield Yield::Seconds(0.1f);
    out.push_back("scaled");
  }(out_));
  host_->StartRoutine([](std::vector<std::string>& out) -> Routine {
    co_yield Yield::RealSeconds(0.1f);
    out.push_back("real");
  }(out_));
  engine::Time::SetTimeScale(0.0f);
  // Ten frames of 0.02 s are 0.2 s of real time, enough for the 0.1 s real wait, while game time
  // stands still.
  StepFrames(10);
  EXPECT_THAT(out_, ElementsAre("real"));
  engine::Time::SetTimeScale(1.0f);
  StepFrames(10);
  EXPECT_THAT(out_, ElementsAre("real", "scaled"));
}

TEST_F(RoutineHostTest, ScaledSecondsFollowGameTime) {
  // 0.09 s at 0.02 s a frame: due in the fifth frame.
  host_->StartRoutine([](std::vector<std::string>& out) -> Routine {
    co_yield Yield::Seconds(0.09f);
    out.push_back("done");
  }(out_));
  StepFrames(4);
  EXPECT_TRUE(out_.empty());
  StepFrames(1);
  EXPECT_THAT(out_, ElementsAre("done"));
}

}  // namespace
