/*
 * Checks which object receives drag, drop, scroll, selection and move events, and in what order.
 * Recorders on several objects write into one list per test, so the order between objects is
 * compared along with the events themselves. A recorder takes just the kinds in its mask, which
 * lets a test place a child that takes nothing over a parent that does and watch the event climb.
 * Fed input is acted on at the next Step(), while selection changes are told at once.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "UiControlsFixture.h"
#include "platform/engine/input/KeyCode.h"
#include "platform/ui/PointerEvents.h"

namespace {

namespace ui = engine::ui;
using engine::SceneObject;
using engine::Vector2;
using ::testing::ElementsAreArray;

// Notes every event of the kinds it is given, as "<event> <object>" (a scroll with its delta, a
// move with its direction), into a list shared by every recorder of a test.
class EventRecorder : public engine::Behaviour, public ui::PointerHandler {
  ENGINE_COMPONENT(EventRecorder)

 public:
  // Has to be set before the first noted event, because Note uses it unchecked. Record does this;
  // the list belongs to the fixture.
  std::vector<std::string>* seen = nullptr;
  // A mask of the ui::k... event flags joined with |. Zero takes no events.
  unsigned kinds = 0;

  unsigned HandledPointerEvents() const override { return kinds; }
  void OnInitializePotentialDrag(ui::PointerEventData& /*data*/) override { Note("initialise"); }
  void OnBeginDrag(ui::PointerEventData& /*data*/) override { Note("begin"); }
  // Sets a flag and notes nothing, so the expected lists do not depend on how many drag events a
  // swipe produces.
  void OnDrag(ui::PointerEventData& /*data*/) override { dragged = true; }
  void OnEndDrag(ui::PointerEventData& /*data*/) override { Note("end"); }
  void OnDrop(ui::PointerEventData& /*data*/) override { Note("drop"); }
  void OnPointerUp(ui::PointerEventData& /*data*/) override { Note("up"); }
  // The deltas are cut to whole numbers to give a stable text: (0, 3) is noted as "0,3", and a
  // fraction would be lost.
  void OnScroll(ui::PointerEventData& data) override {
    Note("scroll", std::to_string(static_cast<int>(data.scrollDelta.x)) + "," +
                       std::to_string(static_cast<int>(data.scrollDelta.y)));
  }
  void OnSelect() override { Note("select"); }
  void OnDeselect() override { Note("deselect"); }
  void OnMove(ui::AxisEventData& data) override {
    // moveDir is used directly as an index, so the names must stand in the order of the enum's
    // values.
    static const char* const kNames[] = {"Left", "Up", "Right", "Down", "None"};
    Note("move", kNames[static_cast<int>(data.moveDir)]);
  }

  bool dragged = false;

 private:
  // Builds "drop Target" or, with a detail, "scroll List 0,3". An empty detail adds no trailing
  // space, which would break the comparison.
  void Note(const std::string& event, const std::string& detail = "") {
    seen->push_back(event + " " + GetName() + (detail.empty() ? "" : " " + detail));
  }
};

const engine::TypeInfo& EventRecorder::StaticType() {
  static const engine::TypeInfo type("EventRecorder", &engine::Behaviour::StaticType(),
                                     [] { return std::make_unique<EventRecorder>(); });
  return type;
}

class EventSystemEventsTest : public ui_testing::UiControlsFixture {
 protected:
  // The mask is set after the component has been added, so it can differ for each object of a
  // test.
  EventRecorder* Record(SceneObject* object, unsigned kinds) {
    auto* recorder = object->AddComponent<EventRecorder>();
    recorder->seen = &seen_;
    recorder->kinds = kinds;
    return recorder;
  }

  std::vector<std::string> seen_;
};

TEST_F(EventSystemEventsTest, ADragEndsWithADropOnTheNearestDropHandlerUnderThePointer) {
  struct DropCase {
    const char* name;
    Vector2 to;
    int steps;
    std::vector<std::string> expected;
  };
  // The source on the left; the drop target on the right with a child that takes no drop.
  const DropCase cases[] = {
      {"OntoTheTargetsChild",
       {840, 360},
       5,
       {"initialise Source", "begin Source", "up Source", "drop Target", "end Source"}},
      {"OntoNothing",
       {1200, 700},
       5,
       {"initialise Source", "begin Source", "up Source", "end Source"}},
      // The potential drag is announced at every press; without a drag nothing is dropped.
      {"ATapWithoutDragging", {440, 360}, 0, {"initialise Source", "up Source"}},
  };
  for (const DropCase& c : cases) {
    SCOPED_TRACE(c.name);
    SceneObject* window = Element(root_, "Window", {0, 0}, {1000, 600}, false);
    // With the centre at (640, 360), the source covers 390 to 490 across and the target 740 to
    // 940. The slot sits in the middle of the target, so a swipe to (840, 360) ends on the slot
    // and the drop has to climb one level.
    SceneObject* source = Element(window, "Source", {-200, 0}, {100, 100});
    EventRecorder* drags =
        Record(source, ui::kPointerDown | ui::kPointerUp | ui::kInitializePotentialDrag |
                           ui::kBeginDrag | ui::kDrag | ui::kEndDrag);
    SceneObject* target = Element(window, "Target", {200, 0}, {200, 200});
    Record(target, ui::kDrop);
    Element(target, "Slot", {0, 0}, {50, 50});
    // The release is told to the source first, then the drop to the target, and the end of the
    // drag last, so a drop handler runs while the drag is not yet ended.
    Swipe({440, 360}, c.to, c.steps);
    EXPECT_THAT(seen_, ElementsAreArray(c.expected));
    // Read before the window is destroyed, because the recorder sits on an object below it.
    EXPECT_EQ(drags->dragged, c.steps > 0);
    // Each pass builds the same tree in the same place, so the old one must be gone at once or it
    // would lie under the next pointer.
    engine::DestroyImmediate(window);
    seen_.clear();
  }
}

