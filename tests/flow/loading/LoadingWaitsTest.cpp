#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LoadingFixture.h"
#include "flow/loading/Loading.h"

namespace {

class LoadingWaits : public loading_test::LoadingFixture {
 protected:
  // The step (1-based) after which the global counter `name` first reached 1 within `steps`
  // steps; 0 when it never did.
  int StepOfFirstCall(const std::string& name, int steps) {
    int firstCall = 0;
    for (int i = 1; i <= steps; ++i) {
      Step();
      if (firstCall == 0 && Global(name).AsInteger() > 0) firstCall = i;
    }
    return firstCall;
  }
};

TEST_F(LoadingWaits, AFrameWaitCallsAtTheEndOfTheCountedFrame) {
  struct Case {
    std::string frameCount;
    int calledAfterStep;  // 0: never
  };
  const std::vector<Case> cases = {{"3", 3}, {"1", 1}, {"0", 0}, {"-2", 0}};
  for (const Case& c : cases) {
    Run("calls = 0; Loading.WaitNextFrame(function() calls = calls + 1 end, " + c.frameCount + ")");
    EXPECT_EQ(Global("calls").AsInteger(), 0) << c.frameCount;
    EXPECT_EQ(StepOfFirstCall("calls", 6), c.calledAfterStep) << c.frameCount;
    EXPECT_EQ(Global("calls").AsInteger(), c.calledAfterStep > 0 ? 1 : 0) << c.frameCount;
  }
  // Without a function there is nothing to call.
  Run("Loading.WaitNextFrame(nil, 2)");
  StepFrames(3);
  EXPECT_FALSE(log_.Contains("[Error]"));
}

TEST_F(LoadingWaits, ANewerWaitReplacesThePendingOneOfItsKind) {
  Run(R"(
    first, second = 0, 0
    Loading.WaitNextFrame(function() first = first + 1 end, 2)
    Loading.WaitNextFrame(function() second = second + 1 end, 3)
  )");
  EXPECT_EQ(StepOfFirstCall("second", 6), 3);
  EXPECT_EQ(Global("first").AsInteger(), 0);
  EXPECT_EQ(Global("second").AsInteger(), 1);

  Run(R"(
    first, second = 0, 0
    Loading.UnloadUnuseAesset(function() first = first + 1 end)
    Loading.UnloadUnuseAesset(function() second = second + 1 end)
  )");
  EXPECT_GT(StepOfFirstCall("second", 30), 0);
  EXPECT_EQ(Global("first").AsInteger(), 0);
  EXPECT_EQ(Global("second").AsInteger(), 1);
}

TEST_F(LoadingWaits, TheUnloadWaitCallsOnceTheUnusedAssetsAreUnloaded) {
  Run("done = 0; Loading.UnloadUnuseAesset(function() done = done + 1 end)");
  // Not at once: the unload is only due, and is done in a later frame.
  EXPECT_EQ(Global("done").AsInteger(), 0);
  EXPECT_GT(StepOfFirstCall("done", 30), 0);
  StepFrames(5);
  EXPECT_EQ(Global("done").AsInteger(), 1);
  // Without a function it only has the unload done.
  Run("Loading.UnloadUnuseAesset(nil)");
  StepFrames(5);
  EXPECT_EQ(Global("done").AsInteger(), 1);
}

}  // namespace
