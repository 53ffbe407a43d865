/*
 * Checks what a point hits, which event system is in charge, and how presses, drags and hovering
 * reach buttons, scroll views and recorders. Raycasts are asked for directly, while the other
 * input is fed first and then acted on in stepped frames. Objects are placed relative to the
 * canvas centre at (640, 360), so each screen point can be worked out from an offset and a size.
 * Many checks lean on the state left by earlier ones, such as the selected button or the scroll
 * position, so the order of the steps matters.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "UiControlsFixture.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/ScrollRect.h"

namespace {

namespace ui = engine::ui;
using engine::SceneObject;
using engine::Vector2;
using ::testing::ElementsAreArray;
using ::testing::HasSubstr;

class EventSystemTest : public ui_testing::UiControlsFixture {
 protected:
  // Turns the hits into names in the order RaycastAll returns them, so that a failure shows
  // readable lists. No frame is stepped here: the cast sees the scene as it stands.
  static std::vector<std::string> NamesAt(Vector2 point) {
    std::vector<std::string> names;
    for (const ui::Graphic* graphic : ui::EventSystem::RaycastAll(point)) {
      names.push_back(graphic->GetSceneObject()->GetName());
    }
    return names;
  }
};

TEST_F(EventSystemTest, RaycastsListTheGraphicsUnderAPointTopmostFirst) {
  struct RaycastCase {
    const char* name;
    // Changes the scene below `window` (a child of the canvas) before the cast.
    std::function<void(SceneObject* window)> setup;
    Vector2 point;
    std::vector<std::string> expected;
  };
  const RaycastCase cases[] = {
      {"LaterSiblingOverEarlierChildOverParent",
       [](SceneObject* w) {
         Element(w, "Back", {0, 0}, {100, 100});
         SceneObject* front = Element(w, "Front", {0, 0}, {100, 100});
         // A child is drawn over its parent and a later sibling over an earlier one with all its
         // children, so the badge comes first and the window last.
         Element(front, "Badge", {0, 0}, {20, 20});
       },
       kCentre,
       {"Badge", "Front", "Back", "Window"}},
      {"HigherSortOrderFirst",
       [](SceneObject* w) {
         // A second root canvas, made first, with a higher order draws over the first.
         SceneObject* popup = SceneObject::Create("PopupRoot");
         auto* canvas = popup->AddComponent<ui::Canvas>();
         canvas->SetSortingOrder(5);
         // No frame runs between the setup and the cast, so the new canvas is laid out by hand.
         canvas->UpdateLayout();
         Element(popup, "Popup", {0, 0}, {50, 50});
         Element(w, "Late", {0, 0}, {50, 50});
       },
       kCentre,
       {"Popup", "Late", "Window"}},
      {"OverrideSortingLiftsANestedCanvasOverLaterSiblings",
       [](SceneObject* w) {
         SceneObject* nested = Element(w, "Nested", {0, 0}, {50, 50});
         auto* canvas = nested->AddComponent<ui::Canvas>();
         // The order 3 counts because overriding is switched on. It lifts the nested canvas over a
         // sibling added after it, which would otherwise be on top.
         canvas->SetOverrideSorting(true);
         canvas->SetSortingOrder(3);
         Element(w, "Sibling", {0, 0}, {50, 50});
       },
       kCentre,
       {"Nested", "Sibling", "Window"}},
      {"TargetOffIsSkipped",
       [](SceneObject* w) {
         Element(w, "Off", {0, 0}, {50, 50})->GetComponent<ui::Graphic>()->SetRaycastTarget(false);
       },
       kCentre,
       {"Window"}},
      {"InactiveIsSkipped",
       [](SceneObject* w) {
         SceneObject* hidden = Element(w, "Hidden", {0, 0}, {50, 50});
         Element(hidden, "UnderHidden", {0, 0}, {50, 50});
         // Switching the parent off also takes out the child, which is itself still active:
         // neither name is expected.
         hidden->SetActive(false);
       },
       kCentre,
       {"Window"}},
      {"NonBlockingGroupLetsRaysThrough",
       [](SceneObject* w) {
         SceneObject* glass = Element(w, "Glass", {0, 0}, {50, 50});
         Element(glass, "Pane", {0, 0}, {50, 50});
         // The group covers its own object and the pane below it, so the ray passes both.
         glass->AddComponent<ui::CanvasGroup>()->SetBlocksRaycasts(false);
       },
       kCentre,
       {"Window"}},
      {"NonInteractableGroupStillBlocks",
       [](SceneObject* w) {
         // Unlike the case above, a group that is not interactable still stops the ray, so a
         // locked control shields what lies behind it.
         Element(w, "Locked", {0, 0}, {50, 50})
             ->AddComponent<ui::CanvasGroup>()
             ->SetInteractable(false);
       },
       kCentre,
       {"Locked", "Window"}},
      {"TheLowerLeftCornerIsInside",
       [](SceneObject* w) {
         // A 50 by 50 element at the centre runs from (615, 335) to (665, 385). The left and
         // bottom edges belong to it, while x = 665 is already outside, as the next case shows.
         Element(w, "Edge", {0, 0}, {50, 50});
       },
       {615.0F, 335.0F},
       {"Edge", "Window"}},
      {"TheRightEdgeIsOutside",
       [](SceneObject* w) {
         Element(w, "Edge", {0, 0}, {50, 50});
       },
       {665.0F, 360.0F},
       {"Window"}},
      {"JustBelowTheBottomEdgeIsOutside",
       [](SceneObject* w) {
         Element(w, "Edge", {0, 0}, {50, 50});
       },
       {640.0F, 334.9F},
       {"Window"}},
  };
  for (const RaycastCase& c : cases) {
    SCOPED_TRACE(c.name);
    SceneObject* window = Element(root_, "Window", {0, 0}, {400, 400});
    c.setup(window);
    EXPECT_THAT(NamesAt(c.point), ElementsAreArray(c.expected));
    // The window is switched off, not destroyed, before the next pass builds a new one in the same
    // place.
    window->SetActive(false);
    // A case may have made a root canvas that is not below the window, like the popup, and
    // switching the window off does not reach it. The fixture's own canvas must stay on for the
    // next pass.
    for (ui::Canvas* canvas : ui::Canvas::AllCanvases()) {
      if (canvas != canvas_) canvas->GetSceneObject()->SetActive(false);
    }
  }
  // Nothing is left at the centre, so no case could have leaked a graphic into the one after it.
  EXPECT_TRUE(NamesAt(kCentre).empty());
}

TEST_F(EventSystemTest, ASecondEventSystemIsRefusedUntilTheFirstGoes) {
  SceneObject* other = SceneObject::Create("EventSystem2");
  auto* second = other->AddComponent<ui::EventSystem>();
  EXPECT_EQ(ui::EventSystem::Current(), system_);
  EXPECT_THAT(log_.Warnings().back(), HasSubstr("is ignored while"));
  // The refused system is not lost: it takes over as soon as the current one is disabled.
  system_->SetEnabled(false);
  EXPECT_EQ(ui::EventSystem::Current(), second);
  // Enabling the first again does not win the place back. It has to wait until the second is
  // disabled in its turn.
  system_->SetEnabled(true);
  EXPECT_EQ(ui::EventSystem::Current(), second);
  second->SetEnabled(false);
  EXPECT_EQ(ui::EventSystem::Current(), system_);
}

// Counts the clicks of one button.
struct ClickedButton {
  ui::Button* button = nullptr;
  int clicks = 0;
};

// Returns the struct without a listener. Callers add one after they have stored the result,
// because it captures their variable by reference and a reference to the local here would not be
// sure to outlive this call.
ClickedButton MakeButton(SceneObject* object) {
  ClickedButton made;
  made.button = object->AddComponent<ui::Button>();
  return made;
}

TEST_F(EventSystemTest, ScriptedTouchesAndClicksPressButtons) {
  struct PressCase {
    const char* name;
    std::function<void()> act;
    int clicks;
  };
  const PressCase cases[] = {
      {"TapOnTheButton",
       [this] {
         Tap({650, 370});
       },
       1},
      {"TapOnItsLabelChild",
       [this] {
         Tap({640, 360});
       },
       1},
      {"TapBesideIt",
       [this] {
         Tap({800, 360});
       },
       0},
      {"DownOnItUpElsewhere",
       [this] {
         // (900, 360) lies beyond the button, which spans 590 to 690. A click needs the release on
         // the button as well as the press.
         Swipe(kCentre, {900, 360}, 2);
       },
       0},
      {"MouseClick",
       [this] {
         // The pointer is moved before the button goes down, and press and release each get a
         // frame of their own.
         Feed().MouseMoved(kCentre);
         Feed().MouseButtonPressed(0);
         Step();
         Feed().MouseButtonReleased(0);
         Step();
       },
       1},
      {"TapWhileAGroupAboveIsNotInteractable",
       [this] {
         auto* group = root_->AddComponent<ui::CanvasGroup>();
         group->SetInteractable(false);
         Tap(kCentre);
         // The group stays on the root after this case, so it is made interactable again and
         // disabled to keep the later presses working.
         group->SetInteractable(true);
         group->SetEnabled(false);
       },
       0},
      {"TapWithTheButtonNotInteractable",
       [this] {
         // Looked up by path because the table is built before the button exists.
         auto* button = SceneObject::Find("UIRoot/OK")->GetComponent<ui::Button>();
         button->SetInteractable(false);
         Tap(kCentre);
         // Restored because the "Submit" check after the loop needs a button that can be pressed.
         button->SetInteractable(true);
       },
       0},
  };
  SceneObject* object = Element(root_, "OK", {0, 0}, {100, 60});
  // The label lies over the button and takes rays, so a press at the centre hits the label and
  // must find its way up to the button.
  Element(object, "Label", {0, 0}, {80, 40})->GetComponent<ui::Graphic>()->SetRaycastTarget(true);
  ClickedButton made = MakeButton(object);
  made.button->OnClick().AddListener([&made] { ++made.clicks; });
  for (const PressCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Reset for each case, so every expected number counts its own act alone.
    made.clicks = 0;
    c.act();
    EXPECT_EQ(made.clicks, c.clicks);
  }
  // The last press selected the button.
  EXPECT_EQ(system_->GetCurrentSelectedGameObject(), object);
  // "Submit" clicks the selected button.
  made.clicks = 0;
  Feed().KeyPressed(engine::KeyCode::Return);
  Step();
  EXPECT_EQ(made.clicks, 1);
  // A press on nothing clears the selection.
  Tap({10, 10});
  EXPECT_EQ(system_->GetCurrentSelectedGameObject(), nullptr);
}

TEST_F(EventSystemTest, ThePointerModuleRunsWithoutAMouseOnlyWhenForced) {
  SceneObject* object = Element(root_, "OK", {0, 0}, {100, 60});
  ClickedButton made = MakeButton(object);
  made.button->OnClick().AddListener([&made] { ++made.clicks; });
  Feed().SetMousePresent(false);
  // The same sequence is played twice, so the forced module is the one difference between 0 clicks
  // and 1.
  const auto click = [this] {
    Feed().MouseMoved(kCentre);
    Feed().MouseButtonPressed(0);
    Step();
    Feed().MouseButtonReleased(0);
    Step();
  };
  click();
  EXPECT_EQ(made.clicks, 0);
  module_->SetForceModuleActive(true);
  click();
  EXPECT_EQ(made.clicks, 1);
}

TEST_F(EventSystemTest, ADragOnAScrollRectScrollsItAndDoesNotClickWhatItStartedOn) {
  // A 200 x 200 view on a 200 x 600 list, its top edge at the view's top.
  SceneObject* view = Element(root_, "View", {0, 0}, {200, 200});
  auto* scroll = view->AddComponent<engine::ui::ScrollRect>();
  SceneObject* list = Element(view, "List", {0, -200}, {200, 600});
  scroll->SetContent(list->GetComponent<engine::ui::RectTransform>());
  scroll->SetHorizontal(false);
  // Without inertia the end position depends on the dragged distance alone, so it can be checked
  // exactly.
  scroll->SetInertia(false);
  // The row is centred 200 above the list's middle, which puts it at the screen centre where the
  // swipes start.
  ClickedButton made = MakeButton(Element(list, "Row", {0, 200}, {200, 100}));
  made.button->OnClick().AddListener([&made] { ++made.clicks; });
  std::vector<Vector2> changes;
  scroll->OnValueChanged().AddListener([&changes](Vector2 v) { changes.push_back(v); });
  ASSERT_NEAR(scroll->GetNormalizedPosition().y, 1.0F, 1e-4F);

  Swipe(kCentre, {660, 560}, 4);  // up 200 (sideways moves are ignored)
  // The list is 600 high in a view of 200, which leaves 400 to scroll. Dragging up 200 goes
  // halfway from 1, the top, to 0.5.
  EXPECT_NEAR(scroll->GetNormalizedPosition().y, 0.5F, 1e-4F);
  EXPECT_NEAR(scroll->GetNormalizedPosition().x, 0.0F, 1e-4F);
  // The row travels with the finger and is still under it at the release, so it is the drag that
  // withholds the click.
  EXPECT_EQ(made.clicks, 0);
  ASSERT_FALSE(changes.empty());
  EXPECT_NEAR(changes.back().y, 0.5F, 1e-4F);
  EXPECT_FALSE(scroll->IsDragging());

  // The content never moves past its ends.
  Swipe(kCentre, {640, 1000}, 4);
  EXPECT_NEAR(scroll->GetNormalizedPosition().y, 0.0F, 1e-4F);

  // With inertia the list keeps moving after the finger lifts, slowing down.
  scroll->SetInertia(true);
  scroll->SetVerticalNormalizedPosition(1.0F);
  Swipe(kCentre, {640, 400}, 2);
  // Taken right after the lift, as the mark the gliding list has to pass. An upward velocity
  // lowers the normalized position, since 1 is the top.
  const float lifted = scroll->GetVerticalNormalizedPosition();
  EXPECT_GT(scroll->GetVelocity().y, 0.0F);
  StepFrames(3);
  EXPECT_LT(scroll->GetVerticalNormalizedPosition(), lifted);
  // Enough frames for the glide to die out completely; the velocity must reach zero and not creep
  // on.
  StepFrames(300);
  EXPECT_TRUE(scroll->GetVelocity().Equals(Vector2::Zero()));

  // A press on the gliding view stops it where it is.
  scroll->SetVerticalNormalizedPosition(1.0F);
  Swipe(kCentre, {640, 400}, 2);
  ASSERT_GT(scroll->GetVelocity().y, 0.0F);
  Feed().MouseMoved(kCentre);
  Feed().MouseButtonPressed(0);
  Step();
  EXPECT_TRUE(scroll->GetVelocity().Equals(Vector2::Zero()));
  // The button stays down during the next frames, so an unchanged position shows that the glide
  // was ended and not just paused for one frame.
  const float held = scroll->GetVerticalNormalizedPosition();
  StepFrames(3);
  EXPECT_NEAR(scroll->GetVerticalNormalizedPosition(), held, 1e-5F);
  Feed().MouseButtonReleased(0);
  Step();
}

// Notes the enter and exit events it gets, with the names of the objects it sits on, into a
// list shared by every recorder of a test.
class HoverRecorder : public engine::Behaviour, public ui::PointerHandler {
  ENGINE_COMPONENT(HoverRecorder)

 public:
  // Must be set before the first event, since both handlers use it unchecked.
  std::vector<std::string>* seen = nullptr;
  unsigned HandledPointerEvents() const override { return ui::kPointerEnter | ui::kPointerExit; }
  void OnPointerEnter(ui::PointerEventData& /*data*/) override {
    seen->push_back("enter " + GetName());
  }
  void OnPointerExit(ui::PointerEventData& /*data*/) override {
    seen->push_back("exit " + GetName());
  }
};

