#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/helper/ScriptCommands.h"
#include "core/lua/KEGUITools.h"
#include "core/lua/LuaModule.h"
#include "core/lua/ScriptFixture.h"
#include "core/settings/PPV2Manager.h"
#include "support/ScopedSettings.h"

namespace {

class HelperServicesTest : public orvessa_testing::ScriptFixture {
 protected:
  HelperServicesTest() {
    // Made before the test's state takes over: the host's first creation hands the toolkit
    // its own state.
    orvessa::LuaModule::Instance();
    orvessa::SetToolkitLuaState(&state_);
  }
  int64_t Calls() { return Global("calls").AsInteger(); }
};

struct StagedCase {
  const char* name;
  bool full;
  // The end function runs at the end of this frame after the call.
  int frames;
};

class HelperStagedCollection : public HelperServicesTest,
                               public ::testing::WithParamInterface<StagedCase> {};

// Every stage waits for the end of a frame: the full collection's four stages take four
// frames, the small one's loader pass one; then the end function, with one nil argument.
TEST_P(HelperStagedCollection, CallsTheEndFunctionAfterOneFramePerStage) {
  const StagedCase& c = GetParam();
  Run(std::string("calls, args = 0, -1\n Helper.DoGC(") + (c.full ? "true" : "false") +
      ", function(...) calls = calls + 1; args = select('#', ...) end)");
  for (int frame = 0; frame < c.frames; ++frame) {
    EXPECT_EQ(Calls(), 0) << "after " << frame << " frames";
    Step();
  }
  EXPECT_EQ(Calls(), 1);
  EXPECT_EQ(Global("args").AsInteger(), 0);
  StepFrames(3);
  EXPECT_EQ(Calls(), 1);
}

INSTANTIATE_TEST_SUITE_P(Helper, HelperStagedCollection,
                         ::testing::Values(StagedCase{"Full", true, 4},
                                           StagedCase{"Small", false, 1}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(HelperServicesTest, CollectionsRunSideBySideAndAScriptErrorStopsNoOther) {
  Run(R"(
    calls = 0
    Helper.DoGC(true, function() calls = calls + 10 end)
    Helper.DoGC(false, function() error('end failed') end)
    Helper.DoGC(false, function() calls = calls + 1 end)
  )");
  Step();
  EXPECT_EQ(Calls(), 1);
  ASSERT_EQ(reports_.size(), 1U);
  EXPECT_NE(reports_[0].message.find("end failed"), std::string::npos);
  StepFrames(3);
  EXPECT_EQ(Calls(), 11);
}

TEST_F(HelperServicesTest, ACollectionWithoutEndFunctionIsRefused) {
  Run("Helper.DoGC(true)");
  EXPECT_TRUE(log_.Contains("Helper.DoGC: no end function"));
  StepFrames(5);
  EXPECT_TRUE(reports_.empty());
}

struct DelayCase {
  const char* name;
  const char* call;
  // Not called yet after this many frames; called once after `calledBy` frames.
  int notYetAfter;
  int calledBy;
};

class HelperDelayedCalls : public HelperServicesTest,
                           public ::testing::WithParamInterface<DelayCase> {};

TEST_P(HelperDelayedCalls, CallTheFunctionOnceWhenTheDelayIsOver) {
  const DelayCase& c = GetParam();
  Run(std::string("calls = 0\n local count = function(...) calls = calls + 1 + select('#', ...) "
                  "end\n") +
      c.call);
  if (c.notYetAfter >= 0) {
    StepFrames(c.notYetAfter);
    EXPECT_EQ(Calls(), 0);
  }
  StepFrames(c.calledBy - std::max(c.notYetAfter, 0));
  EXPECT_EQ(Calls(), 1);
  StepFrames(5);
  EXPECT_EQ(Calls(), 1);
}

// Frames are 0.02 s of game time.
INSTANTIATE_TEST_SUITE_P(
    Helper, HelperDelayedCalls,
    ::testing::Values(
        DelayCase{"ZeroFramesCallsAtOnce", "Helper.InvokeFrameDelay(0, count)", -1, 0},
        DelayCase{"OneFrameCallsAtTheEndOfTheNextFrame", "Helper.InvokeFrameDelay(1, count)", 0, 1},
        DelayCase{"ThreeFrames", "Helper.InvokeFrameDelay(3, count)", 2, 3},
        DelayCase{"TenthOfASecond", "Helper.InvokeTimeDelay(0.1, count)", 4, 6},
        DelayCase{"OneSecond", "Helper.InvokeTimeDelay(1, count)", 49, 51}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(HelperServicesTest, AScriptErrorInADelayedCallIsReportedNotRaised) {
  Run(R"(
    calls = 0
    Helper.InvokeFrameDelay(1, function() error('frame boom') end)
    Helper.InvokeTimeDelay(0.02, function() error('time boom') end)
    Helper.InvokeFrameDelay(1, function() calls = calls + 1 end)
  )");
  StepFrames(3);
  EXPECT_EQ(Calls(), 1);
  // The seconds wait ends in the frame's routines, before its end-of-frame point.
  ASSERT_EQ(reports_.size(), 2U);
  EXPECT_NE(reports_[0].message.find("time boom"), std::string::npos);
  EXPECT_NE(reports_[1].message.find("frame boom"), std::string::npos);
}

TEST_F(HelperServicesTest, ADelayedCallWithoutFunctionIsRefused) {
  Run("Helper.InvokeFrameDelay(1) Helper.InvokeTimeDelay(0.5, nil)");
  EXPECT_TRUE(log_.Contains("Helper.InvokeFrameDelay: no function"));
  EXPECT_TRUE(log_.Contains("Helper.InvokeTimeDelay: no function"));
}

TEST_F(HelperServicesTest, TheRegionalCodeComesFromTheSdkBridge) {
  EXPECT_EQ(Run("return Helper.GetRegionalCode()")[0].AsString(), "US");
  EXPECT_TRUE(log_.Contains("--SDK.GetRegionalCode TwoLetterISORegionName: US \n"));
}

// The hooks stay registered for the process; they only count.
int firstHookRuns = 0;
int lateHookRuns = 0;

TEST_F(HelperServicesTest, TheFirstCommandBuildsTheTableAndRunsTheHooksOnce) {
  testing_support::ScopedValue<bool> noPP(orvessa::PPV2Manager::noPP);
  orvessa::ScriptCommands::ResetStatics();
  firstHookRuns = 0;
  lateHookRuns = 0;
  orvessa::ScriptCommands::WhenBuilt("test first", [] { ++firstHookRuns; });
  // The same name again (a subsystem registered twice) adds nothing.
  orvessa::ScriptCommands::WhenBuilt("test first", [] { ++firstHookRuns; });
  EXPECT_EQ(firstHookRuns, 0);
  EXPECT_FALSE(orvessa::ScriptCommands::IsBuilt());

  // Any name builds the table, an unknown one included.
  Run("Helper.DoCmd('NoSuchCommand')");
  EXPECT_TRUE(orvessa::ScriptCommands::IsBuilt());
  EXPECT_EQ(firstHookRuns, 1);
  EXPECT_EQ(orvessa::ScriptCommands::Get().Count(), 21U);
  Run("Helper.DoCmd('NotUsePP') Helper.DoCmd('NoSuchCommand', {})");
  EXPECT_EQ(firstHookRuns, 1);

  // A hook registered once the table exists runs at once, and once.
  orvessa::ScriptCommands::WhenBuilt("test late", [] { ++lateHookRuns; });
  EXPECT_EQ(lateHookRuns, 1);
  Run("Helper.DoCmd('NotUsePP')");
  EXPECT_EQ(lateHookRuns, 1);
  EXPECT_EQ(firstHookRuns, 1);
}

}  // namespace
