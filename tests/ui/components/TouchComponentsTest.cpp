/*
 * Drives touch and mouse components through the real path: input is fed to the driver, a frame is
 * stepped, and the event system or the component's own polling turns it into callbacks. Script
 * callbacks are recorded as text in the Lua table `heard`, which the tests read and empty through
 * Heard(), so each check covers only what happened since the last one. Timings are counted in
 * frames of 0.02 s, and the frame stepped inside Touch, Lift and Click counts too. Tests that loop
 * over cases destroy their objects at the end of each pass, because the next case builds at the
 * same place.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/lua/KEGUITools.h"
#include "core/lua/ScriptFixture.h"
#include "platform/engine/app/Screen.h"
#include "platform/engine/core/ObjectStore.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/input/InputDriver.h"
#include "platform/engine/time/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiTypes.h"
#include "ui/components/InputTouchEventDetector.h"
#include "ui/components/IrregulaButton.h"
#include "ui/components/NoContinueClickButton.h"
#include "ui/components/UIClickRaycast.h"
#include "ui/components/UIFingerHud.h"
#include "ui/components/UIHoldDownObject.h"
#include "ui/components/UITouchPass.h"
#include "ui/window/UILuaOutlet.h"

namespace orvessa_testing {
namespace {

namespace ui = engine::ui;
using engine::SceneObject;
using engine::Vector2;
using orvessa::InputTouchEventDetector;
using Phase = InputTouchEventDetector::InputTouchDetectPhase;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

// A 1280 x 720 screen with an overlay canvas "UIRoot" covering it (its centre at (640, 360)),
// the scene's event system with its pointer module, and a real Lua state in which `rec(name)`
// makes a function that notes its calls in `heard` as "<name>(<arguments>)" (texts quoted).
class TouchComponentsTest : public ScriptFixture {
 protected:
  // The middle of the 1280 x 720 screen; an element with offset (0, 0) under the root is centred
  // here.
  static constexpr Vector2 kCentre{640.0F, 360.0F};

  TouchComponentsTest() {
    engine::Screen::Configure({});
    ui::RegisterUiTypes();
    root_ = SceneObject::Create("UIRoot");
    // The layout is worked out at once, so the root already has its size when the tests place
    // elements under it, before any frame has run.
    root_->AddComponent<ui::Canvas>()->UpdateLayout();
    SceneObject* holder = SceneObject::Create("EventSystem");
    system_ = holder->AddComponent<ui::EventSystem>();
    holder->AddComponent<ui::PointerInputModule>();
    // The recorder counts its arguments with select('#', ...), so a nil argument is noted as well.
    // A call with the text _Far to the recorder named exit is noted as exit('_Far'), a call with
    // true to self as self(true), and a call without arguments to down as down().
    Run(R"(
      heard = {}
      function rec(name)
        return function(...)
          local parts = {}
          for i = 1, select('#', ...) do
            local v = select(i, ...)
            parts[i] = type(v) == 'string' and ("'" .. v .. "'") or tostring(v)
          end
          heard[#heard + 1] = name .. '(' .. table.concat(parts, ',') .. ')'
        end
      end
    )");
  }
  // The screen settings are reached through static calls and outlive the fixture, so they are put
  // back for the next test.
  ~TouchComponentsTest() override { engine::Screen::Reset(); }

  // A child element centred `offset` from its parent's centre, with an image unless asked for
  // none.
  static SceneObject* Element(SceneObject* parent, const std::string& name, Vector2 offset,
                              Vector2 size, bool withImage = true) {
    SceneObject* child = SceneObject::Create(name);
    child->GetTransform()->SetParent(parent->GetTransform(), false);
    auto* rect = child->AddComponent<ui::RectTransform>();
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(offset);
    // The image is what a ray can hit. An element without one serves as a plain container that
    // does not catch the pointer itself.
    if (withImage) child->AddComponent<ui::Image>();
    return child;
  }

  lua::LuaFunction Rec(const std::string& name) {
    // The name is pasted into Lua source between single quotes, so it must not contain a quote or
    // a backslash.
    const std::vector<lua::Value> made = Run("return rec('" + name + "')");
    return made.empty() ? lua::LuaFunction() : made.front().AsFunction();
  }
  // The calls noted since the last look.
  std::vector<std::string> Heard() {
    std::vector<std::string> heard;
    const lua::LuaTable table = Global("heard").AsTable();
    for (int64_t i = 1, n = table.Length(); i <= n; ++i) heard.push_back(table.Get(i).AsString());
    // Recorders look up the global `heard` at each call, so those made earlier go on writing into
    // the new table.
    Run("heard = {}");
    return heard;
  }

  engine::InputDriver& Feed() { return Player().Inputs(); }
  // Feeds the press and steps one frame, so its callbacks have run when this returns. Finger 0 is
  // used throughout; Lift must follow to end the touch.
  void Touch(Vector2 at) {
    Feed().TouchBegan(0, at);
    Step();
  }
  void Lift(Vector2 at) {
    Feed().TouchEnded(0, at);
    Step();
  }
  // A mouse click takes two frames, one for the press and one for the release, so that both are
  // seen as separate changes of the button.
  void Click(Vector2 at) {
    Feed().MouseMoved(at);
    Feed().MouseButtonPressed(0);
    Step();
    Feed().MouseButtonReleased(0);
    Step();
  }

  SceneObject* root_ = nullptr;
  ui::EventSystem* system_ = nullptr;
};

// --- touch detector ---

TEST_F(TouchComponentsTest, TheSelfCallbackTellsWhetherTheTouchFellInsideTheElement) {
  // The release mode reports on the release, and says true only if both the press and the release
  // fell inside. The press mode reports on the press and stays silent afterwards, wherever the
  // finger lifts.
  struct SelfCase {
    const char* name;
    Phase phase;
    Vector2 press;
    Vector2 release;
    std::vector<std::string> afterPress;
    std::vector<std::string> afterRelease;
  };
  // The panel is 200 x 100 around the centre: x 540 to 740, y 310 to 410, ends included.
  const SelfCase cases[] = {
      {"ReleaseModeInsideThenInside",
       Phase::OnMouseButtonUp,
       kCentre,
       {735, 405},
       {},
       {"self(true)"}},
      {"ReleaseModeInsideThenOutside",
       Phase::OnMouseButtonUp,
       kCentre,
       {1000, 600},
       {},
       {"self(false)"}},
      {"ReleaseModeOutsideThenInside",
       Phase::OnMouseButtonUp,
       {100, 100},
       kCentre,
       {},
       {"self(false)"}},
      {"ReleaseModeOnTheCorner",
       Phase::OnMouseButtonUp,
       {540, 310},
       {740, 410},
       {},
       {"self(true)"}},
      {"PressModeInside", Phase::OnMouseButtonDown, {600, 330}, {1000, 600}, {"self(true)"}, {}},
      {"PressModeJustOutside", Phase::OnMouseButtonDown, {741, 360}, kCentre, {"self(false)"}, {}},
  };
  for (const SelfCase& c : cases) {
    SCOPED_TRACE(c.name);
    SceneObject* panel = Element(root_, "Panel", {0, 0}, {200, 100});
    auto* detector = panel->AddComponent<InputTouchEventDetector>();
    detector->detectPhase = c.phase;
    // With hiding left on, the detector would switch its own panel off after the touch and disturb
    // the later checks.
    detector->enableTouchHideSelf = false;
    detector->OnClickSelfEvent = Rec("self");
    Touch(c.press);
    EXPECT_THAT(Heard(), ElementsAreArray(c.afterPress));
    Lift(c.release);
    EXPECT_THAT(Heard(), ElementsAreArray(c.afterRelease));
    engine::DestroyImmediate(panel);
  }
}

// The delay runs in game time from the touch. The checks at 0.4 s and 0.6 s lie on either side of
// the 0.5 s delay, and the stop comes right after the first of them, while the hide is still
// waiting.
TEST_F(TouchComponentsTest, TheDetectorHidesItsObjectAfterTheDelayUnlessTheHideIsStopped) {
  struct HideCase {
    const char* name;
    float delay;
    bool stop;
    bool activeAfterTouch;
    bool activeAt0_4;
    bool activeAt0_6;
  };
  const HideCase cases[] = {
      {"HalfASecond", 0.5f, false, true, true, false},
      {"HalfASecondStopped", 0.5f, true, true, true, true},
      {"NoDelay", 0.0f, false, false, false, false},
  };
  for (const HideCase& c : cases) {
    SCOPED_TRACE(c.name);
    SceneObject* panel = Element(root_, "Panel", {0, 0}, {200, 100});
    auto* detector = panel->AddComponent<InputTouchEventDetector>();
    detector->delayAfterTouch = c.delay;
    int touched = 0;
    detector->onTouch.AddListener([&touched] { ++touched; });
    Touch(kCentre);
    EXPECT_EQ(touched, 1);
    EXPECT_EQ(panel->ActiveSelf(), c.activeAfterTouch);
    Lift(kCentre);
    // The frame inside Lift is the first of the twenty: 1 + 19 = 20 frames, or 0.4 s.
    StepFrames(19);  // 0.4 s of game time after the touch
    EXPECT_EQ(panel->ActiveSelf(), c.activeAt0_4);
    if (c.stop) detector->StopDelayTouchAction();
    // Ten more frames bring the time to 0.6 s, past the delay, so a panel that is still active
    // shows that its hide was stopped.
    StepFrames(10);
    EXPECT_EQ(panel->ActiveSelf(), c.activeAt0_6);
    engine::DestroyImmediate(panel);
  }
}

TEST_F(TouchComponentsTest, TheInterfaceBranchNeedsATouchAMouseClickTakesTheSceneBranch) {
  struct BranchCase {
    const char* name;
    bool mouse;
    Vector2 at;
    bool withClickEvent;
    std::vector<std::string> expected;
  };
  const BranchCase cases[] = {
      // The press selected the button, which lies under the detector's canvas.
      {"TouchOverTheButton", false, kCentre, false, {"ui(true)"}},
      // The interface check reads the first touch: a desktop click has none.
      {"ClickOverTheButton", true, kCentre, false, {"scene()"}},
      {"TouchOverNothing", false, {100, 100}, false, {"scene()"}},
      {"TheGeneralCallbackGoesFirst", false, kCentre, true, {"click(true)"}},
  };
  for (const BranchCase& c : cases) {
    SCOPED_TRACE(c.name);
    SceneObject* panel = Element(root_, "Panel", {0, 0}, {200, 100});
    // The button makes the panel selectable. The press selects it, and the detector's interface
    // check depends on that selection.
    panel->AddComponent<ui::Button>();
    auto* detector = panel->AddComponent<InputTouchEventDetector>();
    detector->detectPhase = Phase::OnMouseButtonUp;
    detector->enableTouchHideSelf = false;
    detector->OnUIClickEvent = Rec("ui");
    detector->OnSceneClickEvent = Rec("scene");
    // The interface and scene callbacks stay set in this case too, yet only the general one is
    // expected: when it is present, it takes the place of both.
    if (c.withClickEvent) detector->OnClickEvent = Rec("click");
    if (c.mouse) {
      Click(c.at);
    } else {
      Touch(c.at);
      Lift(c.at);
    }
    EXPECT_THAT(Heard(), ElementsAreArray(c.expected));
    // Cleared so that no case starts with a selection made by the one before it.
    system_->SetSelectedGameObject(nullptr);
    engine::DestroyImmediate(panel);
  }
  // Logged where the two halves of the check disagree, as for the mouse click: the selected object
  // is under the canvas, but there is no touch to find it with.
  EXPECT_TRUE(log_.Contains("not over an interface object, onUI=True"));
}

TEST_F(TouchComponentsTest, ADetectorOutsideEveryCanvasComplainsAndTreatsTheTouchAsNotItsOwn) {
  SceneObject* loose = SceneObject::Create("Loose");
  loose->AddComponent<ui::RectTransform>();
  // The detector is left in its default phase, which reports on the press; the callback is
  // expected before the finger lifts.
  auto* detector = loose->AddComponent<InputTouchEventDetector>();
  detector->enableTouchHideSelf = false;
  detector->OnClickEvent = Rec("click");
  // The press on the button selects it, an object under another canvas than none.
  Element(root_, "Other", {0, 0}, {100, 100})->AddComponent<ui::Button>();
  Touch(kCentre);
  EXPECT_THAT(Heard(), ElementsAre("click(false)"));
  EXPECT_TRUE(log_.Contains("It's not UI? has not found UIWindowAsset Component"));
  // Only the component is destroyed, not its object, and the finger is still down. The release
  // after it must then reach no callback.
  engine::DestroyImmediate(detector);
  Lift(kCentre);
  EXPECT_THAT(Heard(), IsEmpty());
}

// --- long press ---

TEST_F(TouchComponentsTest, ALongPressRepeatsOnlyAfterStartPlusIntervalThenEveryInterval) {
  SceneObject* holdObject = Element(root_, "Hold", {0, 0}, {200, 100});
  auto* hold = holdObject->AddComponent<orvessa::UIHoldDownObject>();
  hold->_startTime = 0.5f;
  hold->_interval = 0.1f;
  hold->_onLongpressToLua = Rec("repeat");
  std::vector<float> raised;
  float pressedAt = 0.0f;
  hold->_onLongpress.AddListener(
      [&] { raised.push_back(engine::Time::TimeSeconds() - pressedAt); });
  Touch(kCentre);
  // Taken after the press frame, so the times in `raised` count from the press. The listener
  // captures the variable by reference and therefore sees this value, not the 0 it was registered
  // with.
  pressedAt = engine::Time::TimeSeconds();
  ASSERT_TRUE(hold->_isPointDown);
  StepFrames(29);  // 0.58 s held
  EXPECT_THAT(raised, IsEmpty());
  StepFrames(31);  // 1.2 s held
  // The slowest allowed pace still gives four: a first repeat by 0.66 s and gaps under 0.13 s put
  // the fourth before 1.05 s, within the 1.2 s held.
  ASSERT_GE(raised.size(), 4u);
  EXPECT_GT(raised.front(), 0.59f);  // 0.6 s and a rounding of the float clock
  EXPECT_LT(raised.front(), 0.66f);
  for (size_t i = 1; i < raised.size(); ++i) {
    // The interval must be exceeded, not just reached. Depending on float rounding a gap is 5
    // frames (a hair over 0.1 s) or 6 frames (0.12 s); 7 frames would be 0.14 s and fail.
    EXPECT_GT(raised[i] - raised[i - 1], 0.1f) << i;
    EXPECT_LT(raised[i] - raised[i - 1], 0.13f) << i;
  }
  // The script callback and the event are raised together, so their counts match.
  EXPECT_EQ(Heard().size(), raised.size());
  Lift(kCentre);
  const size_t before = raised.size();
  // Thirty frames are 0.6 s, room for several intervals, so a repeat that outlived the release
  // would show up here.
  StepFrames(30);
  EXPECT_EQ(raised.size(), before);
  EXPECT_FALSE(hold->_isPointDown);
  engine::DestroyImmediate(holdObject);
}

// Each case presses at the centre, moves in equal steps of one frame each and lifts at `to`. The
// expected list fixes the order of the callbacks as well as their number.
TEST_F(TouchComponentsTest, TheHoldObjectsScriptCallbacksFollowPressClickAndDrag) {
  struct GestureCase {
    const char* name;
    Vector2 to;
    int steps;
    std::vector<std::string> expected;
  };
  const GestureCase cases[] = {
      {"Tap", kCentre, 0, {"down()", "up()", "click()"}},
      // Dragged off onto "Far": the exit names what lies under the finger; no release callback
      // while dragging, no click away from the object.
      {"DragOffTheObject", {1040, 360}, 8, {"down()", "drag(true)", "exit('_Far')", "drag(false)"}},
      // A drag that ends on the object still clicks it; its exit comes after the drag ended.
      {"DragWithinTheObject", {700, 360}, 3, {"down()", "drag(true)", "click()", "drag(false)"}},
  };
  for (const GestureCase& c : cases) {
    SCOPED_TRACE(c.name);
    SceneObject* holdObject = Element(root_, "Hold", {0, 0}, {200, 100});
    // The hold object ends at x = 740, where this one begins: centre 900 less half of 320. With no
    // gap between them, a finger leaving the one is already over the other, and the exit has a
    // name to report.
    Element(root_, "Far", {260, 0}, {320, 100});  // from the hold object's right edge on
    auto* hold = holdObject->AddComponent<orvessa::UIHoldDownObject>();
    hold->_onPointDown = Rec("down");
    hold->_onPointUp = Rec("up");
    hold->_onPointerClick = Rec("click");
    hold->_onDrag = Rec("drag");
    hold->_onPointerExit = Rec("exit");
    Feed().TouchBegan(0, kCentre);
    Step();
    for (int i = 1; i <= c.steps; ++i) {
      // Going 400 to the right in 8 steps moves the finger 50 a frame: x = 690 is still on the
      // hold object, 790 is on "Far". A tap has 0 steps, so the loop body and its division are
      // skipped.
      const float t = static_cast<float>(i) / static_cast<float>(c.steps);
      Feed().TouchMoved(0, {kCentre.x + (c.to.x - kCentre.x) * t, kCentre.y});
      Step();
    }
    Lift(c.to);
    EXPECT_THAT(Heard(), ElementsAreArray(c.expected));
    EXPECT_FALSE(hold->isDrag);
    engine::DestroyImmediate(holdObject);
    // "Far" is a sibling of the hold object and is not removed with it, so it is looked up by name
    // and destroyed separately.
    engine::DestroyImmediate(SceneObject::Find("Far"));
  }
}

TEST_F(TouchComponentsTest, AToolkitLongPressOnAButtonHearsTheFingerBesideTheButton) {
  SceneObject* object = Element(root_, "Btn", {0, 0}, {200, 100});
  auto* button = object->AddComponent<ui::Button>();
  int clicks = 0;
  button->OnClick().AddListener([&clicks] { ++clicks; });
  // The object is made a global so that the script below can pass it to the toolkit.
  state_.SetGlobal("Btn", lua::Value(object));
  // The toolkit adds the long press after the button: both sit on the pressed object.
  Run("KEGUITools.AddLongPressed(Btn, 0.3, 0.1, function() heard[#heard + 1] = 'hold' end)");
  Touch(kCentre);
  // The first repeat needs more than 0.3 + 0.1 = 0.4 s. The second needs more than another 0.1 s
  // and does not fit into the 0.5 s held.
  StepFrames(25);  // 0.5 s held: one repeat after more than 0.4 s
  EXPECT_THAT(Heard(), ElementsAre("hold"));
  Lift(kCentre);
  // The long press does not use up the gesture: the button on the same object still gets its click
  // when the finger lifts.
  EXPECT_EQ(clicks, 1);
  engine::DestroyImmediate(object);
}

// --- click relay ---

TEST_F(TouchComponentsTest, TheRelayIgnoresAClickWithinItsDelayAndTakesALaterOne) {
  Step();  // unscaled time moves past 0
  SceneObject* object = Element(root_, "Btn", {0, 0}, {200, 100});
  auto* button = object->AddComponent<ui::Button>();
  auto* relay = object->AddComponent<orvessa::NoContinueClickButton>();
  // The relay does not listen to the button itself. The button's click calls Press, and the relay
  // raises its own event only if the delay has passed.
  button->OnClick().AddListener([relay] { relay->Press(); });
  std::vector<float> raised;
  relay->onClick.AddListener([&raised] { raised.push_back(engine::Time::UnscaledTime()); });
  Touch(kCentre);
  Lift(kCentre);
  ASSERT_EQ(raised.size(), 1u);
  // The time from which the next press is accepted: the moment of the accepted click plus 0.2 s.
  EXPECT_FLOAT_EQ(relay->invokeTime, raised[0] + 0.2f);
  StepFrames(3);
  Touch(kCentre);
  Lift(kCentre);  // clicked 0.1 s after the first
  EXPECT_EQ(raised.size(), 1u);
  // From the first click, 3 + 1 + 1 frames led to the refused one at 0.1 s, and 6 + 1 + 1 more
  // lead to 0.26 s. The refused click did not restart the delay; otherwise the wait would last
  // until 0.3 s and this click would fail too.
  StepFrames(6);
  Touch(kCentre);
  Lift(kCentre);  // 0.26 s after the first
  ASSERT_EQ(raised.size(), 2u);
  EXPECT_NEAR(raised[1] - raised[0], 0.26f, 1e-4f);
  // Switched off, it takes nothing; switched on again, the next press passes at once.
  relay->SetEnabled(false);
  relay->Press();
  relay->SetEnabled(true);
  // No frame has passed since the last accepted click, so this press goes through only because
  // enabling again drops the rest of the wait.
  relay->Press();
  EXPECT_EQ(raised.size(), 3u);
}

TEST_F(TouchComponentsTest, ARelayEnabledAtUnscaledTimeZeroRefusesItsPresses) {
  // The relay has to be added before the first frame, while the clock still reads exactly 0. This
  // is the start that the test above avoids by stepping once before it builds anything.
  ASSERT_EQ(engine::Time::UnscaledTime(), 0.0f);
  auto* relay =
      Element(root_, "Btn", {0, 0}, {200, 100})->AddComponent<orvessa::NoContinueClickButton>();
  int raised = 0;
  relay->onClick.AddListener([&raised] { ++raised; });
  // A full second, five times the delay, so the refusal is not just the ordinary wait.
  StepFrames(50);
  relay->Press();
  EXPECT_EQ(raised, 0);
}

// --- pass-through ---

TEST_F(TouchComponentsTest, APassThroughElementHandsTheClickToTheFirstHandlerBelow) {
  struct PassCase {
    const char* name;
    // What lies between the button and the pass-through element: "" nothing, "image" a plain
    // ray-cast target, "pass" another pass-through element, "hidden" an image no ray hits.
    const char* between;
    int clicks;
  };
  const PassCase cases[] = {
      {"OverAButton", "", 1},
      {"OverAPlainImage", "image", 0},
      {"OverAnotherPassThrough", "pass", 0},
      {"OverAnImageRaysMiss", "hidden", 1},
  };
  for (const PassCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Built without an image, so the window is not a target and only its children take part in the
    // ray cast.
    SceneObject* window = Element(root_, "Window", {0, 0}, {600, 400}, false);
    auto* button = Element(window, "Btn", {0, 0}, {200, 100})->AddComponent<ui::Button>();
    int clicks = 0;
    button->OnClick().AddListener([&clicks] { ++clicks; });
    // Copied into a string so that the comparisons below compare the text and not the pointers.
    const std::string between = c.between;
    if (!between.empty()) {
      // Larger than the button and added after it, so it covers the button completely. What
      // decides the case is whether it catches the ray: a plain image ends the search without a
      // click, and a second pass-through element does not hand the click on again.
      SceneObject* middle = Element(window, "Middle", {0, 0}, {300, 200});
      if (between == "pass") middle->AddComponent<orvessa::UITouchPass>();
      if (between == "hidden") middle->GetComponent<ui::Image>()->SetRaycastTarget(false);
    }
    // Added last, so it lies on top of its siblings and receives the touch first.
    Element(window, "Pass", {0, 0}, {600, 400})->AddComponent<orvessa::UITouchPass>();
    Touch(kCentre);
    Lift(kCentre);
    EXPECT_EQ(clicks, c.clicks);
    engine::DestroyImmediate(window);
  }
}

// Notes the drag events it gets into a list, as "<event> <object>".
class DragNotes : public engine::Behaviour, public ui::PointerHandler {
  ENGINE_COMPONENT(DragNotes)

 public:
  // Not owned. It must be set before the first event, since the handlers write through it without
  // a check.
  std::vector<std::string>* seen = nullptr;
  // Tells the event system which events this component takes; with drag among them, its object can
  // be found as the drag handler of a child that has none.
  unsigned HandledPointerEvents() const override {
    return ui::kInitializePotentialDrag | ui::kBeginDrag | ui::kDrag | ui::kEndDrag;
  }
  void OnInitializePotentialDrag(ui::PointerEventData& /*data*/) override { Note("initialise"); }
  void OnBeginDrag(ui::PointerEventData& /*data*/) override { Note("begin"); }
  void OnDrag(ui::PointerEventData& /*data*/) override {
    // A run of drag events on one object is noted once, so the expected list does not depend on
    // how many frames the drag lasts.
    if (seen->empty() || seen->back() != "drag " + GetName()) Note("drag");
  }
  void OnEndDrag(ui::PointerEventData& /*data*/) override { Note("end"); }

 private:
  void Note(const std::string& event) { seen->push_back(event + " " + GetName()); }
};

