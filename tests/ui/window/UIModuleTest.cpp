/*
 * Drives the window manager from C++ and from Lua and compares the exact sequence of script
 * functions, events and callbacks that follows. Windows are packed as bundles with recording
 * scripts, whose notes land in the Lua list 'calls' that Calls() reads back. Loading takes frames,
 * so a test issues its calls, steps until the window's record is initialised or has stopped
 * loading, and then checks the list, the record and the manager's counters. The events are static
 * and the screen size belongs to the process, so both are put back after use.
 */
#include "ui/window/UIModule.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/app/Screen.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "ui/window/LuaUIController.h"
#include "ui/window/WindowFixture.h"

namespace {

using orvessa::UILoadState;
using orvessa::UIModule;
using Strings = std::vector<std::string>;

// Windows "Shop" (own bundle at ui/shop.prefab, reached by the fallback path) and "Bag" (in
// the indexed bundle at prefabs/ui/bag.prefab), both recording their calls.
class UIModuleTest : public window_test::WindowFixture {
 protected:
  // The noteCall helper defined below builds a callback that notes its tag, the controller's name
  // or 'nil', and its arguments joined by commas. CallUI('Shop', noteCall('callback'), {7})
  // therefore leaves "callback Shop 7", and an empty argument list leaves a trailing space.
  UIModuleTest() {
    PackWindows({{"ui/shop.prefab", WindowJson("Shop")}},
                {{"prefabs/ui/bag.prefab", WindowJson("Bag")}});
    WriteWindowScript("Shop", "Shop", RecordingScript("Shop"));
    WriteWindowScript("Bag", "Bag", RecordingScript("Bag"));
    // The manager's events note themselves among the script's calls.
    Lua("UIModule.OnInitEvent:Add(function(c) calls[#calls + 1] = 'initEvent ' .. c.UIName end)\n"
        "UIModule.OnOpenEvent:Add(function(c) calls[#calls + 1] = 'openEvent ' .. c.UIName end)\n"
        "UIModule.OnCloseEvent:Add(function(c) calls[#calls + 1] = 'closeEvent ' .. c.UIName end)\n"
        "function noteCall(tag) return function(ctrl, args)\n"
        "  calls[#calls + 1] = tag .. ' ' .. (ctrl and ctrl.UIName or 'nil') .. ' ' ..\n"
        "    table.concat(args, ',') end end");
  }
  // The events are static and outlive the fixture. Handlers left on them would still be attached
  // when the next test adds its own.
  ~UIModuleTest() override {
    UIModule::OnInitEvent->Clear();
    UIModule::OnOpenEvent->Clear();
    UIModule::OnCloseEvent->Clear();
  }