TEST_F(EventSystemEventsTest, ExecuteHierarchyAnswersWhichObjectTookTheEvent) {
  SceneObject* window = Element(root_, "Window", {0, 0}, {600, 400});
  SceneObject* slot = Element(window, "Slot", {0, 0}, {50, 50});
  ui::PointerEventData data;
  // No object from the slot upwards takes a drop yet, so there is no one to name.
  EXPECT_EQ(ui::EventSystem::ExecuteHierarchy(slot, ui::kDrop, data), nullptr);
  Record(window, ui::kDrop);
  EXPECT_EQ(ui::EventSystem::ExecuteHierarchy(slot, ui::kDrop, data), window);
  EXPECT_EQ(ui::EventSystem::ExecuteHierarchy(nullptr, ui::kDrop, data), nullptr);
  // Execute asks the object itself only.
  EXPECT_FALSE(ui::EventSystem::Execute(slot, ui::kDrop, data));
  EXPECT_TRUE(ui::EventSystem::Execute(window, ui::kDrop, data));
  // Two entries: one from the climb that started at the slot and one from the direct call on the
  // window. The calls that found no handler noted nothing.
  EXPECT_THAT(seen_, ElementsAreArray({"drop Window", "drop Window"}));
}

TEST_F(EventSystemEventsTest, TheWheelScrollsTheNearestScrollHandlerUnderTheMouse) {
  SceneObject* list = Element(root_, "List", {0, 0}, {400, 400});
  Record(list, ui::kScroll);
  // The row covers the centre but takes no scroll, so the wheel has to reach the list through it.
  Element(list, "Row", {0, 0}, {400, 50});
  Feed().MouseMoved(kCentre);
  Feed().MouseScrolled({0, 3});
  Step();
  Feed().MouseMoved({1250, 700});  // over nothing
  Feed().MouseScrolled({0, -1});
  Step();
  // A further frame must not repeat the last wheel delta.
  Step();  // no wheel movement
  EXPECT_THAT(seen_, ElementsAreArray({"scroll List 0,3"}));
}

TEST_F(EventSystemEventsTest, TheSelectionTellsTheObjectsItLeavesAndComesTo) {
  SceneObject* a = Element(root_, "A", {-100, 0}, {50, 50});
  SceneObject* b = Element(root_, "B", {100, 0}, {50, 50});
  Record(a, ui::kSelect | ui::kDeselect | ui::kMove);
  Record(b, ui::kSelect | ui::kDeselect);
  system_->SetSelectedGameObject(a);
  system_->SetSelectedGameObject(a);  // no change: nothing is told
  Feed().KeyPressed(engine::KeyCode::LeftArrow);
  Step();
  // Released before the next key, so that the following step carries the down arrow alone.
  Feed().KeyReleased(engine::KeyCode::LeftArrow);
  system_->SetSelectedGameObject(b);
  Feed().KeyPressed(engine::KeyCode::DownArrow);  // B takes no move
  Step();
  system_->SetSelectedGameObject(nullptr);
  EXPECT_THAT(
      seen_, ElementsAreArray({"select A", "move A Left", "deselect A", "select B", "deselect B"}));
}

TEST_F(EventSystemEventsTest, AFingerNotYetFollowedIsAnsweredByWhatLiesUnderIt) {
  Element(root_, "Panel", {0, 0}, {100, 100});
  Feed().TouchBegan(3, kCentre);
  Feed().TouchBegan(4, {10, 10});
  system_->SetEnabled(false);  // the system follows no finger
  Step();
  // Finger 3 began at the centre, on the 100 by 100 panel, and finger 4 in an empty corner. The
  // disabled system tracked neither, so the answer has to come from where each touch is now.
  // Finger 5 never touched and is over nothing.
  EXPECT_TRUE(system_->IsPointerOverGameObject(3));
  EXPECT_FALSE(system_->IsPointerOverGameObject(4));
  EXPECT_FALSE(system_->IsPointerOverGameObject(5));
}

}  // namespace
