#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ScriptFixture.h"
#include "core/lua/CFiber.h"
#include "platform/engine/core/ObjectStore.h"
#include "platform/engine/core/SceneObject.h"

namespace orvessa_testing {
namespace {

// Scripts play Lua functions on the scheduler. Each routine notes its steps in the global list
// "steps" ("<routine><step>"); Steps() joins it.
class CFiberLua : public ScriptFixture {
 protected:
  CFiberLua() {
    Run(R"(
      steps = {}
      function note(text) steps[#steps + 1] = text end
      fiber = CFiber.Instance
    )");
  }

  // The scheduler goes first, taking its routines (and their Lua references) with it.
  void TearDown() override {
    engine::DestroyImmediate(orvessa::CFiber::Instance()->GetSceneObject());
    ScriptFixture::TearDown();
  }

  std::string Steps() {
    const std::vector<lua::Value> joined = Run("return table.concat(steps, ',')");
    return joined.empty() ? std::string("<none>") : joined[0].AsString();
  }
  // The steps noted at each of the next `ticks` frames.
  std::vector<std::string> StepsPerTick(int ticks) {
    std::vector<std::string> perTick;
    for (int i = 0; i < ticks; ++i) {
      Run("steps = {}");
      Step();
      perTick.push_back(Steps());
    }
    return perTick;
  }
};

TEST_F(CFiberLua, LuaFunctionRunsItsFirstStepAtOnceThenOneStepAPass) {
  Run(R"(
    first = fiber:PlayCoroutine(function()
      note('a1') coroutine.yield() note('a2') coroutine.yield(nil) note('a3')
    end)
    second = fiber:PlayCoroutine(function() note('b1') coroutine.yield('other') note('b2') end)
  )");
  EXPECT_EQ(Steps(), "a1,b1");
  EXPECT_GT(Global("second").AsInteger(), Global("first").AsInteger());
  EXPECT_EQ(StepsPerTick(3), (std::vector<std::string>{"a2,b2", "a3", ""}));
  // An ended routine is gone: killing it is an error for the script.
  EXPECT_NE(ErrorOf("fiber:KillCoroutine(first)").find("no routine has the id"), std::string::npos);
  EXPECT_TRUE(reports_.empty());
}

TEST_F(CFiberLua, YieldedSecondsAreWaitedOnTheSchedulersComponent) {
  // 0.1 s of scaled time is five frames of the fixture's clock.
  Run("fiber:PlayCoroutine(function() note('before') coroutine.yield(0.1) note('after') end)");
  const std::vector<std::string> perTick = StepsPerTick(8);
  int resumedAt = -1;
  for (int i = 0; i < static_cast<int>(perTick.size()); ++i) {
    if (perTick[i] == "after") resumedAt = i + 1;
  }
  EXPECT_GE(resumedAt, 5) << "resumed before its seconds had passed";
  EXPECT_LE(resumedAt, 7) << "not resumed once its seconds had passed";
}

TEST_F(CFiberLua, ScriptsSetTheTimeScaleAndKillRoutines) {
  Run(R"(
    fiber.TimeScale = 3
    counter = fiber:PlayCoroutine(function()
      local n = 0
      while true do n = n + 1 note('c' .. n) coroutine.yield() end
    end)
  )");
  EXPECT_EQ(StepsPerTick(1), (std::vector<std::string>{"c2,c3,c4"}));
  EXPECT_EQ(ErrorOf("assert(fiber:KillCoroutine(counter) == true) "
                    "assert(fiber.TimeScale == 3) fiber.TimeScale = 1"),
            "");
  EXPECT_EQ(StepsPerTick(2), (std::vector<std::string>{"", ""}));
}

TEST_F(CFiberLua, FailingOrMissingFunctionsEndWithoutStoppingTheOthers) {
  Run(R"(
    fiber:PlayCoroutine(function() note('bad') coroutine.yield() error('routine broke') end)
    fiber:PlayCoroutine(nil)
    fiber:PlayCoroutine(function() note('good1') coroutine.yield() note('good2') end)
  )");
  EXPECT_TRUE(log_.Contains("Lua routine refused"));
  EXPECT_EQ(StepsPerTick(2), (std::vector<std::string>{"good2", ""}));
  ASSERT_EQ(reports_.size(), 1u);
  EXPECT_NE(reports_[0].message.find("routine broke"), std::string::npos);
}

}  // namespace
}  // namespace orvessa_testing