const engine::TypeInfo& HoverRecorder::StaticType() {
  static const engine::TypeInfo type("HoverRecorder", &engine::Behaviour::StaticType(),
                                     [] { return std::make_unique<HoverRecorder>(); });
  return type;
}

TEST_F(EventSystemTest, APointerEntersAndLeavesOnlyTheObjectsItCrosses) {
  std::vector<std::string> seen;
  SceneObject* window = Element(root_, "Window", {0, 0}, {600, 400});
  SceneObject* left = Element(window, "Left", {-150, 0}, {200, 200});
  SceneObject* inner = Element(left, "Inner", {0, 0}, {50, 50});
  SceneObject* right = Element(window, "Right", {150, 0}, {200, 200});
  // All four share one list, so the order of events between objects is checked too.
  for (SceneObject* object : {window, left, inner, right}) {
    object->AddComponent<HoverRecorder>()->seen = &seen;
  }
  // The middle of Inner, which covers 465 to 515 across. Left covers 390 to 590, Right 690 to 890
  // and Window 340 to 940. Entering is told from the innermost object outwards.
  const Vector2 innerAt{490, 360};
  Feed().TouchBegan(0, innerAt);
  Step();
  EXPECT_THAT(seen, ElementsAreArray({"enter Inner", "enter Left", "enter Window"}));
  seen.clear();
  Feed().TouchMoved(0, {440, 360});  // still over Left, off Inner
  Step();
  // A move within Left crosses no border, so the list still holds just the exit from Inner.
  Feed().TouchMoved(0, {445, 360});
  Step();
  EXPECT_THAT(seen, ElementsAreArray({"exit Inner"}));
  seen.clear();
  Feed().TouchMoved(0, {790, 360});  // over Right: Window stays entered
  Step();
  // Window is above both Left and Right, so crossing from one to the other tells it nothing. The
  // exit comes before the enter.
  EXPECT_THAT(seen, ElementsAreArray({"exit Left", "enter Right"}));
  seen.clear();
  Feed().TouchMoved(0, {1200, 360});  // over nothing
  Step();
  EXPECT_THAT(seen, ElementsAreArray({"exit Right", "exit Window"}));
  seen.clear();
  Feed().TouchMoved(0, {790, 360});
  Step();
  Feed().TouchEnded(0, {790, 360});
  Step();
  // Lifting the finger leaves everything it was over.
  EXPECT_THAT(seen, ElementsAreArray({"enter Right", "enter Window", "exit Right", "exit Window"}));
}

}  // namespace
