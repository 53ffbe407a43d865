#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "camera/SceneManager.h"
#include "core/settings/AppDefine.h"
#include "platform/engine/core/ObjectStore.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/gestures/GestureLibrary.h"
#include "platform/gestures/TapRecognizer.h"
#include "support/ScopedSettings.h"
#include "ui/components/UIPopupController.h"
#include "ui/window/WindowStackFixture.h"

namespace {

using testing::ElementsAre;
using window_test::StackWindow;
using Names = std::vector<std::string>;
using Orders = std::vector<int>;

class WindowStackTest : public window_test::WindowStackFixture {
 protected:
  // Plain full-screen windows of these names.
  void Plain(const Names& names, const std::string& extraScript = "") {
    std::vector<StackWindow> windows;
    for (const std::string& name : names) windows.push_back({name});
    Windows(windows, extraScript);
  }
  // The calls recorded by the hooks and scripts that contain `part`.
  std::vector<std::string> CallsWith(const std::string& part) {
    std::vector<std::string> found;
    for (const std::string& call : Calls()) {
      if (call.find(part) != std::string::npos) found.push_back(call);
    }
    return found;
  }
};

TEST_F(WindowStackTest, StackedWindowsAreFourApartAndCloseUpAboveAClosedOne) {
  Plain({"A", "B", "C", "D"});
  RecordHooks();
  for (const char* name : {"A", "B", "C", "D"}) Open(name);
  EXPECT_THAT(Orders({"A", "B", "C", "D"}), ElementsAre(4, 8, 12, 16));
  EXPECT_THAT(CallsWith("open "), ElementsAre("open A 1 ", "open B 2 ", "open C 3 ", "open D 4 "));

  ClearCalls();
  Close("B");
  EXPECT_THAT(Orders({"A", "B", "C", "D"}), ElementsAre(4, 0, 8, 12));
  // The hook runs before the window's own OnClose, with the count without it.
  EXPECT_THAT(Calls(), ElementsAre("close B 3", "OnClose B"));
  EXPECT_EQ(Stack().GetOpenUICount(), 3);

  // Opened again it goes on top; the window manager closes an open window before it opens it
  // again, so that one goes on top too.
  Open("B");
  Open("C");
  EXPECT_THAT(Orders({"A", "D", "B", "C"}), ElementsAre(4, 8, 12, 16));
  // A window pushed again while it is stacked keeps its place and adds no entry.
  ClearCalls();
  EXPECT_TRUE(Stack().PopUISortOrder(Windows().GetUIBase("D"), false));
  EXPECT_THAT(Orders({"A", "D", "B", "C"}), ElementsAre(4, 8, 12, 16));
  EXPECT_EQ(Stack().GetOpenUICount(), 4);
  EXPECT_TRUE(Calls().empty());
}

// Every dispatcher is locked once, by the first push, and unlocked by the pop that empties the
// stack; without bindSceneInput the stack leaves scene input alone.
TEST_F(WindowStackTest, TheFirstPushLocksSceneInputOnEveryDispatcherAndTheLastPopUnlocksIt) {
  testing_support::ScopedValue<int32_t> uiLog(orvessa::AppDefine::UILog, 2);
  engine::SceneObject* second = engine::SceneObject::Create("SecondScene");
  second->AddComponent<engine::gestures::GestureLibrary>();
  auto* secondTaps = second->AddComponent<engine::gestures::TapRecognizer>();
  second->AddComponent<orvessa::SceneManager>();
  Plain({"A", "B"});
  Lua("function printd(text) calls[#calls + 1] = text end");
  ClearCalls();

  Open("A");
  EXPECT_FALSE(SceneTapsOn());
  EXPECT_FALSE(secondTaps->IsEnabled());
  Open("B");
  Close("A");
  EXPECT_FALSE(SceneTapsOn());
  Close("B");
  EXPECT_TRUE(SceneTapsOn());
  EXPECT_TRUE(secondTaps->IsEnabled());
  EXPECT_EQ(CallsWith("EnableRecognizer:False").size(), 2u);
  EXPECT_EQ(CallsWith("EnableRecognizer:True").size(), 2u);

  Stack().bindSceneInput = false;
  Open("A");
  EXPECT_TRUE(SceneTapsOn());
  EXPECT_EQ(Stack().GetOpenUICount(), 1);
  Close("A");
}

TEST_F(WindowStackTest, WithoutADispatcherNothingIsStacked) {
  Plain({"A"});
  engine::DestroyImmediate(engine::SceneObject::Find("SceneManager"));
  Open("A");
  EXPECT_EQ(Stack().GetOpenUICount(), 0);
  EXPECT_EQ(Orders({"A"})[0], 0);
  Close("A");
}

// Whether a window is stacked or fixed follows the stack list, whatever its order: 99 and 150
// are fixed alike on open and on close.
TEST_F(WindowStackTest, FixedWindowsKeepTheirOwnOrderAndStayOffTheStack) {
  Windows({{"F150", "", false, 150}, {"F99", "", false, 99}, {"A"}});
  Open("A");
  for (const std::string fixed : {"F150", "F99"}) {
    SCOPED_TRACE(fixed);
    const int order = fixed == "F150" ? 150 : 99;
    for (int round = 0; round < 2; ++round) {
      Open(fixed);
      EXPECT_EQ(Stack().GetOpenUICount(), 1);
      Close("A");
      // A fixed window alone does not lock scene input.
      EXPECT_TRUE(SceneTapsOn());
      Open("A");
      EXPECT_THAT(Orders({"A", fixed}), ElementsAre(4, order));
      Close(fixed);
      EXPECT_THAT(Orders({"A", fixed}), ElementsAre(4, order));
      EXPECT_FALSE(SceneTapsOn());
      EXPECT_EQ(Stack().GetOpenUICount(), 1);
    }
    // It left the fixed set on each close, so opening it again did not find it there.
    EXPECT_FALSE(log_.Contains("Fixed window already in list"));
    Open(fixed);
    Stack().PopUISortOrder(Windows().GetUIBase(fixed), true);
    EXPECT_TRUE(log_.Contains("Fixed window already in list"));
    Close(fixed);
    log_.Clear();
  }
}

TEST_F(WindowStackTest, ATwentyFifthWindowAtOrderHundredStillPopsAsStacked) {
  Names names;
  for (int i = 1; i <= 25; ++i) names.push_back("W" + std::to_string(i));
  Plain(names);
  for (const std::string& name : names) Open(name);
  EXPECT_EQ(Stack().GetOpenUICount(), 25);
  EXPECT_THAT(Orders({"W24", "W25"}), ElementsAre(96, 100));

  Close("W25");
  EXPECT_EQ(Stack().GetOpenUICount(), 24);
  EXPECT_EQ(Orders({"W25"})[0], 0);
  // Alone on the stack, it still pops as a stacked window and unlocks scene input.
  for (int i = 1; i <= 24; ++i) Close("W" + std::to_string(i));
  Open("W25");
  EXPECT_FALSE(SceneTapsOn());
  Close("W25");
  EXPECT_TRUE(SceneTapsOn());
  for (int i = 1; i <= 24; ++i) Open("W" + std::to_string(i));
  Open("W25");
  Close("W1");
  EXPECT_THAT(Orders({"W2", "W25"}), ElementsAre(4, 96));
  EXPECT_FALSE(SceneTapsOn());
  for (const std::string& name : names) Close(name);
  EXPECT_EQ(Stack().GetOpenUICount(), 0);
  EXPECT_TRUE(SceneTapsOn());
}

TEST_F(WindowStackTest, ADestroyedWindowLeavesTheStackWithoutTheCloseHook) {
  Plain({"A", "B", "C"});
  RecordHooks();
  for (const char* name : {"A", "B", "C"}) Open(name);
  ClearCalls();
  engine::Destroy(Stack().GetWinObject("B"));
  Step();
  EXPECT_EQ(Stack().GetOpenUICount(), 2);
  EXPECT_TRUE(CallsWith("close").empty());
  EXPECT_FALSE(SceneTapsOn());
  // The windows above close up over the gap at once.
  EXPECT_THAT(Orders({"A", "C"}), ElementsAre(4, 8));
  Close("A");
  EXPECT_THAT(Orders({"C"}), ElementsAre(4));

  // The last window going without a close unlocks scene input all the same.
  engine::Destroy(Stack().GetWinObject("C"));
  Step();
  EXPECT_EQ(Stack().GetOpenUICount(), 0);
  EXPECT_TRUE(SceneTapsOn());
  EXPECT_THAT(CallsWith("close"), ElementsAre("close A 1"));
}

TEST_F(WindowStackTest, ADestroyDuringALoadWaitsForTheLoadAndALaterLoadCancelsIt) {
  Plain({"A", "B"});
  Lua(R"(
    local stack = KEGUITools.GetWindowInteractHelper()
    function loaded(owner) calls[#calls + 1] = 'loaded ' .. owner end
    function load(names, owner) stack:LoadWindow(names, loaded, owner) end)");
  Lua("load({'A', 'B'}, 'first')");
  EXPECT_EQ(Stack().GetWinObject("A"), nullptr);
  Stack().DestroyUI("A");
  ASSERT_TRUE(StepUntilDone([&] { return CallsWith("loaded").size() == 1; }));
  EXPECT_FALSE(Windows().IsLoad("A"));
  EXPECT_TRUE(Windows().IsLoad("B"));
  EXPECT_THAT(CallsWith("OnDestroy"), ElementsAre("OnDestroy A"));

  ClearCalls();
  Lua("load({'A'}, 'second')");
  Stack().DestroyUI("A");
  Lua("load({'A'}, 'third')");
  ASSERT_TRUE(StepUntilDone([&] { return CallsWith("loaded").size() == 2; }));
  EXPECT_TRUE(Windows().IsLoad("A"));
  EXPECT_TRUE(CallsWith("OnDestroy").empty());
  // A loaded window's destroy is at once; one the manager does not know changes nothing.
  Stack().DestroyUI("A");
  EXPECT_FALSE(Windows().IsLoad("A"));
  Stack().DestroyUI("Nowhere");
}

TEST_F(WindowStackTest, ClosingAllClosesKeptWindowsThroughTheirScriptsAndDestroysTheRest) {
  Plain({"A", "B", "C"},
        "local init = W.OnInit\n"
        "function W.OnInit(self, ctrl) self.name = ctrl.UIName init(self, ctrl) end\n"
        "function W.Close(self) note('Close by script') "
        "KEGUITools.GetWindowInteractHelper():CloseWindow(self.name) end\n");
  for (const char* name : {"A", "B"}) Open(name);
  ClearCalls();
  Lua("KEGUITools.GetWindowInteractHelper():ClosePopWinAll(false, {A = true})");
  EXPECT_THAT(Calls(), ElementsAre("OnClose B", "OnDestroy B", "Close by script", "OnClose A"));
  EXPECT_TRUE(Windows().IsLoad("A"));
  EXPECT_FALSE(Windows().IsLoad("B"));
  EXPECT_EQ(Stack().GetOpenUICount(), 0);

  // The routine form closes one window a frame, top first, then reports the stack.
  for (const char* name : {"A", "C"}) Open(name);
  ClearCalls();
  Stack().ClosePopWinAll(true, {});
  EXPECT_THAT(Calls(), ElementsAre("Close by script", "OnClose C"));
  Step();
  EXPECT_EQ(Stack().GetOpenUICount(), 0);
  EXPECT_TRUE(log_.Contains(" _popWinList.Count=0"));
}

TEST_F(WindowStackTest, ShowWindowCallsBackOnceTheWindowIsThereAndQueriesAnswerByName) {
  Windows({{"A", "Float"}, {"B"}});
  Lua(R"(
    local stack = KEGUITools.GetWindowInteractHelper()
    stack:ShowWindow('A', 'x', function(owner) calls[#calls + 1] = 'shown ' .. owner end, 'me')
    stack:ShowWindow(nil, 'x', nil, nil))");
  ASSERT_TRUE(StepUntilDone([&] { return !CallsWith("shown").empty(); }));
  EXPECT_THAT(CallsWith("OnOpen"), ElementsAre("OnOpen A x"));
  EXPECT_THAT(CallsWith("shown"), ElementsAre("shown me"));
  EXPECT_TRUE(Stack().IsOpen("A"));
  EXPECT_TRUE(Stack().IsFloatUI("A"));
  EXPECT_FALSE(Stack().IsFloatUI("B"));
  EXPECT_FALSE(Stack().IsFloatUI("Nowhere"));
  EXPECT_EQ(Stack().GetUISortingOrder("Nowhere"), 0);
  EXPECT_TRUE(Stack().GetWindow("Nowhere").IsNil());
  EXPECT_EQ(Stack().GetWinObject("Nowhere"), nullptr);
  Stack().ActiveWindow("Nowhere", true);
  EXPECT_TRUE(log_.Contains("Not found Window for Move. name=Nowhere"));

  // An already shown window calls back in the same frame.
  ClearCalls();
  Lua("KEGUITools.GetWindowInteractHelper():ShowWindow('A', 'y', function(o) "
      "calls[#calls + 1] = 'again ' .. o end, 'me')");
  EXPECT_THAT(CallsWith("again"), ElementsAre("again me"));

  // A clone is a window of its own on the stack; closed, it is gone.
  Lua("KEGUITools.GetWindowInteractHelper():CloneWindow('A', 'A2', 'z', function(o) "
      "calls[#calls + 1] = 'cloned ' .. o end, 'me')");
  ASSERT_TRUE(StepUntilDone([&] { return !CallsWith("cloned").empty(); }));
  EXPECT_THAT(Orders({"A", "A2"}), ElementsAre(4, 8));
  Close("A2");
  Step();
  EXPECT_EQ(Stack().GetOpenUICount(), 1);
  EXPECT_FALSE(Stack().IsLoad("A2"));
}

// A wait for a window that is closed or destroyed in the very open that brings it (before the
// wait looks again) ends without its callback instead of waiting for ever.
TEST_F(WindowStackTest, AWaitForAWindowGoneBeforeItArrivedEnds) {
  Plain({"A", "B"});
  struct Case {
    const char* name;
    const char* open;
    const char* opened;  // the script's note of the open (a clone runs its template's script)
  };
  for (const Case& item : {
           Case{"A2", "stack:CloneWindow('A', 'A2', 'z', done, 'me')", "OnOpen A z"},
           Case{"B", "stack:ShowWindow('B', 'z', done, 'me')", "OnOpen B z"},
       }) {
    SCOPED_TRACE(item.name);
    ClearCalls();
    // A clone closed in its open is destroyed; a static window's object is destroyed outright.
    Lua(std::string("stack = KEGUITools.GetWindowInteractHelper()\n"
                    "function done(o) calls[#calls + 1] = 'arrived ' .. o end\n"
                    "UIModule.OnOpenEvent:Add(function(c)\n"
                    "  if c.UIName == 'A2' then UIModule.Instance:CloseWindow('A2') end\n"
                    "  if c.UIName == 'B' then Object.DestroyImmediate(c.SceneObject) end\n"
                    "end)\n") +
        item.open);
    ASSERT_TRUE(StepUntilDone([&] { return !CallsWith(item.opened).empty(); }));
    for (int i = 0; i < 3; ++i) Step();
    EXPECT_TRUE(CallsWith("arrived").empty());
    EXPECT_EQ(Player().Routines().RunningCount(Stack().GetInstanceID()), 0u);
    Lua("UIModule.OnOpenEvent = nil");
  }
}

TEST_F(WindowStackTest, APreloadedWindowIsParkedHiddenUntilShown) {
  Plain({"A"});
  engine::SceneObject* park = engine::SceneObject::Create("Park");
  Stack().SetPreloadRoot(park->GetTransform());
  Stack().PreloadUIWindow("A");
  ASSERT_TRUE(StepUntilDone([&] { return Windows().IsLoad("A") && Stack().GetWinObject("A"); }));
  Step();
  engine::SceneObject* window = Stack().GetWinObject("A");
  EXPECT_EQ(window->GetTransform()->GetParent(), park->GetTransform());
  EXPECT_FALSE(window->ActiveSelf());
  EXPECT_EQ(window->GetLayer(), 8);

  Stack().ShowWindow("A", {}, {}, {});
  ASSERT_TRUE(StepUntilDone([&] { return Windows().IsOpen("A"); }));
  EXPECT_EQ(window->GetTransform()->GetParent(), Windows().UIRoot());
  EXPECT_EQ(window->GetLayer(), 5);
  EXPECT_EQ(Stack().GetOpenUICount(), 1);
}

TEST_F(WindowStackTest, PopupMenusCloseThroughTheScriptsManagerExceptTheSparedOne) {
  Plain({"A", "M1", "M2"});
  Lua(R"(
    UIManager = {}
    function UIManager.Close(self, name, destroy)
      calls[#calls + 1] = 'manager closes ' .. name
    end)");
  for (const char* name : {"M1", "M2"}) Open(name);
  for (const char* name : {"M1", "M2"}) {
    Stack().GetWinObject(name)->AddComponent<orvessa::UIPopupController>();
  }
  Close("M1");
  Close("M2");
  // Nothing while the stack is empty.
  ClearCalls();
  Stack().CloseAllPopupMenu("");
  EXPECT_TRUE(Calls().empty());
  Open("A");
  ClearCalls();
  Stack().CloseAllPopupMenu("M2");
  EXPECT_THAT(Calls(), ElementsAre("manager closes M1"));
}

}  // namespace
