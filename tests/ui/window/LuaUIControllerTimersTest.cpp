#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/Subsystems.h"
#include "core/lua/LuaHostFixture.h"
#include "core/lua/ScriptBindingList.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/lua/Lua.h"
#include "ui/window/InvokeOpData.h"
#include "ui/window/LuaUIController.h"

namespace {

using orvessa::LuaModule;
using orvessa::LuaUIController;

// One window controller on an active object, its window table `W` set by hand, reachable from
// Lua as `CTRL`; `ticks` counts frames (incremented before the controllers' ticks run).
class TimersTest : public lua_host_testing::LuaHostFixture {
 protected:
  TimersTest() {
    Host().ClearAllCache();
    LuaStateOf(Host()).Reset();
    orvessa::app::RegisterSubsystems();
    orvessa::ScriptBindingList::Shared().InstallInto(LuaStateOf(Host()));
    controller_ = engine::SceneObject::Create("Win")->AddComponent<LuaUIController>();
    Host().SetGloabl("CTRL", lua::Value(static_cast<engine::Object*>(controller_)));
    Lua("W = {} log = {} function note(text) log[#log + 1] = text end");
    controller_->SetLuaTable(Lua("return W").AsTable());
  }
  ~TimersTest() override { Lua("W = nil CTRL = nil log = nil"); }

  static LuaModule& Host() { return *LuaModule::Instance(); }
  lua::Value Lua(const std::string& code) {
    lua::Value result;
    try {
      Host().ExecuteCode(code, "=test", result);
    } catch (const std::exception& error) {
      ADD_FAILURE() << "Lua failed: " << error.what();
    }
    return result;
  }
  // Steps frames, noting "frame <n>" before each one's timers run.
  void Frames(int count) {
    for (int i = 0; i < count; ++i) {
      Lua("frame = (frame or 0) + 1 note('frame ' .. frame)");
      Step();
    }
  }
  std::string Log() { return Lua("return table.concat(log, ' ')").AsString(); }

