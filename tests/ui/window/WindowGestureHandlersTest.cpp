/*
 * Checks which gestures a window's Lua script hears, with what arguments, and for how long. Tests
 * open windows and then call a handler directly, play touches through the recognizers, or close
 * and destroy the windows. The scripts append a line per gesture to the Lua global calls, and a
 * test that compares this list clears it just before the input, so earlier lines cannot count. The
 * dispatcher's handler count and fog bits show whether a window is still registered.
 */
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "camera/IUserHandlerBase.h"
#include "camera/SceneManager.h"
#include "camera/TouchInputSupport.h"
#include "platform/engine/core/ObjectStore.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/time/Time.h"
#include "platform/gestures/DragRecognizer.h"
#include "platform/gestures/FingerDetectors.h"
#include "platform/gestures/GestureLibrary.h"
#include "platform/gestures/PinchRecognizer.h"
#include "platform/gestures/ScreenRaycaster.h"
#include "platform/gestures/SwipeRecognizer.h"
#include "platform/gestures/TapRecognizer.h"
#include "ui/components/UIPopupController.h"
#include "ui/window/LuaUIController.h"
#include "ui/window/UIController.h"
#include "ui/window/WindowFingerHandler.h"
#include "ui/window/WindowFixture.h"
#include "ui/window/WindowInteractHelper.h"

namespace {

using orvessa::IUserHandlerBase;
using orvessa::SceneManager;
using orvessa::UIPopupController;
using orvessa::WindowFingerHandler;

// A window script that notes every gesture call as "<window> <function> <argument count>
// <arguments...>" (objects by name, numbers as Lua prints them).
std::string GestureScript(const std::string& window) {
  // The argument count comes from select('#'), so a nil argument still shows: a tap on nothing is
  // noted as Pop OnTap 1 nil, while a call without arguments ends in 0. The script returns W
  // itself and has no New, so self has to be W, and the assert turns any other self into a Lua
  // error. OnInit, OnOpen and OnClose note nothing, which keeps them out of the list.
  return "local function note(text) calls[#calls + 1] = text end\n"
         "local function describe(...)\n"
         "  local parts = {tostring(select('#', ...))}\n"
         "  for i = 1, select('#', ...) do\n"
         "    local v = select(i, ...)\n"
         "    parts[#parts + 1] = type(v) == 'userdata' and v.Name or tostring(v)\n"
         "  end\n"
         "  return table.concat(parts, ' ')\n"
         "end\n"
         "local W = {}\n"
         "function W.OnInit(self, ctrl) end\n"
         "function W.OnOpen(self) end\n"
         "function W.OnClose(self) end\n"
         "for _, name in ipairs({'OnTap', 'OnDragStart', 'OnDragInProgress', 'OnDragEnd',\n"
         "    'OnPinch', 'OnPreDragStart', 'OnTapDown', 'OnTapUp'}) do\n"
         "  W[name] = function(self, ...)\n"
         "    assert(self == W)\n"
         "    note('" +
         window +
         " ' .. name .. ' ' .. describe(...))\n"
         "  end\n"
         "end\n"
         "return W\n";
}

// The scene object "SceneManager" with the gesture library, its recognizers, ray caster and
// finger detectors, and the dispatcher; then the windows "Pop" (a popup holding fog bits 1
// and 4), "Fin" (a finger handler with finger actions), "Quiet" (one without) and "Bare" (a
// popup whose script has none of the gesture functions). Touches come from input scripts.
class WindowGestureHandlersTest : public window_test::WindowFixture {
 protected:
  WindowGestureHandlersTest() {
    Player().Inputs().SetTouchSupported(true);
    // The window fixture's own dispatcher carries only taps: this one takes its place.
    engine::DestroyImmediate(engine::SceneObject::Find("SceneManager"));
    host_ = engine::SceneObject::Create("SceneManager");
    host_->AddComponent<engine::gestures::GestureLibrary>();
    host_->AddComponent<engine::gestures::TapRecognizer>();
    host_->AddComponent<engine::gestures::DragRecognizer>();
    host_->AddComponent<engine::gestures::PinchRecognizer>();
    host_->AddComponent<engine::gestures::SwipeRecognizer>();
    host_->AddComponent<engine::gestures::ScreenRaycaster>();
    host_->AddComponent<engine::gestures::FingerDownDetector>();
    host_->AddComponent<engine::gestures::FingerUpDetector>();
    // Added last, when the library, the recognizers and the detectors are already on the object.
    dispatcher_ = host_->AddComponent<SceneManager>();
    PackWindows(
        {{"ui/pop.prefab",
          WindowJson("Pop", "",
                     R"(, {"type": "UIPopupController", "fields": {"_freezeClickFog": 5}})")},
         {"ui/fin.prefab",
          WindowJson(
              "Fin", "",
              R"(, {"type": "WindowFingerHandler", "fields": {"_enableFingerAction": true}})")},
         {"ui/quiet.prefab", WindowJson("Quiet", "", R"(, {"type": "WindowFingerHandler"})")},
         {"ui/bare.prefab", WindowJson("Bare", "", R"(, {"type": "UIPopupController"})")}});
    for (const char* window : {"Pop", "Fin", "Quiet"}) {
      WriteWindowScript(window, window, GestureScript(window));
    }
    WriteWindowScript("Bare", "Bare",
                      "local function nothing() end\n"
                      "return {OnInit = nothing, OnOpen = nothing, OnClose = nothing}\n");
    hit_ = engine::SceneObject::Create("Castle");
  }
  // The filter and the hook are set on the class and not on an object, so they would outlast this
  // test. They are removed before the manager goes, since the base destructor runs after this one.
  ~WindowGestureHandlersTest() override {
    engine::gestures::GestureLibrary::SetGlobalTouchFilter(nullptr);
    engine::gestures::GestureLibrary::SetFingerEventHook(nullptr);
  }

