/*
 * Drives the finger detectors with scripted touches and compares the events they raise with
 * expected logs. The fixture adds a down and an up detector to the shared host object, and both
 * write to one log, so the order between detectors and the global hook is checked too. The hover
 * and destruction tests add a detector of their own and keep a separate local record. Hooks and
 * filters set here are global and are cleared by the base fixture's destructor.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "GestureFixture.h"
#include "platform/gestures/FingerDetectors.h"

namespace gesture_tests {
namespace {

using engine::gestures::FingerDownDetector;
using engine::gestures::FingerEvent;
using engine::gestures::FingerHoverDetector;
using engine::gestures::FingerHoverEvent;
using engine::gestures::FingerHoverPhase;
using engine::gestures::FingerUpDetector;
using engine::gestures::FingerUpEvent;
using engine::gestures::GestureLibrary;

class FingerDetectors : public GestureFixture {
 protected:
  // The base constructor has already created the host object, so components can be added to it
  // here.
  FingerDetectors() {
    down_ = host_->AddComponent<FingerDownDetector>();
    up_ = host_->AddComponent<FingerUpDetector>();
    down_->AddListener([this](engine::gestures::FingerDownEvent& e) {
      log_.push_back("down " + std::to_string(e.Finger()));
    });
    up_->AddListener([this](FingerUpEvent& e) {
      log_.push_back("up " + std::to_string(e.Finger()));
      held_.push_back(e.TimeHeldDown());
    });
  }

  FingerDownDetector* down_ = nullptr;
  FingerUpDetector* up_ = nullptr;
  std::vector<std::string> log_;
  // One entry per up event, in the order the fingers were lifted.
  std::vector<float> held_;
};

TEST_F(FingerDetectors, EveryFingerIsReportedDownAndUpWithTheHookFirst) {
  // The hook writes to the same log as the listeners, which is what makes its place before each of
  // them visible.
  GestureLibrary::SetFingerEventHook(
      [this](FingerEvent& e) { log_.push_back("hook " + std::to_string(e.Finger())); });
  Play({{0, "touch-began 0 100 100"},
        {2, "touch-began 1 300 100"},
        {5, "touch-ended 0 100 100"},
        {6, "touch-ended 1 300 100"}});
  EXPECT_EQ(log_, (std::vector<std::string>{"hook 0", "down 0", "hook 1", "down 1", "hook 0",
                                            "up 0", "hook 1", "up 1"}));
  ASSERT_EQ(held_.size(), 2U);
  // Finger 0 is held from frame 0 to 5 and finger 1 from 2 to 6; at 0.02 s a frame that is 0.1 s
  // and 0.08 s.
  EXPECT_NEAR(held_[0], 0.1F, 1e-4F);
  EXPECT_NEAR(held_[1], 0.08F, 1e-4F);
}

TEST_F(FingerDetectors, AFilteredTouchRaisesNoFingerEvent) {
  // Returning false rejects the touch. Only finger 1 is rejected, and it is the one the script
  // uses.
  GestureLibrary::SetGlobalTouchFilter(
      [](int finger, const engine::Vector2&) { return finger != 1; });
  Play({{0, "touch-began 1 100 100"}, {1, "touch-ended 1 100 100"}});
  EXPECT_TRUE(log_.empty());
}

TEST_F(FingerDetectors, HoverEntersAndLeavesTheObjectUnderTheFinger) {
  auto* hover = host_->AddComponent<FingerHoverDetector>();
  std::vector<std::string> seen;
  hover->AddListener([&seen](FingerHoverEvent& e) {
    const bool enter = e.Phase() == FingerHoverPhase::Enter;
    // On leaving, the object of interest is the one that was under the finger before, so each
    // phase reads a different selection.
    engine::SceneObject* about = enter ? e.Selection() : e.PreviousSelection();
    seen.push_back(std::string(enter ? "enter " : "exit ") + (about ? about->GetName() : "-"));
  });
  engine::SceneObject* tree = engine::SceneObject::Create("Tree");
  // Every ray hits the tree, so the move causes no event and the exit can come only from lifting
  // the finger.
  HitEverything(tree);
  Play({{0, "touch-began 0 100 100"}, {2, "touch-moved 0 120 100"}, {3, "touch-ended 0 120 100"}});
  EXPECT_EQ(seen, (std::vector<std::string>{"enter Tree", "exit Tree"}));
}

// A listener that destroys the detector's object ends the detection at once: the other finger of
// that frame and the listener after it are not reported, and the frames go on.
TEST_F(FingerDetectors, AListenerThatDestroysItsDetectorEndsTheDetection) {
  engine::SceneObject* carrier = engine::SceneObject::Create("Detectors");
  auto* detector = carrier->AddComponent<FingerDownDetector>();
  std::vector<std::string> seen;
  detector->AddListener([&seen, carrier](engine::gestures::FingerDownEvent& e) {
    seen.push_back("first " + std::to_string(e.Finger()));
    // Destroying is the listener's last act, after the record is made, so it reads none of its
    // captures afterwards.
    engine::DestroyImmediate(carrier);
  });
  detector->AddListener([&seen](engine::gestures::FingerDownEvent& e) {
    seen.push_back("second " + std::to_string(e.Finger()));
  });
  Play({{0, "touch-began 0 100 100"},
        {0, "touch-began 1 300 100"},
        {2, "touch-ended 0 100 100"},
        {2, "touch-ended 1 300 100"}});
  EXPECT_EQ(seen, (std::vector<std::string>{"first 0"}));
  // The detectors on the host object are untouched by the destruction and still report both
  // fingers.
  EXPECT_EQ(log_, (std::vector<std::string>{"down 0", "down 1", "up 0", "up 1"}));
}

}  // namespace
}  // namespace gesture_tests
