#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "app/Subsystems.h"
#include "camera/DragPanMover.h"
#include "core/lua/ScriptFixture.h"
#include "platform/engine/camera/Camera.h"
#include "platform/engine/core/ObjectStore.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/engine/time/Time.h"
#include "platform/gestures/DragRecognizer.h"
#include "platform/gestures/GestureLibrary.h"
#include "platform/gestures/ScreenRaycaster.h"

namespace {

using engine::Vector3;
using orvessa::DragPanMover;

// A panel "Panel" 10 units in front of the main camera, with a box collider, the gesture
// library, a drag recognizer, the screen ray caster and the pan mover; touches come from input
// scripts.
class DragPanMoverTest : public orvessa_testing::ScriptFixture {
 protected:
  DragPanMoverTest() {
    orvessa::app::RegisterSubsystems();
    Player().Inputs().SetTouchSupported(true);
    engine::SceneObject* eye = Make("Eye");
    eye->SetTag("MainCamera");
    camera_ = eye->AddComponent<engine::Camera>();
    panel_ = Make("Panel");
    panel_->GetTransform()->SetPosition({0.0f, 0.0f, 10.0f});
    panel_->AddComponent<engine::BoxCollider>()->SetSize({100.0f, 100.0f, 1.0f});
    panel_->AddComponent<engine::gestures::GestureLibrary>();
    panel_->AddComponent<engine::gestures::DragRecognizer>();
    panel_->AddComponent<engine::gestures::ScreenRaycaster>();
    mover_ = panel_->AddComponent<DragPanMover>();
    mover_->smoothSpeed = 0.0f;
  }

  // Drags one finger from the panel's screen point right by `dx` pixels per frame, three times.
  void DragRight(float dx) {
    const Vector3 c = camera_->WorldToScreenPoint(panel_->GetTransform()->Position());
    auto at = [&](float x) { return std::to_string(c.x + x) + " " + std::to_string(c.y); };
    const int base = engine::Time::FrameCount() + 1;
    std::string text = std::to_string(base) + " touch-began 0 " + at(0) + "\n";
    for (int i = 1; i <= 3; ++i) {
      text += std::to_string(base + i) + " touch-moved 0 " + at(dx * static_cast<float>(i)) + "\n";
    }
    text += std::to_string(base + 4) + " touch-ended 0 " + at(dx * 3) + "\n";
    const std::string path = (Folder() / "drag.txt").string();
    std::ofstream(path) << text;
    ASSERT_TRUE(Player().Inputs().LoadScript(path));
    StepFrames(8);
  }

