#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ScriptFixture.h"

namespace orvessa_testing {
namespace {

using ::testing::HasSubstr;

// The timer host, component timers and the callback registry as the scripts reach them.
class TimerScript : public ScriptFixture {
 protected:
  int64_t Number(const char* name) { return Global(name).AsInteger(); }
};

TEST_F(TimerScript, TimersCallBackLaterAndStopByTheirHandle) {
  Run(R"(
    fired, stopped, framed = 0, 0, 0
    local host = CWaitCo.Instance
    handle = CWaitCo.TimeCallback(0, function() fired = fired + 1 end)
    local doomed = CWaitCo.TimeCallback(0, function() stopped = stopped + 1 end)
    host:StopRoutine(doomed)
    CWaitCo.NextFrameCallback(function() framed = framed + 1 end, 0)
    refused = CWaitCo.TimeCallback(1, nil)
  )");
  EXPECT_GT(Number("handle"), 0);
  EXPECT_EQ(Number("refused"), 0);  // no callback: refused with a log line
  EXPECT_EQ(Number("framed"), 1);   // a count of 0 calls back at once
  EXPECT_EQ(Number("fired"), 0);
  StepFrames(2);
  EXPECT_EQ(Number("fired"), 1);
  EXPECT_EQ(Number("stopped"), 0);
}

TEST_F(TimerScript, AfterWaitCallbackAndWaitablesFromTheScript) {
  Run(R"(
    calls, broken, waited = 0, 0, 0
    local third = CWaitCo.After(3, function() calls = calls + 1 end)
    for i = 1, 5 do third() end
    CWaitCo.WaitCallback(function(stop) breakWait = stop end)
    gate = {ShouldWait = true}
    CWaitCo.Wait(gate, function() waited = waited + 1 end)
    CWaitCo.Wait({}, function() waited = waited + 10 end)
  )");
  EXPECT_EQ(Number("calls"), 3);
  EXPECT_EQ(Number("waited"), 10);  // an empty list calls back at once
  EXPECT_EQ(Global("breakWait").GetKind(), lua::Value::Kind::Function);
  StepFrames(2);
  EXPECT_EQ(Number("waited"), 10);
  Run("gate.ShouldWait = false; breakWait()");
  StepFrames(2);
  EXPECT_EQ(Number("waited"), 11);
}

TEST_F(TimerScript, AComponentTimerEndsWithItsOwner) {
  Run(R"(
    ticks = 0
    local owner = SceneObject.New('Owner'):AddComponent('CFiber')
    UIWaitCo.TimeCallback(owner, 0, function() ticks = ticks + 1 end)
    local gone = SceneObject.New('Gone'):AddComponent('CFiber')
    UIWaitCo.TimeCallback(gone, 0, function() ticks = ticks + 100 end)
    Object.DestroyImmediate(gone.SceneObject)
  )");
  StepFrames(2);
  EXPECT_EQ(Number("ticks"), 1);
  EXPECT_THAT(ErrorOf("UIWaitCo.TimeCallback(5, 0, print)"), HasSubstr("bad argument #1"));
}

TEST_F(TimerScript, ARegistryKeepsPairsByKeyUntilRemoved) {
  const auto results = Run(R"(
    local registry = KEDelegate.New()
    local f = function() end
    registry:Add('icon', f, 7)
    registry:Add('icon', print, 'second')
    local pairs = registry:GetDelegates('icon')
    registry:RemoveDelegates('icon')
    return #pairs, pairs[1].callback == f, pairs[1].argument, pairs[2].argument,
           registry:GetDelegates('icon') == nil, KEDelegate.New():GetDelegates('icon') == nil
  )");
  ASSERT_EQ(results.size(), 6u);
  EXPECT_EQ(results[0].AsInteger(), 2);
  EXPECT_TRUE(results[1].AsBool());
  EXPECT_EQ(results[2].AsInteger(), 7);
  EXPECT_EQ(results[3].AsString(), "second");
  EXPECT_TRUE(results[4].AsBool());
  EXPECT_TRUE(results[5].AsBool());
  EXPECT_THAT(ErrorOf("KEDelegate.New().Add(nil, 'k', print, 1)"),
              HasSubstr("KEDelegate expected, got nil"));
}

}  // namespace
}  // namespace orvessa_testing
