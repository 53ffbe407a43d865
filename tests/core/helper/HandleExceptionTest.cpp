/*
 * Checks how an exception becomes one error line in the log and, with the error panel on, a
 * warning on the overlay. Two tests hand exceptions straight to the helper; a third lets a failing
 * Lua call reach it through the installed error reporter. The panel switch, the overlay and the
 * reporter outlive a single call, so the fixture sets the switch before each test and removes the
 * reporter after it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

#include "core/entry/AppEngine.h"
#include "core/entry/EntryFixture.h"
#include "core/helper/Helper.h"
#include "core/helper/ScriptErrorReporting.h"
#include "core/settings/AppDefine.h"
#include "device/diagnostics/FpsWatcher.h"
#include "platform/engine/core/ObjectStore.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/lua/ErrorReporter.h"
#include "platform/lua/LuaException.h"
#include "platform/lua/LuaFunction.h"
#include "platform/lua/LuaState.h"

namespace {

using orvessa::AppDefine;
using orvessa::AppEngine;
using orvessa::Helper;

// A real player and, unless a test destroys it, an engine host made the way the entry makes
// it. The error panel starts on; the fixture puts the switch back afterwards.
class HandleException : public entry_testing::EntryFixture {
 protected:
  HandleException() : host_(AppEngine::New(engine::SceneObject::Create("Host"), {})) {
    AppDefine::ErrorPanel = 1;
    // Drops whatever the set-up logged, so the tests count error lines from zero.
    log_.Clear();
  }
  ~HandleException() override { lua::SetErrorReporter(nullptr); }

  // Null while no report has shown a warning; the panel cases use this to tell that nothing was
  // shown.
  static orvessa::FpsWatcher* Overlay() { return AppEngine::RenderWatcher.get(); }

  // The one error line the report must have written, or a failure.
  std::string OnlyErrorLine() {
    const auto errors = log_.Errors();
    // ASSERT cannot be used in a function that returns a value, so the check goes on, and the
    // empty list is handled below before front() is read.
    EXPECT_EQ(errors.size(), 1u);
    return errors.empty() ? std::string() : errors.front();
  }

  AppEngine* host_;
};

// A warning needs both the switch at 1 and a living host. The NoHost case shows that the error
// line is written without one.
struct PanelCase {
  const char* name;
  int errorPanel;
  bool withHost;
  bool warningShown;
};

class HandleExceptionPanel : public HandleException,
                             public ::testing::WithParamInterface<PanelCase> {};

TEST_P(HandleExceptionPanel, WritesOneErrorLineAndWarnsOnlyWhenThePanelIsOn) {
  AppDefine::ErrorPanel = GetParam().errorPanel;
  if (!GetParam().withHost) {
    // From here host_ dangles, so the checks below touch it only when withHost is set.
    engine::DestroyImmediate(host_);
    ASSERT_EQ(AppEngine::EngineInstance(), nullptr);
  }
  StepFrames(3);
  // No frame passes between this and the report, so the error line must begin with the same tick
  // text.
  const std::string tick = Helper::Tick();

  Helper::HandleException(std::runtime_error("bad {0} value"), "UI");

  // The exception text is an argument, never a format: its braces stay as they are.
  EXPECT_EQ(OnlyErrorLine(), tick + " UI std::runtime_error: bad {0} value\n");
  EXPECT_TRUE(log_.Warnings().empty());
  if (!GetParam().warningShown) {
    EXPECT_EQ(Overlay(), nullptr);
    if (GetParam().withHost) {
      EXPECT_FALSE(host_->ShowFps);
    }
    return;
  }
  ASSERT_NE(Overlay(), nullptr);
  EXPECT_TRUE(host_->ShowFps);
  EXPECT_TRUE(Overlay()->IsWarningShown());
  EXPECT_EQ(Overlay()->WarningText->GetText(), "std::runtime_error: bad {0} value");
}

INSTANTIATE_TEST_SUITE_P(HandleException, HandleExceptionPanel,
                         ::testing::Values(PanelCase{"PanelOn", 1, true, true},
                                           PanelCase{"PanelOff", 0, true, false},
                                           PanelCase{"NoHost", 1, false, false}),
                         [](const ::testing::TestParamInfo<PanelCase>& param) {
                           return std::string(param.param.name);
                         });

void ThrowNested() {
  try {
    throw std::out_of_range("index 7");
  } catch (...) {
    // Must run inside the catch block: there the out_of_range is the current exception and is kept
    // as the inner one.
    std::throw_with_nested(std::logic_error("table read failed"));
  }
}

struct TextCase {
  const char* name;
  std::function<void()> raise;
  const char* fullText;
};

TEST_F(HandleException, TheFullTextNamesTypeMessageStackAndInnerExceptions) {
  const TextCase cases[] = {
      {"script error",
       [] { throw lua::LuaException("test:1: x", "stack traceback:\n\t[C]: in ?"); },
       "lua::LuaException: test:1: x\nstack traceback:\n\t[C]: in ?"},
      {"script error without stack", [] { throw lua::LuaException("refused handle"); },
       "lua::LuaException: refused handle"},
      {"nested", ThrowNested,
       "std::logic_error: table read failed\n ---> std::out_of_range: index 7"},
  };
  for (const TextCase& c : cases) {
    log_.Clear();
    try {
      c.raise();
      ADD_FAILURE() << c.name << ": nothing was thrown";
    } catch (const std::exception& caught) {
      Helper::HandleException(caught);
    }
    // The line is tick, space, tag, space, text; with an empty tag two spaces are left between
    // tick and text.
    EXPECT_EQ(OnlyErrorLine(), Helper::Tick() + "  " + c.fullText + "\n") << c.name;
    ASSERT_NE(Overlay(), nullptr) << c.name;
    // Nothing clears the overlay between the cases, so this also shows that each report replaces
    // the text of the one before.
    EXPECT_EQ(Overlay()->WarningText->GetText(), c.fullText) << c.name;
  }
}

TEST_F(HandleException, ScriptErrorsOfLuaCallsReachItWithAnEmptyTag) {
  orvessa::InstallScriptErrorReporting();
  lua::LuaState state;
  state.DoString("function fail() error('broken script') end", "=test");
  const lua::LuaFunction fail = state.GetGlobal("fail").AsFunction();

  // The failing call returns false and throws nothing to its caller; the error is seen through the
  // reporter alone.
  EXPECT_FALSE(fail.Call1());

  const std::string expected = "lua::LuaException: test:1: broken script\nstack traceback:";
  const std::string line = OnlyErrorLine();
  // rfind with position 0 can match only at the start, so the rest of the traceback is left open.
  EXPECT_EQ(line.rfind(Helper::Tick() + "  " + expected, 0), 0u) << line;
  EXPECT_TRUE(line.ends_with("\n")) << line;
  ASSERT_NE(Overlay(), nullptr);
  EXPECT_EQ(Overlay()->WarningText->GetText().rfind(expected, 0), 0u)
      << Overlay()->WarningText->GetText();
  EXPECT_TRUE(host_->ShowFps);

  // Every failed call is one report, whichever form the caller used.
  log_.Clear();
  EXPECT_FALSE(fail.Call().has_value());
  EXPECT_EQ(log_.Errors().size(), 1u);
}

}  // namespace