const engine::TypeInfo& DragNotes::StaticType() {
  static const engine::TypeInfo type("DragNotes", &engine::Behaviour::StaticType(),
                                     [] { return std::make_unique<DragNotes>(); });
  return type;
}

// The target is chosen once, at the press, and kept for the whole drag. The row under the finger
// has no handler of its own, so the search goes up to its parent, the list.
TEST_F(TouchComponentsTest, ADragThroughAPassThroughElementGoesToTheObjectThatTookItsStart) {
  std::vector<std::string> seen;
  SceneObject* list = Element(root_, "List", {0, 0}, {600, 400});
  list->AddComponent<DragNotes>()->seen = &seen;
  SceneObject* row = Element(list, "Row", {0, 0}, {600, 50});
  SceneObject* passObject = Element(root_, "Pass", {0, 0}, {600, 400});
  auto* pass = passObject->AddComponent<orvessa::UITouchPass>();
  Touch(kCentre);
  EXPECT_EQ(pass->CacheSceneObject.Get(), list);  // the row's nearest drag handler
  // The drag leaves the row: it still goes to the list, straight.
  row->SetActive(false);
  for (int i = 1; i <= 4; ++i) {
    // The row reaches only 25 below the centre, so the first step of 30 already leaves it. The
    // last, at y = 480, is still over the list, which ends at 560.
    Feed().TouchMoved(0, {kCentre.x, kCentre.y + 30.0f * static_cast<float>(i)});
    Step();
  }
  Lift({kCentre.x, kCentre.y + 120.0f});
  EXPECT_THAT(seen, ElementsAre("initialise List", "begin List", "drag List", "end List"));
  // The target is forgotten when the drag ends, so that the next press looks for a new one.
  EXPECT_EQ(pass->CacheSceneObject.Get(), nullptr);
}