  // Opens the window and steps until the dispatcher has applied the registration.
  engine::SceneObject* Open(const std::string& name) {
    Windows().OpenWindow(name, std::nullopt);
    // Opening can span frames, so this waits up to 60 instead of the default 20. The failure is
    // not fatal; a null result lets the caller stop with its own ASSERT.
    EXPECT_TRUE(StepUntilDone([&] { return Windows().IsOpen(name); }, 60)) << name;
    Step();
    orvessa::UIController* controller = Windows().GetUIBase(name);
    return controller ? controller->GetSceneObject() : nullptr;
  }

  // Opens the window as a side effect. The result is null when there is no window or its root has
  // no Handler component, so check it before use.
  template <class Handler>
  IUserHandlerBase* HandlerOf(const std::string& name) {
    engine::SceneObject* window = Open(name);
    return window ? window->GetComponent<Handler>() : nullptr;
  }

  // Plays input-script lines, each `frame` frames after the next frame, then steps past them.
  void Play(const std::vector<std::pair<int, std::string>>& lines) { PlayInput(lines); }

  // The recorded calls of one window, in order.
  std::vector<std::string> CallsOf(const std::string& window) {
    std::vector<std::string> calls = Calls();
    // The space after the name keeps a window from matching a longer name that starts the same
    // way.
    std::erase_if(calls, [&](const std::string& call) { return !call.starts_with(window + " "); });
    return calls;
  }