  // A name without a record gives false instead of a script error, so this can be polled before
  // the record exists, as for a clone.
  bool Inited(const std::string& name) {
    return Lua("local s = UIModule.Instance.UIWindows['" + name +
               "'] return s ~= nil and s.IsInited")
        .AsBool();
  }
  // Returns null for an unknown name, so callers that dereference the result must know the record
  // is there. The shared pointer keeps a record usable even after the manager has dropped it.
  std::shared_ptr<UILoadState> Record(const std::string& name) {
    for (const auto& [key, record] : Windows().UIWindows()) {
      if (key == name) return record;
    }
    return nullptr;
  }
};

TEST_F(UIModuleTest, OpeningAnUnloadedWindowRunsTheLifeCycleInOrder) {
  // The state is copied into 'loading' within the same chunk, before any frame runs. It therefore
  // shows the window known and loading, not yet open, with one load counted.
  Lua(""
      "state = UIModule.Instance:OpenWindow('Shop', {'a', 'b'})\n"
      "UIModule.Instance:CallUI('Shop', noteCall('callback'), {7})\n"
      "loading = {state.IsLoading, UIModule.Instance:IsLoad('Shop'), "
      "UIModule.Instance:IsOpen('Shop'), "
      "UIModule.Instance.LoadingUICount}");
  // table.concat accepts strings and numbers but not booleans, hence the tostring around the first
  // three values.
  EXPECT_EQ(Lua("return table.concat({tostring(loading[1]), tostring(loading[2]),"
                " tostring(loading[3]), loading[4]}, ' ')")
                .AsString(),
            "true true false 1");

  ASSERT_TRUE(StepUntilDone([&] { return Inited("Shop"); }));

  // Each event follows the script function it belongs to, and a callback queued during the load
  // runs only after the window has opened.
  EXPECT_EQ(Calls(), (Strings{"OnInit Shop Shop", "initEvent Shop", "OnOpen Shop a,b",
                              "openEvent Shop", "callback Shop 7"}));
  EXPECT_EQ(Windows().LoadingUICount(), 0);
  EXPECT_TRUE(Windows().IsOpen("Shop"));
  EXPECT_EQ(OpenCount(), 1);
  engine::SceneObject* window = Windows().GetUIBase("Shop")->GetSceneObject();
  EXPECT_EQ(window->GetName(), "Shop");
  EXPECT_EQ(window->GetTransform()->GetParent()->GetSceneObject()->GetName(), "UIRoot");
  EXPECT_EQ(window->GetComponent<engine::ui::Canvas>()->GetRenderMode(),
            engine::ui::RenderMode::ScreenSpaceCamera);
  EXPECT_NE(dynamic_cast<orvessa::LuaUIController*>(Windows().GetUIBase("Shop")), nullptr);
  EXPECT_TRUE(log_.Errors().empty());
}

TEST_F(UIModuleTest, OpensAndClosesWhileLoading) {
  struct Case {
    const char* name;
    const char* calls;  // run in one frame
    Strings expected;
    bool open;
  };
  for (const Case& item : {
           // The second open reuses the record and replaces the waiting arguments, so OnOpen runs
           // once, with 'second'.
           Case{"TwoOpensOneFrame",
                "UIModule.Instance:OpenWindow('Shop', {'first'}) "
                "UIModule.Instance:OpenWindow('Shop', {'second'})",
                {"OnInit Shop Shop", "initEvent Shop", "OnOpen Shop second", "openEvent Shop"},
                true},
           // The window loads, initialises and stays hidden; the queued callback still runs.
           Case{"OpenThenClose",
                "UIModule.Instance:OpenWindow('Shop', {'x'}) UIModule.Instance:CallUI('Shop', "
                "noteCall('cb'), {}) "
                "UIModule.Instance:CloseWindow('Shop')",
                {"OnInit Shop Shop", "initEvent Shop", "cb Shop "},
                false},
       }) {
    SCOPED_TRACE(item.name);
    // Each case must begin without records. The step lets the previous window's destruction
    // finish, and the list is cleared after it so that notes from that destruction do not count.
    Windows().DestroyAllWindows();
    Step();
    ClearCalls();
    Lua(item.calls);
    // However many calls the case makes for the name in one frame, they share a single record.
    EXPECT_EQ(Windows().UIWindows().size(), 1U);
    ASSERT_TRUE(StepUntilDone([&] { return Inited("Shop"); }));
    EXPECT_EQ(Calls(), item.expected);
    EXPECT_EQ(Windows().IsOpen("Shop"), item.open);
    EXPECT_EQ(Windows().LoadingUICount(), 0);
  }
}

TEST_F(UIModuleTest, ReopenAndCloseOfAKnownWindow) {
  Windows().OpenWindow("Shop", UILoadState::Args{});
  ASSERT_TRUE(StepUntilDone([&] { return Inited("Shop"); }));
  // Whether the window shows while its script closes tells if it went inactive in between.
  Lua("local c = UIModule.Instance:GetUIBase('Shop')\n"
      "local t = c:GetLua()\n"
      "local close = t.OnClose\n"
      "t.OnClose = function(self) close(self)\n"
      "  calls[#calls + 1] = 'showing ' .. tostring(UIModule.Instance:IsOpen('Shop')) end");
  ClearCalls();

  // Opening a window that is already open closes it first, without hiding it in between: 'showing
  // true' is noted during OnClose. The window then opens with the new arguments, and the open
  // count stays at 1.
  Lua("UIModule.Instance:OpenWindow('Shop', {'again'})");
  EXPECT_EQ(Calls(), (Strings{"OnClose Shop", "showing true", "closeEvent Shop",
                              "OnOpen Shop again", "openEvent Shop"}));
  EXPECT_EQ(OpenCount(), 1);

  ClearCalls();
  // The script and the event hear of both closes, but the count drops only once: one open and two
  // closes leave 0, not -1.
  Lua("UIModule.Instance:CloseWindow('Shop') UIModule.Instance:CloseWindow('Shop')");
  // A closed static window closes again; it stays loaded.
  EXPECT_EQ(Calls(), (Strings{"OnClose Shop", "showing false", "closeEvent Shop", "OnClose Shop",
                              "showing false", "closeEvent Shop"}));
  EXPECT_EQ(OpenCount(), 0);
  EXPECT_TRUE(Windows().IsLoad("Shop"));
  EXPECT_FALSE(Windows().IsOpen("Shop"));
}

TEST_F(UIModuleTest, CallUIOnUnloadedAndLoadedWindows) {
  // Calling an unloaded window starts its load. Nothing runs until the window is initialised, and
  // the window is not opened by it, so no OnOpen appears.
  Lua("UIModule.Instance:CallUI('Bag', noteCall('first'), {1})");
  EXPECT_EQ(Calls(), Strings{});
  ASSERT_TRUE(StepUntilDone([&] { return Inited("Bag"); }));
  EXPECT_EQ(Calls(), (Strings{"OnInit Bag Bag", "initEvent Bag", "first Bag 1"}));
  EXPECT_FALSE(Windows().IsOpen("Bag"));

  ClearCalls();
  // On a loaded window the callback runs inside the call itself, which is why no step is needed
  // before the check.
  Lua("UIModule.Instance:CallUI('Bag', noteCall('second'), {2})");
  EXPECT_EQ(Calls(), Strings{"second Bag 2"});
}

TEST_F(UIModuleTest, ACloneClosedBeforeItsTemplateArrivesIsInitialisedClosedAndDestroyed) {
  // All three calls name a clone whose template is not loaded yet, so opening the clone also has
  // to load 'Shop' itself.
  Lua(""
      "UIModule.Instance:OpenDynamicWindow('Shop', 'Shop#2', {'c'})\n"
      "UIModule.Instance:CallDynamicUI('Shop#2', noteCall('clone callback'), {})\n"
      "UIModule.Instance:CloseWindow('Shop#2')");
  ASSERT_TRUE(StepUntilDone([&] { return Inited("Shop"); }));
  // The clone's object goes at the end of a frame, so one more step is needed before its OnDestroy
  // and its absence can be checked.
  Step();

  // The script notes carry the script's name, 'Shop', while the events carry the clone's UIName,
  // 'Shop#2'. The early close means there is no OnOpen, and the queued 'clone callback' leaves no
  // note, unlike the callback of a static window closed while loading.
  EXPECT_EQ(Calls(),
            (Strings{"OnInit Shop Shop", "initEvent Shop", "OnInit Shop Shop#2", "initEvent Shop#2",
                     "OnClose Shop", "closeEvent Shop#2", "OnDestroy Shop"}));
  EXPECT_FALSE(Windows().IsLoad("Shop#2"));
  EXPECT_EQ(engine::SceneObject::Find("Shop#2"), nullptr);
  EXPECT_TRUE(Windows().IsLoad("Shop"));
}

TEST_F(UIModuleTest, AnOpenCloneIsACopyUnderItsOwnNameAndClosingDestroysIt) {
  Lua("UIModule.Instance:OpenDynamicWindow('Shop', 'Shop#2', {'c'})");
  ASSERT_TRUE(StepUntilDone([&] { return Inited("Shop#2"); }));
  // The template is initialised on the way but never opened; only the clone gets OnOpen and the
  // arguments.
  EXPECT_EQ(Calls(), (Strings{"OnInit Shop Shop", "initEvent Shop", "OnInit Shop Shop#2",
                              "initEvent Shop#2", "OnOpen Shop c", "openEvent Shop#2"}));
  EXPECT_TRUE(Windows().IsOpen("Shop#2"));
  EXPECT_FALSE(Windows().IsOpen("Shop"));
  EXPECT_EQ(Windows().GetUIBase("Shop#2")->UITemplateName, "Shop");

  // Closing a clone drops its record within the call, with no step in between, whereas a closed
  // static window stays loaded.
  Windows().CloseWindow("Shop#2");
  EXPECT_FALSE(Windows().IsLoad("Shop#2"));
  EXPECT_EQ(OpenCount(), 0);
}

TEST_F(UIModuleTest, DestroyWhileLoadingKeepsTheRecord) {
  Windows().OpenWindow("Shop", UILoadState::Args{});
  // While the load is running, a destroy request only logs. The record stays and the load still
  // finishes, so the window has to be destroyed again afterwards.
  Windows().DestroyWindow("Shop");
  EXPECT_TRUE(log_.Contains("Shop has been destroyed"));
  EXPECT_TRUE(Windows().IsLoad("Shop"));
  ASSERT_TRUE(StepUntilDone([&] { return Inited("Shop"); }));

  Windows().DestroyWindow("Shop");
  // The window's object is destroyed at the end of the frame; OnDestroy and the empty UIRoot can
  // be seen only after this step.
  Step();
  EXPECT_FALSE(Windows().IsLoad("Shop"));
  EXPECT_EQ(Calls().back(), "OnDestroy Shop");
  EXPECT_EQ(engine::SceneObject::Find("UIRoot")->GetTransform()->ChildCount(), 0);
}

TEST_F(UIModuleTest, ReloadWindowReplacesTheInstanceInTheSameRecord) {
  // Without a record there is nothing to reload: the result is false instead of a positive handle.
  EXPECT_FALSE(Lua("return UIModule.Instance:ReloadWindow('Shop', nil)").AsBool());
  Windows().OpenWindow("Shop", UILoadState::Args{lua::Value("a")});
  ASSERT_TRUE(StepUntilDone([&] { return Inited("Shop"); }));
  // This reference does not keep the object alive; it turns false once the object is destroyed,
  // which the end of the test relies on.
  const engine::Ref<orvessa::UIController> old(Windows().GetUIBase("Shop"));
  ClearCalls();

  Lua("handle = UIModule.Instance:ReloadWindow('Shop', function(data, err)\n"
      "  calls[#calls + 1] = 'reloaded ' .. tostring(data) .. ' ' .. tostring(err) end)");
  EXPECT_GT(Lua("return handle").AsInteger(), 0);
  // The first instance was already initialised, so the wait is for a different controller in the
  // record. Inited alone could not tell the two instances apart.
  ASSERT_TRUE(StepUntilDone([&] { return Windows().GetUIBase("Shop") != old.Get(); }));
  Step();

  // The first load's pending open still holds, so the new instance opens; the old one goes at
  // the end of that frame.
  EXPECT_EQ(Calls(), (Strings{"OnInit Shop Shop", "initEvent Shop", "OnOpen Shop a",
                              "openEvent Shop", "reloaded nil nil", "OnDestroy Shop"}));
  // The replaced instance must not be counted beside the new one, so one open window remains.
  EXPECT_EQ(OpenCount(), 1);
  EXPECT_FALSE(old);
  EXPECT_TRUE(Windows().IsOpen("Shop"));
  EXPECT_EQ(Windows().LoadingUICount(), 0);
  EXPECT_TRUE(log_.Contains("Destroy exist UI Window, maybe for reload"));
}

TEST_F(UIModuleTest, TheScalerMatchesTheWidthOnScreensNoWiderThanHigh) {
  struct Case {
    int width;
    int height;
    float match;
  };
  // The screen is the process's: the tests after this one expect the size it had.
  struct ScreenSizeRestore {
    // The size is read before a case changes it, and the destructor puts it back even when a
    // failed ASSERT leaves the test early.
    int width = engine::Screen::Width();
    int height = engine::Screen::Height();
    ~ScreenSizeRestore() { engine::Screen::SetResolution(width, height, true); }
  } restore;
  // At 2400x1080, a ratio of about 2.22, the match is 0.5. At 1920x1080, about 1.78, it is already
  // 0, as it is for the portrait and the square screen.
  for (const Case& item : {Case{2400, 1080, 0.5F}, Case{1920, 1080, 0.0F}, Case{1080, 1920, 0.0F},
                           Case{1080, 1080, 0.0F}}) {
    SCOPED_TRACE(std::to_string(item.width) + "x" + std::to_string(item.height));
    engine::Screen::SetResolution(item.width, item.height, true);
    // The window is destroyed and loaded anew, so that each case reads the scaler of a window
    // loaded under its own screen size.
    Windows().DestroyAllWindows();
    Step();
    Windows().OpenWindow("Shop", UILoadState::Args{});
    ASSERT_TRUE(StepUntilDone([&] { return Inited("Shop"); }));
    Step();
    const auto* scaler =
        Windows().GetUIBase("Shop")->GetSceneObject()->GetComponent<engine::ui::CanvasScaler>();
    EXPECT_FLOAT_EQ(scaler->GetMatchWidthOrHeight(), item.match);
  }
}

// A load that gives no window must not leave the record loading: start-up would wait on it
// for ever. The record fails, callbacks hear of it, and a later open loads it again.
TEST_F(UIModuleTest, AFailedLoadEndsTheRecordAndALaterOpenRetries) {
  // No bundle holds 'Late' at this point, so the load can only end without a window.
  Lua(""
      "state = UIModule.Instance:OpenWindow('Late', {'x'})\n"
      "UIModule.Instance:CallUI('Late', noteCall('cb'), {})");
  // A failed load never sets IsInited, so the wait has to be on IsLoading, which ends either way.
  ASSERT_TRUE(StepUntilDone([&] { return !Record("Late")->IsLoading; }, 60));
  EXPECT_TRUE(Record("Late")->IsLoadFailed);
  EXPECT_FALSE(Record("Late")->IsInited);
  EXPECT_EQ(Windows().LoadingUICount(), 0);
  // The waiting callback still runs, but with a nil controller, so callbacks must be ready for
  // nil. The trailing space is the empty argument list.
  EXPECT_EQ(Calls(), Strings{"cb nil "});
  EXPECT_TRUE(log_.Contains("LoadUI failed, request.Asset is null, Late"));

  // The template arrives with an update; the next open loads it (once the failed loader has
  // gone).
  CollectAll();
  PackWindows({{"ui/late.prefab", WindowJson("Late")}});
  WriteWindowScript("Late", "Late", RecordingScript("Late"));
  ClearCalls();
  Lua("UIModule.Instance:OpenWindow('Late', {'y'})");
  ASSERT_TRUE(StepUntilDone([&] { return Record("Late")->IsInited; }, 60));
  // Only 'y' reaches OnOpen: the arguments of the failed open are not kept for the retry.
  EXPECT_EQ(Calls(),
            (Strings{"OnInit Late Late", "initEvent Late", "OnOpen Late y", "openEvent Late"}));
  EXPECT_FALSE(Record("Late")->IsLoadFailed);
  EXPECT_EQ(Windows().LoadingUICount(), 0);
}

// A script without "OnInit" fails the assertion inside the initialisation; the record ends the
// same way as a load without a window.
TEST_F(UIModuleTest, AnInitialisationThatRaisesEndsTheRecordTheSameWay) {
  // The global 'fixed' is unset at first, so the table comes back without OnInit. Setting it later
  // makes the same script valid without rewriting the file.
  WriteWindowScript("Shop", "Shop",
                    "local t = { OnOpen = function() end }\n"
                    "if fixed then t.OnInit = function() calls[#calls + 1] = 'OnInit' end end\n"
                    "return t");
  Lua(""
      "UIModule.Instance:OpenWindow('Shop', {})\n"
      "UIModule.Instance:CallUI('Shop', noteCall('cb'), {})");
  ASSERT_TRUE(StepUntilDone([&] { return !Record("Shop")->IsLoading; }));
  const auto record = Record("Shop");
  EXPECT_TRUE(record->IsLoadFailed);
  EXPECT_FALSE(record->IsInited);
  EXPECT_FALSE(Windows().IsOpen("Shop"));
  EXPECT_EQ(Windows().LoadingUICount(), 0);
  EXPECT_EQ(Calls(), Strings{"cb nil "});
  EXPECT_TRUE(log_.Contains("Assert Failed! Must have OnInit function - Shop"));

  Lua("fixed = true");
  // The script reads 'fixed' only when its chunk runs. Clearing the cache makes the next load run
  // it again instead of using the table without OnInit.
  Host().ClearAllCache();
  ClearCalls();
  Windows().OpenWindow("Shop", UILoadState::Args{});
  ASSERT_TRUE(StepUntilDone([&] { return Record("Shop")->IsInited; }));
  EXPECT_TRUE(Windows().IsOpen("Shop"));
  // This script's OnOpen is empty, so the opening shows only through its event.
  EXPECT_EQ(Calls(), (Strings{"OnInit", "initEvent Shop", "openEvent Shop"}));
}

TEST_F(UIModuleTest, NamesThatCannotBePartOfAPathAreRefused) {
  for (const char* name : {"../Shop", "ui/Shop", "Shop.prefab", "Sh op", "", "Shop\n"}) {
    SCOPED_TRACE(name);
    log_.Clear();
    // A refused name gives a null state and leaves no record, so nothing is counted as loading and
    // nothing has to be cleaned up.
    EXPECT_EQ(Windows().OpenWindow(name, UILoadState::Args{}), nullptr);
    EXPECT_FALSE(Windows().IsLoad(name));
  }
  EXPECT_TRUE(log_.Contains("UIModule.LoadWindow: refused the name"));
  EXPECT_EQ(Windows().LoadingUICount(), 0);
}

TEST_F(UIModuleTest, ASecondLoadWindowOfAKnownNameFailsTheAssertion) {
  Windows().LoadWindow("Shop", false, std::nullopt);
  // The assertion reaches Lua as an error. pcall turns it into false, so the test can go on to
  // check that the first record is still the only one.
  EXPECT_FALSE(
      Lua("return pcall(function() UIModule.Instance:LoadWindow('Shop', false, {}) end)").AsBool());
  EXPECT_TRUE(log_.Contains("[LoadWindow]多次重复LoadWindow: Shop"));
  EXPECT_EQ(Windows().UIWindows().size(), 1U);
}

// The manager is one object: its operations and fields are on it, the shared events and the
// manager itself are values on the class table, and the derived name reaches the same ones.
TEST_F(UIModuleTest, TheManagerIsOneObjectAndItsClassTableHoldsOnlyTheShared) {
  struct Case {
    const char* expression;
    bool expected;
  };
  // A name missing from a table or object reads as nil in these expressions, which is how the
  // cases tell whether a member lives on the class table or on the instance.
  for (const Case& item : {
           Case{"type(UIModule.Instance) == 'userdata'", true},
           Case{"UIModule.Instance == UIModule.Instance", true},
           Case{"rawequal(UIModule.Instance, UIModule)", false},
           Case{"pcall(UIModule.Instance)", false},
           Case{"UIModule.OpenWindow == nil and UIModule.GetUIBase == nil", true},
           Case{"UIModule.LoadingUICount == nil and UIModule.UIWindows == nil", true},
           Case{"UIModule.OnOpenEvent ~= nil and UIModule.Instance.OnOpenEvent == nil", true},
           Case{"type(UIModule.Instance.IsOpen) == 'function'", true},
           Case{"UIModule.Instance.LoadingUICount == 0", true},
           Case{"type(UIModule.Instance.UIRoot) == 'userdata'", true},
           Case{"KUIModule.Instance == UIModule.Instance", true},
           Case{"KUIModule.OnInitEvent == UIModule.OnInitEvent", true},
       }) {
    EXPECT_EQ(Lua(std::string("return ") + item.expression).AsBool(), item.expected)
        << item.expression;
  }
  // Assigning a field of the class table's shared events through the derived name.
  Lua("local e = UIControllerEvent.New() KUIModule.OnCloseEvent = e\n"
      "same = UIModule.OnCloseEvent == e");
  EXPECT_TRUE(Lua("return same").AsBool());
  EXPECT_EQ(Lua("UIModule.Instance.LoadingUICount = 3 return UIModule.Instance.LoadingUICount")
                .AsInteger(),
            3);
  // The script has written 3 into the manager's real counter while nothing was loading, so it is
  // set back before the fixture is torn down.
  Windows().SetLoadingUICount(0);
}

// The records read as a table keyed by window name; a record's waiting callbacks and their
// arguments read as lists, and a listed callback can be called.
TEST_F(UIModuleTest, TheRecordsAreKeyedByNameAndTheWaitingCallbacksAreLists) {
  // Calling waiting[1] by hand runs the callback at once with the given nil and {9}, but does not
  // take it off the list. It runs again after the load with its own arguments, 1 and 2.
  Lua("state = UIModule.Instance:OpenWindow('Shop', {})\n"
      "UIModule.Instance:CallUI('Shop', noteCall('first'), {1, 2})\n"
      "UIModule.Instance:CallUI('Shop', noteCall('second'), {})\n"
      "local waiting, args = state.CallbacksWhenFinish, state.CallbacksArgsWhenFinish\n"
      "seen = table.concat({#waiting, #args, #args[1], args[1][2], #args[2]}, ' ')\n"
      "waiting[1](nil, {9})\n"
      "keyed = UIModule.Instance.UIWindows.Shop == state");
  // Read in order: two callbacks, two argument lists, two values in the first list, the second of
  // them 2, and none in the second list.
  EXPECT_EQ(Lua("return seen").AsString(), "2 2 2 2 0");
  EXPECT_TRUE(Lua("return keyed").AsBool());
  EXPECT_EQ(Calls(), Strings{"first nil 9"});
  ASSERT_TRUE(StepUntilDone([&] { return Inited("Shop"); }));
  EXPECT_EQ(Calls(), (Strings{"first nil 9", "OnInit Shop Shop", "initEvent Shop", "OnOpen Shop ",
                              "openEvent Shop", "first Shop 1,2", "second Shop "}));
  // The lists are emptied once the callbacks have run, so a later load of this record cannot run
  // them again.
  EXPECT_EQ(Lua("return #state.CallbacksWhenFinish + #state.CallbacksArgsWhenFinish").AsInteger(),
            0);

  // Assigning a table keyed by name replaces the records; anything else changes nothing.
  Lua("UIModule.Instance.UIWindows = {Other = state}");
  // The same record now sits under 'Other', and 'Shop' is unknown because the whole set was
  // replaced, not merged.
  EXPECT_NE(Record("Other"), nullptr);
  EXPECT_EQ(Record("Shop"), nullptr);
  // '{state}' has the number 1 as its key instead of a name, and '{Other = 5}' has a value that is
  // no record. Both raise an error and leave the existing record in place.
  for (const char* bad : {"{state}", "{Other = 5}"}) {
    SCOPED_TRACE(bad);
    EXPECT_FALSE(
        Lua(std::string("return pcall(function() UIModule.Instance.UIWindows = ") + bad + " end)")
            .AsBool());
    EXPECT_EQ(Windows().UIWindows().size(), 1U);
  }
}

}  // namespace
