/*
 * Drives composite waits from Lua: one test starts a C++ wait with DoRun, the other a Lua function
 * with CFiberBase.StartCoroutine. Each runs its script first, then steps frames so the routine can
 * advance, and last reads the outcome from the C++ object or from Lua globals.
 */
#include <memory>

#include <gtest/gtest.h>

#include "core/lua/CFiberBase_lua.h"
#include "core/lua/ScriptFixture.h"
#include "platform/engine/routine/Routine.h"

namespace orvessa_testing {
namespace {

// A composite wait of three steps, counting them.
class ThreeStepWait : public orvessa::CFiberBase {
 public:
  engine::Routine Wait() override { return Body(&ran); }
  int ran = 0;

 private:
  static engine::Routine Body(int* ran) {
    for (int i = 0; i < 3; ++i) {
      ++*ran;
      co_yield nullptr;
    }
  }
};

using CFiberBaseScript = ScriptFixture;

TEST_F(CFiberBaseScript, DoRunRunsTheWaitOnTheSchedulerAndScriptsReadAndSetIsFinish) {
  auto wait = std::make_shared<ThreeStepWait>();
  // Starts out true, so the false that the script reads after DoRun can only come from DoRun.
  wait->IsFinish = true;
  lua::PushShared<orvessa::CFiberBase>(state_.Raw(), wait);
  lua_setglobal(state_.Raw(), "wait");

  const auto started = Run("return wait:DoRun() ~= 0, wait.IsFinish");
  ASSERT_EQ(started.size(), 2u);
  EXPECT_TRUE(started[0].AsBool());
  EXPECT_FALSE(started[1].AsBool());  // DoRun clears it as it starts
  // The body yields three times; five frames leave room for it to end and for IsFinish to turn
  // true.
  StepFrames(5);
  EXPECT_EQ(wait->ran, 3);
  EXPECT_TRUE(Run("return wait.IsFinish")[0].AsBool());

  Run("wait.IsFinish = false");
  EXPECT_FALSE(wait->IsFinish);
}

TEST_F(CFiberBaseScript, StartCoroutineRunsALuaFunctionOnTheScheduler) {
  Run(R"(
    steps = 0
    handle = CFiberBase.StartCoroutine(function()
      steps = steps + 1
      coroutine.yield()
      steps = steps + 1
    end)
  )");
  StepFrames(3);
  EXPECT_EQ(Global("steps").AsInteger(), 2);
  EXPECT_NE(Global("handle").AsInteger(), 0);
}

}  // namespace
}  // namespace orvessa_testing