  engine::Camera* camera_ = nullptr;
  engine::SceneObject* panel_ = nullptr;
  DragPanMover* mover_ = nullptr;
};

struct PanCase {
  float xMin;
  float xMax;
  float expectedX;
};

class DragPanMoverPanTest : public DragPanMoverTest,
                            public ::testing::WithParamInterface<PanCase> {};

// 30 px of drag at sensitivity 3 moves the panel 90 units the other way, kept in the move area
// (no limit on an axis whose bounds are equal); every moving frame reaches OnMoveXY.
TEST_P(DragPanMoverPanTest, DragMovesAgainstTheFinger) {
  const PanCase c = GetParam();
  mover_->moveAreaXMin = c.xMin;
  mover_->moveAreaXMax = c.xMax;
  Run(R"(
    moved, sender = 0, nil
    local mover = SceneObject.Find('Panel'):GetComponent('DragPanMover')
    mover.OnMoveXY.Add(function(s, x, y, z) moved = moved + x; sender = s end)
  )");
  Step();
  DragRight(10.0f);
  EXPECT_NEAR(panel_->GetTransform()->LocalPosition().x, c.expectedX, 1e-3);
  EXPECT_NEAR(panel_->GetTransform()->LocalPosition().y, 0.0f, 1e-3);
  EXPECT_NEAR(Run("return moved").at(0).AsNumber(), 90.0, 1e-3);
  EXPECT_TRUE(Run("return sender == SceneObject.Find('Panel'):GetComponent('DragPanMover')")
                  .at(0)
                  .AsBool());
  EXPECT_EQ(mover_->HeldGesture(), nullptr);
  // The listener's function goes with the object.
  engine::DestroyImmediate(panel_);
}

INSTANTIATE_TEST_SUITE_P(Areas, DragPanMoverPanTest,
                         ::testing::Values(PanCase{-1000.0f, 1000.0f, -90.0f},
                                           PanCase{-50.0f, 1000.0f, -50.0f},
                                           PanCase{5.0f, 5.0f, -90.0f}));

// OnMoveXY reads as a value with Add and Remove, not as methods: listeners hear each moving frame
// in the order they were added until removed, and a nil listener adds nothing.
TEST_F(DragPanMoverTest, OnMoveXYIsAnEventWithAddAndRemove) {
  const auto forms = Run(R"(
    heard = {}
    local mover = SceneObject.Find('Panel'):GetComponent('DragPanMover')
    local event = mover.OnMoveXY
    first = event.Add(function() heard[#heard + 1] = 'first' end)
    second = mover.OnMoveXY.Add(function() heard[#heard + 1] = 'second' end)
    return type(event), type(event.Add), type(event.Remove), first, second, event.Add(nil),
           mover.AddOnMoveXY, mover.RemoveOnMoveXY
  )");
  ASSERT_EQ(forms.size(), 8u);
  EXPECT_EQ(forms[0].AsString(), "table");
  EXPECT_EQ(forms[1].AsString(), "function");
  EXPECT_EQ(forms[2].AsString(), "function");
  EXPECT_GT(forms[3].AsNumber(), 0.0);
  EXPECT_GT(forms[4].AsNumber(), forms[3].AsNumber());
  EXPECT_EQ(forms[5].AsNumber(), 0.0);
  EXPECT_TRUE(forms[6].IsNil());
  EXPECT_TRUE(forms[7].IsNil());

  Step();
  DragRight(10.0f);
  const std::string both = Run("return table.concat(heard, ' ')").at(0).AsString();
  ASSERT_FALSE(both.empty());
  EXPECT_EQ(both.rfind("first second", 0), 0u) << both;
  const auto firings = static_cast<size_t>(Run("return #heard").at(0).AsNumber());
  EXPECT_EQ(firings % 2, 0u) << both;

  Run(R"(
    heard = {}
    SceneObject.Find('Panel'):GetComponent('DragPanMover').OnMoveXY.Remove(first)
  )");
  DragRight(10.0f);
  EXPECT_EQ(static_cast<size_t>(Run("return #heard").at(0).AsNumber()), firings / 2);
  EXPECT_EQ(Run("return heard[1]").at(0).AsString(), "second");
  engine::DestroyImmediate(panel_);
}

// A listener that destroys the mover ends the firing and the mover's frame: the later listener
// is not called and nothing touches the destroyed mover. The event read before then adds
// nothing afterwards (0) and its removal does nothing.
TEST_F(DragPanMoverTest, AListenerThatDestroysTheMoverEndsTheFiring) {
  Run(R"(
    heard = {}
    event = SceneObject.Find('Panel'):GetComponent('DragPanMover').OnMoveXY
    event.Add(function(sender)
      heard[#heard + 1] = 'destroyer'
      Object.DestroyImmediate(sender.SceneObject)
    end)
    later = event.Add(function() heard[#heard + 1] = 'later' end)
  )");
  Step();
  DragRight(10.0f);
  EXPECT_EQ(engine::SceneObject::Find("Panel"), nullptr);
  EXPECT_EQ(Run("return table.concat(heard, ' ')").at(0).AsString(), "destroyer");
  const auto stale = Run(R"(
    event.Remove(later)
    return event.Add(function() end)
  )");
  EXPECT_EQ(stale.at(0).AsNumber(), 0.0);
}

// Without a drag recognizer the mover switches itself off with a warning naming the object.
TEST_F(DragPanMoverTest, WithoutRecognizerItDisablesItself) {
  engine::SceneObject* bare = Make("Bare");
  auto* mover = bare->AddComponent<DragPanMover>();
  Step();
  EXPECT_FALSE(mover->IsEnabled());
  EXPECT_TRUE(log_.Contains("No drag recognizer found on Bare. Disabling DragPanMover."));
}

// Teleport puts the object on its panning plane at once; a fly only sets the wanted point and
// the tick glides there.
TEST_F(DragPanMoverTest, TeleportAndFly) {
  Step();
  Run(R"(
    local mover = SceneObject.Find('Panel'):GetComponent('DragPanMover')
    mover:TeleportTo(Vector3.New(4, 5, 99))
  )");
  EXPECT_EQ(panel_->GetTransform()->Position(), Vector3(4.0f, 5.0f, 10.0f));
  mover_->smoothSpeed = 10.0f;
  mover_->FlyTo({14.0f, 5.0f, 0.0f});
  EXPECT_EQ(mover_->IdealPos(), Vector3(14.0f, 5.0f, 10.0f));
  EXPECT_EQ(panel_->GetTransform()->Position(), Vector3(4.0f, 5.0f, 10.0f));
  Step();
  const float x = panel_->GetTransform()->Position().x;
  EXPECT_GT(x, 4.0f);
  EXPECT_LT(x, 14.0f);
}

}  // namespace