// --- touch ray cast ---

TEST_F(TouchComponentsTest, TheTouchRayCastReportsTheNamesUnderTheRecordedPress) {
  // Centred at (440, 360), with the icon on its middle; "Other" is centred at (840, 360). A touch
  // on the icon therefore has two objects under it, and one on "Other" never lies over the button.
  SceneObject* btn = Element(root_, "Btn", {-200, 0}, {200, 100});
  Element(btn, "Icon", {0, 0}, {50, 50});
  auto* raycast = btn->AddComponent<orvessa::UIClickRaycast>();
  raycast->luaFunction = Rec("hit");
  raycast->luaFunction_clickDown = Rec("down");
  raycast->luaFunction_clickUp = Rec("up");
  Element(root_, "Other", {200, 0}, {200, 100});
  const Vector2 onIcon{440, 360};
  const Vector2 onOther{840, 360};
  Touch({100, 100});  // over nothing
  Lift({100, 100});
  Touch(onOther);  // over the interface, but no press on the element yet
  Lift(onOther);
  // A touch over nothing gives an empty text. One over the interface gives the fixed 'btn' as long
  // as no press on the element has been recorded.
  EXPECT_THAT(Heard(), ElementsAre("hit('')", "hit('btn')"));
  Touch(onIcon);
  Lift(onIcon);
  // Reads and drops what the touch on the icon noted; it was only needed to record the press
  // position.
  Heard();
  Touch(onOther);  // the press recorded on the element decides
  Lift(onOther);
  // The finger is on "Other", but the names come from the recorded press: the objects under it
  // from the top one down, each with an underscore before it.
  EXPECT_THAT(Heard(), ElementsAre("hit('_Icon_Btn')"));
  // Presses and releases on the element call their own functions.
  raycast->luaFunction = {};
  Touch(onIcon);
  Lift(onIcon);
  EXPECT_THAT(Heard(), ElementsAre("down()", "up()"));
  engine::DestroyImmediate(btn);
}