  engine::SceneObject* host_ = nullptr;
  SceneManager* dispatcher_ = nullptr;
  engine::SceneObject* hit_ = nullptr;
};

// Each gesture a handler can receive, and what the window's script hears of it.
struct GestureCase {
  const char* window;
  // Has to match a string in Deliver() exactly, since any other text delivers nothing.
  const char* gesture;
  std::vector<std::string> heard;
};

// Calls the handler through its interface, past the recognizers and the dispatcher, so a case
// shows only what the handler itself passes on. Of all the gestures only the plain tap carries the
// hit object.
void Deliver(IUserHandlerBase& handler, const std::string& gesture, engine::SceneObject* hit) {
  const engine::Vector3 point(1, 0, 2);
  if (gesture == "tap") handler.OnTap(point, hit);
  if (gesture == "tap nothing") handler.OnTap(point, nullptr);
  if (gesture == "pre drag") handler.OnPreDragStart(point, nullptr);
  if (gesture == "drag start") handler.OnDragStart(point, nullptr);
  if (gesture == "drag move") handler.OnDragInProgress(point, nullptr);
  if (gesture == "drag end") handler.OnDragEnd(point, nullptr);
  // Of these three arguments only the 1.5 shows up in the script's line, Pop OnPinch 1 1.5.
  if (gesture == "pinch") handler.OnPinch(1.5f, engine::Vector3(300, 200, 0), 2);
}

TEST_F(WindowGestureHandlersTest, EachGestureReachesTheWindowScriptByName) {
  const std::vector<GestureCase> cases = {
      {"Pop", "tap", {"Pop OnTap 1 Castle"}},
      {"Pop", "tap nothing", {"Pop OnTap 1 nil"}},
      {"Pop", "pre drag", {}},
      {"Pop", "drag start", {"Pop OnDragStart 0"}},
      {"Pop", "drag move", {}},
      {"Pop", "drag end", {"Pop OnDragEnd 0"}},
      {"Pop", "pinch", {"Pop OnPinch 1 1.5"}},
      {"Fin", "tap", {"Fin OnTap 0"}},
      {"Fin", "pre drag", {}},
      {"Fin", "drag start", {"Fin OnDragStart 0"}},
      {"Fin", "drag move", {}},
      {"Fin", "drag end", {"Fin OnDragEnd 0"}},
      {"Fin", "pinch", {}},
      // A script without the functions hears nothing and nothing fails.
      {"Bare", "tap", {}},
      {"Bare", "drag start", {}},
      {"Bare", "pinch", {}},
  };
  // All three windows are opened before the loop and Calls() is read unfiltered, so a gesture that
  // also reached the script of Pop or Fin by mistake would show as an extra line.
  IUserHandlerBase* pop = HandlerOf<UIPopupController>("Pop");
  IUserHandlerBase* fin = HandlerOf<WindowFingerHandler>("Fin");
  IUserHandlerBase* bare = HandlerOf<UIPopupController>("Bare");
  ASSERT_TRUE(pop && fin && bare);
  for (const GestureCase& c : cases) {
    ClearCalls();
    IUserHandlerBase* handler = std::string(c.window) == "Pop"   ? pop
                                : std::string(c.window) == "Fin" ? fin
                                                                 : bare;
    Deliver(*handler, c.gesture, hit_);
    EXPECT_EQ(Calls(), c.heard) << c.window << " " << c.gesture;
  }
  EXPECT_TRUE(log_.Errors().empty());
}

TEST_F(WindowGestureHandlersTest, AScriptedDragReachesBothKindsOfHandlerThroughTheDispatcher) {
  // Windows that leave the scene's input on, so the dispatcher sees the drag.
  engine::SceneObject::Find("Game")->GetComponent<orvessa::WindowInteractHelper>()->bindSceneInput =
      false;
  // bindSceneInput has to be off before the first window opens, because the push of that window is
  // what locks scene input.
  ASSERT_NE(Open("Pop"), nullptr);
  ASSERT_NE(Open("Fin"), nullptr);
  ClearCalls();
  // One finger moves 60 units a frame for three frames, which makes a single drag with moves
  // between its start and its end.
  Play({{0, "touch-began 0 100 100"},
        {1, "touch-moved 0 160 100"},
        {2, "touch-moved 0 220 100"},
        {3, "touch-moved 0 280 100"},
        {4, "touch-ended 0 280 100"}});
  // Fin also hears its finger down and up; drags in progress reach neither script.
  EXPECT_EQ(CallsOf("Pop"), std::vector<std::string>({"Pop OnDragStart 0", "Pop OnDragEnd 0"}));
  // The finger events enclose the drag. Each window's list is checked by itself, so the order
  // between Pop and Fin is left open.
  EXPECT_EQ(CallsOf("Fin"), std::vector<std::string>({"Fin OnTapDown 0", "Fin OnDragStart 0",
                                                      "Fin OnDragEnd 0", "Fin OnTapUp 0"}));
  EXPECT_TRUE(log_.Errors().empty());
}

TEST_F(WindowGestureHandlersTest, AHandlerOnAChildFindsTheWindowAboveIt) {
  engine::SceneObject* window = Open("Quiet");
  ASSERT_NE(window, nullptr);
  engine::SceneObject* body = window->GetTransform()->Find("Body")->GetSceneObject();
  // The component sits on Body and not on the window's root, so it has to look up through its
  // parents for the Lua controller.
  auto* popup = body->AddComponent<UIPopupController>();
  ClearCalls();
  static_cast<IUserHandlerBase*>(popup)->OnPinch(-2.0f, engine::Vector3(), 1);
  // The text is -2.0 and not -2 because the value reaches Lua as a float.
  EXPECT_EQ(Calls(), std::vector<std::string>({"Quiet OnPinch 1 -2.0"}));
  EXPECT_EQ(static_cast<orvessa::UIController*>(popup->LuaCtrl()), Windows().GetUIBase("Quiet"));
}

TEST_F(WindowGestureHandlersTest, APopupHoldsItsFogBitsAndItsRegistrationOnlyWhileOpen) {
  dispatcher_->SetFogLock(2, true);  // someone else's bit
  ASSERT_NE(Open("Pop"), nullptr);
  // The other holder's 2 and Pop's 5 (1 and 4) make 7; closing Pop clears 5 from 7 and leaves 2.
  EXPECT_EQ(dispatcher_->LockTapFog(), 7);
  EXPECT_EQ(dispatcher_->UserHandlerCount(), 1);
  Windows().CloseWindow("Pop");
  Step();
  EXPECT_EQ(dispatcher_->LockTapFog(), 2);  // only the bits of mask 5 are cleared
  EXPECT_EQ(dispatcher_->UserHandlerCount(), 0);
  ASSERT_NE(Open("Pop"), nullptr);  // a popup re-opened holds them again
  EXPECT_EQ(dispatcher_->LockTapFog(), 7);
  EXPECT_EQ(dispatcher_->UserHandlerCount(), 1);
}

TEST_F(WindowGestureHandlersTest, ATouchBeginningOutsideTheInterfaceStartsAPopupsDrag) {
  engine::SceneObject::Create("TouchInput")->AddComponent<orvessa::TouchInputSupport>();
  Step();  // the touch support makes its detector on its first tick
  ASSERT_NE(Open("Pop"), nullptr);
  ClearCalls();
  // The finger stays at 100 100, so the drag start follows from the touch beginning and not from
  // movement, and no OnDragEnd is expected.
  Play({{0, "touch-began 0 100 100"}, {2, "touch-ended 0 100 100"}});
  EXPECT_EQ(Calls(), std::vector<std::string>({"Pop OnDragStart 0"}));
  Windows().CloseWindow("Pop");  // takes its hook away
  Step();
  ClearCalls();
  Play({{0, "touch-began 0 100 100"}, {2, "touch-ended 0 100 100"}});
  EXPECT_EQ(Calls(), std::vector<std::string>());
  EXPECT_TRUE(log_.Errors().empty());
}

TEST_F(WindowGestureHandlersTest, FingerActionsReachTheWindowAndTheUpWaitsForTheLastFinger) {
  ASSERT_NE(Open("Fin"), nullptr);
  ASSERT_NE(Open("Quiet"), nullptr);  // without finger actions: hears none of them
  ClearCalls();
  // Finger 1 lifts at frame 4 while finger 0 stays down until frame 6, so two downs are followed
  // by a single up. A line from Quiet would show here too, as the list is unfiltered.
  Play({{0, "touch-began 0 100 100"},
        {2, "touch-began 1 300 100"},
        {4, "touch-ended 1 300 100"},
        {6, "touch-ended 0 100 100"}});
  EXPECT_EQ(Calls(),
            std::vector<std::string>({"Fin OnTapDown 0", "Fin OnTapDown 0", "Fin OnTapUp 0"}));
  EXPECT_TRUE(log_.Errors().empty());
}

TEST_F(WindowGestureHandlersTest, ADestroyedWindowsHandlerIsNeverCalled) {
  ASSERT_NE(Open("Pop"), nullptr);
  ASSERT_NE(Open("Fin"), nullptr);
  EXPECT_EQ(dispatcher_->UserHandlerCount(), 2);
  Windows().DestroyWindow("Pop");
  Windows().DestroyWindow("Fin");
  Step();  // the objects go at the end of the frame
  // The test makes no CloseWindow() call for Pop, yet its fog bits are released all the same.
  EXPECT_EQ(dispatcher_->LockTapFog(), 0);
  ClearCalls();
  Play({{0, "touch-began 0 100 100"},
        {1, "touch-moved 0 160 100"},
        {2, "touch-moved 0 220 100"},
        {3, "touch-ended 0 220 100"}});
  EXPECT_EQ(Calls(), std::vector<std::string>());
  EXPECT_EQ(dispatcher_->UserHandlerCount(), 0);
  EXPECT_TRUE(log_.Errors().empty());
}

TEST_F(WindowGestureHandlersTest, WithoutADispatcherAPopupStillHasItsDragHook) {
  // Only the component goes: the library, recognizers and detectors stay on host_. The pointer is
  // set to null so that nothing uses the dead component.
  engine::DestroyImmediate(dispatcher_);
  dispatcher_ = nullptr;
  ASSERT_EQ(SceneManager::Instance(), nullptr);
  engine::SceneObject::Create("TouchInput")->AddComponent<orvessa::TouchInputSupport>();
  Step();
  ASSERT_NE(Open("Pop"), nullptr);
  ASSERT_NE(Open("Fin"), nullptr);
  ClearCalls();
  Play({{0, "touch-began 0 100 100"}, {2, "touch-ended 0 100 100"}});
  // Fin's finger actions come through the dispatcher, so Fin stays silent without one, while Pop's
  // drag start comes by way of the touch support.
  EXPECT_EQ(Calls(), std::vector<std::string>({"Pop OnDragStart 0"}));
  // Closing has to work with no dispatcher to unregister from; an error in the log would fail the
  // test.
  Windows().CloseWindow("Pop");
  Windows().CloseWindow("Fin");
  Step();
  EXPECT_TRUE(log_.Errors().empty());
}

}  // namespace
