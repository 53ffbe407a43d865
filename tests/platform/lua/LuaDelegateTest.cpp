/*
 * Checks the adapters through which C++ holds a Lua function as a delegate, an engine::Event
 * listener or an engine::Routine. The script functions mostly record what they did in Lua globals,
 * which the tests read back after driving the adapter from C++. A script error does not reach the
 * C++ caller: it goes to reports_, and the caller sees a neutral result or an ended routine.
 * LuaRoutineTest adds a shared coroutine function whose steps table shows how far it has run.
 */
#include <functional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "LuaFixture.h"
#include "platform/engine/event/Event.h"
#include "platform/engine/routine/RoutineScheduler.h"

namespace lua_testing {
namespace {

using ::testing::HasSubstr;

using LuaDelegateTest = LuaFixture;

TEST_F(LuaDelegateTest, LuaFunctionsBecomeEachDelegateKind) {
  Run(R"(
    calls = {}
    function action() calls[#calls + 1] = 'action' end
    function text(s) calls[#calls + 1] = 'text ' .. s end
    function number(d) calls[#calls + 1] = 'number ' .. d end
    function combine(a, b) return a * 10 + b end
  )");
  lua::ToAction(Function("action"))();
  lua::ToStringAction(Function("text"))("hi");
  lua::ToDoubleAction(Function("number"))(2.5);
  // 4 * 10 + 2 = 42; swapped arguments would give 24.
  EXPECT_EQ(lua::ToDoubleFunction(Function("combine"))(4.0, 2.0), 42.0);
  EXPECT_EQ(Run("return table.concat(calls, ',')")[0].AsString(), "action,text hi,number 2.5");
  // An empty function gives an empty delegate, so callers can test it before calling.
  EXPECT_FALSE(lua::ToAction(lua::LuaFunction()));
  EXPECT_TRUE(reports_.empty());
}

TEST_F(LuaDelegateTest, DelegatesReportErrorsAndWrongResultsInsteadOfThrowing) {
  Run("function fail() error('delegate failed') end function word() return 'word' end");
  EXPECT_EQ(lua::ToDoubleFunction(Function("fail"))(1.0, 2.0), 0.0);
  // A string cannot serve as the number, so this also gives 0.0 and is reported, although the
  // script itself ran without error.
  EXPECT_EQ(lua::ToDoubleFunction(Function("word"))(1.0, 2.0), 0.0);
  lua::ToAction(Function("fail"))();
  ASSERT_EQ(reports_.size(), 3u);
  EXPECT_THAT(reports_[0].message, HasSubstr("delegate failed"));
  EXPECT_THAT(reports_[1].message, HasSubstr("returned a string, number expected"));
}

TEST_F(LuaDelegateTest, BindingsTakeDelegateParameters) {
  std::function<void()> onUpdate;
  std::function<bool()> predicate;
  std::function<std::string(int64_t)> format;
  lua::ClassBinder<>(state_, "Hooks")
      .Static("InvokeOnUpdate", [&](std::function<void()> f) { onUpdate = std::move(f); })
      .Static("WaitUntil", [&](std::function<bool()> f) { predicate = std::move(f); })
      .Static("SetFormatter",
              [&](std::function<std::string(int64_t)> f) { format = std::move(f); });
  Run(R"(
    ticks = 0
    Hooks.InvokeOnUpdate(function() ticks = ticks + 1 end)
    Hooks.WaitUntil(function() return ticks >= 2 end)
    Hooks.SetFormatter(function(n) return 'n=' .. n end)
  )");
  // Calling an empty std::function throws, so the test stops here if a binding did not store its
  // delegate.
  ASSERT_TRUE(onUpdate && predicate && format);
  // ticks is still 0; the two onUpdate calls bring it to 2, and the predicate turns true.
  EXPECT_FALSE(predicate());
  onUpdate();
  onUpdate();
  EXPECT_TRUE(predicate());
  // The value does not fit in 32 bits, so narrowing on the way to Lua would change the text.
  EXPECT_EQ(format(9000000000), "n=9000000000");
  // nil arrives as an empty std::function and replaces the stored one.
  Run("Hooks.InvokeOnUpdate(nil)");
  EXPECT_FALSE(onUpdate);
  predicate = nullptr;
  format = nullptr;
}

TEST_F(LuaDelegateTest, LuaFunctionsListenToEngineEvents) {
  Run("clicks = 0 function onClick() clicks = clicks + 1 end");
  engine::Event<> clicked;
  const int id = lua::AddListener(clicked, Function("onClick"));
  EXPECT_NE(id, 0);
  clicked.Invoke();
  clicked.Invoke();
  EXPECT_EQ(Global("clicks").AsInteger(), 2);
  EXPECT_TRUE(clicked.RemoveListener(id));
  clicked.Invoke();
  EXPECT_EQ(Global("clicks").AsInteger(), 2);
  // 0 stands for "nothing added", which is why a real listener's id must differ from it.
  EXPECT_EQ(lua::AddListener(clicked, lua::LuaFunction()), 0);
}

class LuaRoutineTest : public LuaFixture {
 protected:
  // blink runs in three steps: up to the bare yield, up to yield(0.5), and then to its end. Each
  // step adds one entry to steps.
  LuaRoutineTest() {
    Run(R"(
      steps = {}
      function blink(label)
        steps[#steps + 1] = label .. ' start'
        coroutine.yield()
        steps[#steps + 1] = 'after a frame'
        coroutine.yield(0.5)
        steps[#steps + 1] = 'after half a second'
      end
    )");
  }
  std::string Steps() { return Run("return table.concat(steps, ', ')")[0].AsString(); }
};

TEST_F(LuaRoutineTest, ALuaFunctionRunsAsARoutineOnTheScheduler) {
  engine::RoutineScheduler scheduler;
  const engine::RoutineHandle handle =
      scheduler.Start(lua::ToRoutine(Function("blink"), {lua::Value("blink")}), 1);
  EXPECT_EQ(Steps(), "blink start");  // the first step runs inside Start
  EXPECT_TRUE(scheduler.IsRunning(handle));

  // Resumes blink after its bare yield; it then asks for 0.5 seconds, so it is due at 0.52. The
  // frames at 0.30 and 0.50 come too early, and the one at 0.53 finishes it.
  scheduler.ResumeFrame(0.02, 0.02);
  EXPECT_EQ(Steps(), "blink start, after a frame");
  scheduler.ResumeFrame(0.30, 0.30);
  scheduler.ResumeFrame(0.50, 0.50);
  EXPECT_EQ(Steps(), "blink start, after a frame");
  scheduler.ResumeFrame(0.53, 0.53);
  EXPECT_EQ(Steps(), "blink start, after a frame, after half a second");
  EXPECT_FALSE(scheduler.IsRunning(handle));
  EXPECT_EQ(scheduler.Count(), 0u);
}

TEST_F(LuaRoutineTest, StepsReportTheYieldsAndTheEnd) {
  engine::Routine routine = lua::ToRoutine(Function("blink"), {lua::Value("hand")});
  engine::StepResult step = routine.Step();
  EXPECT_FALSE(step.ended);
  EXPECT_EQ(step.yielded.Kind(), engine::YieldKind::NextFrame);
  // Stepping by hand does not wait: the next Step runs on at once, although half a second was
  // asked for.
  step = routine.Step();
  EXPECT_FALSE(step.ended);
  EXPECT_EQ(step.yielded.Kind(), engine::YieldKind::Seconds);
  EXPECT_FLOAT_EQ(step.yielded.Duration(), 0.5f);
  EXPECT_TRUE(routine.Step().ended);
  EXPECT_TRUE(routine.Done());
  EXPECT_EQ(Steps(), "hand start, after a frame, after half a second");
}

TEST_F(LuaRoutineTest, AScriptErrorIsReportedAndEndsTheRoutine) {
  Run("function broken() coroutine.yield() error('routine broke') end");
  engine::RoutineScheduler scheduler;
  int hookCalls = 0;
  scheduler.SetErrorHook([&](const std::exception&) { ++hookCalls; });
  const auto handle = scheduler.Start(lua::ToRoutine(Function("broken")), 1);
  scheduler.ResumeFrame(0.02, 0.02);
  EXPECT_FALSE(scheduler.IsRunning(handle));
  // The error has already gone to the reporter and the routine simply ends, so the scheduler's
  // hook is not called and the failure is not announced twice.
  EXPECT_EQ(hookCalls, 0);
  ASSERT_EQ(reports_.size(), 1u);
  EXPECT_EQ(reports_[0].message, "test:1: routine broke");
  EXPECT_THAT(reports_[0].traceback, HasSubstr("in function 'broken'"));
}

TEST_F(LuaRoutineTest, ARoutineOfARetiredStateEndsWithOneLine) {
  engine::Routine routine = lua::ToRoutine(Function("blink"), {lua::Value("old")});
  EXPECT_FALSE(routine.Step().ended);
  // The coroutine is suspended at its first yield when its state goes away; the next Step must end
  // the routine without running the rest of blink.
  ASSERT_TRUE(state_.Reset());
  EXPECT_TRUE(routine.Step().ended);
  EXPECT_EQ(log_.CountContaining("closed or replaced"), 1);
}

}  // namespace
}  // namespace lua_testing