// --- finger markers ---

TEST_F(TouchComponentsTest, TheFingerMarkersFollowThePinchAndThePivotHidesAfterItsOwnTimer) {
  // Covers the whole screen but has no image, so it catches no touches.
  SceneObject* hudObject = Element(root_, "Hud", {0, 0}, {1280, 720}, false);
  SceneObject* marker0 = Element(hudObject, "Finger0", {0, 0}, {40, 40});
  SceneObject* marker1 = Element(hudObject, "Finger1", {0, 0}, {40, 40});
  // The markers start hidden, so that finding them active later proves that an event showed them.
  marker0->SetActive(false);
  marker1->SetActive(false);
  auto* outlet = hudObject->AddComponent<orvessa::UILuaOutlet>();
  // The entry names are how the marker component finds its two images, so the outlet is filled
  // before that component is added.
  outlet->OutletInfos = {{"Touch0", "Image", engine::Ref<engine::Object>(marker0)},
                         {"Touch1", "Image", engine::Ref<engine::Object>(marker1)}};
  auto* hud = hudObject->AddComponent<orvessa::UIFingerHud>();
  EXPECT_TRUE(orvessa::KEGUITools::EnableInternlEvent);
  Step();
  ASSERT_EQ(hud->Touch0(), marker0->GetComponent<ui::Image>());
  ASSERT_EQ(hud->Touch1(), marker1->GetComponent<ui::Image>());
  // The finger positions are passed as Lua tables with x and y, the form in which a script would
  // hand them over.
  const lua::Value a = Run("return {x = 100, y = 200}").front();
  const lua::Value b = Run("return {x = 300, y = 400}").front();
  using orvessa::KEGUITools;

  KEGUITools::EmitEvent3("EVT.Show.PinchingBegin", a, b, lua::Value());
  EXPECT_TRUE(marker0->ActiveSelf() && marker1->ActiveSelf());
  KEGUITools::EmitEvent3("EVT.Show.PinchingEnd", a, b, lua::Value());
  EXPECT_FALSE(marker0->ActiveSelf() || marker1->ActiveSelf());
  KEGUITools::EmitEvent3("EVT.Show.PinchingUpdate", a, b, lua::Value());
  EXPECT_FALSE(marker0->ActiveSelf() || marker1->ActiveSelf());  // placed, not shown

  // A pivot has a single point and uses only the first marker.
  KEGUITools::EmitEvent("EVT.Show.PinchingPivot", a);
  EXPECT_TRUE(marker0->ActiveSelf());
  EXPECT_FALSE(marker1->ActiveSelf());
  StepFrames(20);  // 0.4 s later, a second pivot
  KEGUITools::EmitEvent("EVT.Show.PinchingPivot", b);
  // 20 + 16 = 36 frames, or 0.72 s after the first pivot but only 0.32 s after the second. The
  // marker is hidden by then, so the second pivot did not push back the first one's timer.
  StepFrames(16);  // 0.72 s after the first: its timer hides the marker
  EXPECT_FALSE(marker0->ActiveSelf());
  // By now the second pivot's own timer has had 0.72 s as well; ending on a marker already hidden,
  // it must not bring it back.
  StepFrames(20);
  EXPECT_FALSE(marker0->ActiveSelf());

  // Disabled, it hears no pinch.
  hud->SetEnabled(false);
  KEGUITools::EmitEvent3("EVT.Show.PinchingBegin", a, b, lua::Value());
  EXPECT_FALSE(marker0->ActiveSelf());
}

// --- irregular hit area ---

TEST_F(TouchComponentsTest, TheIrregularButtonSetsItsImagesHitThresholdAtStart) {
  SceneObject* shaped = Element(root_, "Shaped", {0, 0}, {100, 100});
  auto* withImage = shaped->AddComponent<orvessa::IrregulaButton>();
  SceneObject* bare = Element(root_, "Bare", {0, 0}, {100, 100}, false);
  auto* without = bare->AddComponent<orvessa::IrregulaButton>();
  // The threshold is set at the component's start, which needs a frame to run.
  Step();
  EXPECT_FLOAT_EQ(shaped->GetComponent<ui::Image>()->GetAlphaHitTestMinimumThreshold(), 0.5f);
  EXPECT_EQ(withImage->image.Get(), shaped->GetComponent<ui::Image>());
  // An element without an image gets through its start too, and the reference stays null.
  EXPECT_EQ(without->image.Get(), nullptr);
}

}  // namespace
}  // namespace orvessa_testing