  LuaUIController* controller_ = nullptr;
};

TEST_F(TimersTest, CallbacksStayWhileTheyReturnTrue) {
  struct Case {
    const char* name;
    const char* setup;
    int frames;
    const char* log;
  };
  for (const Case& item : {
           Case{"OneShotRunsOnTheNextTick",
                "CTRL:InvokeOnUpdate(function(v) note('f' .. tostring(v)) end, nil, 0)", 3,
                "frame 1 fnil frame 2 frame 3"},
           Case{"TrueThreeTimesGivesFourTicks",
                "local n = 0 CTRL:InvokeOnUpdate(function() n = n + 1 note('f' .. n) "
                "return n < 4 end, 0)",
                6, "frame 1 f1 frame 2 f2 frame 3 f3 frame 4 f4 frame 5 frame 6"},
           Case{"TwoDueEntriesBothRunInOnePass",
                "CTRL:InvokeOnUpdate(function() note('a') return false end, 0)\n"
                "CTRL:InvokeOnUpdate(function() note('b') end, 0)",
                2, "frame 1 a b frame 2"},
           Case{"ANameIsLookedUpWhenTheTimerIsMade",
                "CTRL:InvokeOnUpdate('Later', 'x', 0) W.Later = function() note('later') end", 2,
                "frame 1 frame 2"},
           Case{"ATableFunctionByName",
                "W.Poll = function(v) note('poll ' .. v) end CTRL:InvokeOnUpdate('Poll', 'x', 0)",
                2, "frame 1 poll x frame 2"},
       }) {
    SCOPED_TRACE(item.name);
    Lua("log = {} frame = 0 CTRL:CancelInvokeOnUpdate()");
    Step();
    Lua("log = {}");
    Lua(item.setup);
    Frames(item.frames);
    EXPECT_EQ(Log(), item.log);
  }
  // A cancellation and a new timer of the same function in one frame: the cancellation is
  // merged first, so only the new timer runs.
  Lua("log = {} frame = 0 CTRL:CancelInvokeOnUpdate()");
  Step();
  Lua("f = function() note('f') return true end CTRL:InvokeOnUpdate(f, 0)");
  Frames(1);
  Lua("log = {} CTRL:CancelInvokeOnUpdate(f) CTRL:InvokeOnUpdate(f, 0)");
  Frames(2);
  EXPECT_EQ(Log(), "frame 2 f frame 3 f");
  Lua("log = {} CTRL:CancelInvokeOnUpdate(f)");
  Frames(1);
  EXPECT_EQ(Log(), "frame 4");
}

TEST_F(TimersTest, ALoopBehindTheClockCatchesUpOncePerPass) {
  Lua("CTRL:InvokeOnLoop(function(v) note(v) return true end, 'loop', 2)");
  Step();
  // A stall of 7 seconds: due times 2, 4 and 6 are all behind the clock.
  Clock().AdvanceMonotonic(7.0);
  Lua("log = {}");
  Frames(4);
  EXPECT_EQ(Log(), "frame 1 loop frame 2 loop frame 3 loop frame 4");
  // Then every 2 s: any 100 frames of 0.02 s hold exactly one due time.
  for (int round = 0; round < 2; ++round) {
    Lua("log = {}");
    Frames(100);
    EXPECT_EQ(Lua("local n = 0 for _, v in ipairs(log) do if v == 'loop' then n = n + 1 end "
                  "end return n")
                  .AsInteger(),
              1);
  }
}

TEST_F(TimersTest, CancellingEverythingAndTheFixedRateList) {
  Lua("CTRL:InvokeOnUpdate(function() note('u') return true end, 0)\n"
      "CTRL:InvokeOnFixedLoop(function() note('x') return true end, nil, 0)");
  Step();
  Lua("log = {} CTRL:CancelInvokeOnFixedUpdate() CTRL:CancelInvokeOnUpdate()");
  Step();
  // The per-frame timer is gone; the fixed-rate one keeps running at every fixed step.
  const std::string log = Log();
  EXPECT_EQ(log.find('u'), std::string::npos) << log;
  EXPECT_NE(log.find('x'), std::string::npos) << log;
}

TEST_F(TimersTest, AClosedWindowsTimersWaitAndADestroyedOnesAreDroppedUncalled) {
  Lua("CTRL:InvokeOnUpdate(function() note('t') return true end, 0)");
  controller_->GetSceneObject()->SetActive(false);
  Frames(2);
  EXPECT_EQ(Log(), "frame 1 frame 2");
  controller_->GetSceneObject()->SetActive(true);
  Frames(1);
  EXPECT_EQ(Log(), "frame 1 frame 2 frame 3 t");
  const int pooled = orvessa::InvokeOpData::PoolCount();
  engine::DestroyImmediate(controller_->GetSceneObject());
  Lua("log = {}");
  Frames(1);
  EXPECT_EQ(Log(), "frame 4");
  EXPECT_EQ(orvessa::InvokeOpData::PoolCount(), pooled + 1);
}

// A callback that destroys its own window at once ends the pass: the window's other due
// timers, in that pass and later, are dropped uncalled, and nothing of the freed controller
// is touched (AddressSanitizer reports a use after free otherwise).
TEST_F(TimersTest, ACallbackThatDestroysItsWindowEndsThePass) {
  for (const char* destroy :
       {"Object.DestroyImmediate(DOOMED.SceneObject)", "Object.DestroyImmediate(DOOMED)"}) {
    SCOPED_TRACE(destroy);
    auto* doomed = engine::SceneObject::Create("Doomed")->AddComponent<LuaUIController>();
    Host().SetGloabl("DOOMED", lua::Value(static_cast<engine::Object*>(doomed)));
    doomed->SetLuaTable(Lua("return W").AsTable());
    Lua(std::string("log = {} frame = 0\n"
                    "DOOMED:InvokeOnUpdate(function() note('first') ") +
        destroy +
        " return true end, 0)\n"
        "DOOMED:InvokeOnUpdate(function() note('second') return true end, 0)\n"
        "DOOMED:InvokeOnLoop(function() note('loop') return true end, nil, 0)");
    const int pooled = orvessa::InvokeOpData::PoolCount();
    Frames(2);
    EXPECT_EQ(Log(), "frame 1 first frame 2");
    EXPECT_EQ(orvessa::InvokeOpData::PoolCount(), pooled + 3);
  }
}

}  // namespace
