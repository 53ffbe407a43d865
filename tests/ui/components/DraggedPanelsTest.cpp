#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/lua/ScriptFixture.h"
#include "platform/engine/app/Screen.h"
#include "platform/engine/core/ObjectStore.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/engine/time/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiTypes.h"
#include "support/PlayerFixture.h"
#include "ui/components/DraggedController.h"
#include "ui/components/DraggedModelRotate.h"
#include "ui/components/DraggedPanel.h"

namespace {

using engine::SceneObject;
using engine::Vector2;
using engine::Vector3;
using orvessa::DraggedController;

// A controlled object "Moved" under a plain parent, limited by a box "Area" at the origin from
// (-5, 0, -5) to (5, 0, 5) unless a test changes it.
class DraggedControllerTest : public testing_support::PlayerFixture {
 protected:
  DraggedControllerTest() {
    parent_ = SceneObject::Create("Parent");
    moved_ = SceneObject::Create("Moved");
    moved_->GetTransform()->SetParent(parent_->GetTransform(), false);
    SceneObject* area = SceneObject::Create("Area");
    box_ = area->AddComponent<engine::BoxCollider>();
    box_->SetSize({10.0f, 0.0f, 10.0f});
  }
  ~DraggedControllerTest() override { engine::Time::SetTimeScale(1.0f); }

  DraggedController* Control(float rapidSpeed) {
    auto* controller = moved_->AddComponent<DraggedController>();
    controller->rapidSpeed = rapidSpeed;
    controller->moveArea = box_;
    Step();
    return controller;
  }
  float X() const { return moved_->GetTransform()->LocalPosition().x; }

  SceneObject* parent_ = nullptr;
  SceneObject* moved_ = nullptr;
  engine::BoxCollider* box_ = nullptr;
};

TEST_F(DraggedControllerTest, TheObjectFollowsAtOnceOrEasesByTheFrameTimeTimesTheSpeed) {
  struct Case {
    const char* name;
    float rapidSpeed;
    // x after each of three frames, for a displacement of 3.
    std::vector<float> xs;
  };
  // At 30 frames a second a speed of 10 covers a third of what is left each frame.
  const Case cases[] = {{"NoEasing", 0.0f, {3.0f, 3.0f, 3.0f}},
                        {"Speed10", 10.0f, {1.0f, 5.0f / 3.0f, 19.0f / 9.0f}}};
  // 50 frames a second, time running 5/3 as fast: 1/30 s of game time a frame.
  engine::Time::SetTimeScale(50.0f / 30.0f);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    moved_->GetTransform()->SetLocalPosition({0.0f, 0.0f, 0.0f});
    DraggedController* controller = Control(c.rapidSpeed);
    EXPECT_FLOAT_EQ(controller->actualSpeed, c.rapidSpeed);
    EXPECT_FALSE(box_->IsEnabled());
    controller->UpdateMovement({3.0f, 0.0f, 0.0f}, true);
    for (float x : c.xs) {
      Step();
      EXPECT_NEAR(X(), x, 1e-4f);
    }
    EXPECT_FLOAT_EQ(controller->idealPos.x, 3.0f);
    engine::DestroyImmediate(controller);
    box_->SetEnabled(true);
  }
}

TEST_F(DraggedControllerTest, TheBoxHoldsTheNegatedIdealPositionInsideIt) {
  struct Case {
    const char* name;
    Vector3 boxCenter;
    Vector3 move;
    Vector3 ideal;
  };
  // The box bounds the point of the moved content at the parent's origin, so a box off the
  // origin limits the object's position to its mirror image.
  const Case cases[] = {
      {"Inside", {0, 0, 0}, {3, 0, -4}, {3, 0, -4}},
      {"PastEveryEdge", {0, 0, 0}, {8, 2, -7}, {5, 0, -5}},
      {"PastTheOtherEdges", {0, 0, 0}, {-12, -1, 6}, {-5, 0, 5}},
      {"OffTheOriginMirrored", {3, 0, 0}, {4, 0, 0}, {2, 0, 0}},
      {"OffTheOriginFar", {3, 0, 0}, {-9, 0, 0}, {-8, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    moved_->GetTransform()->SetLocalPosition({0.0f, 0.0f, 0.0f});
    box_->GetTransform()->SetPosition(c.boxCenter);
    DraggedController* controller = Control(0.0f);
    controller->UpdateMovement(c.move, true);
    Step();
    EXPECT_EQ(controller->idealPos, c.ideal);
    EXPECT_EQ(moved_->GetTransform()->LocalPosition(), c.ideal);
    EXPECT_EQ(controller->ConstrainToMoveArea(c.move), c.ideal);
    engine::DestroyImmediate(controller);
    box_->SetEnabled(true);
  }
}

TEST_F(DraggedControllerTest, ASlideDriftsEveryFrameInTheParentsSpaceUntilStopped) {
  struct Case {
    const char* name;
    float parentScale;
    // After the ten frames: a displacement that ends the gesture keeps the slide, one that
    // does not stops it.
    bool stop;
    float afterTen;
    float afterTwenty;
  };
  const Case cases[] = {
      {"Plain", 1.0f, false, 0.03f, 0.06f},
      {"ParentTwiceAsLarge", 2.0f, false, 0.015f, 0.03f},
      {"StoppedByAMidGestureMove", 1.0f, true, 0.03f, 0.03f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    moved_->GetTransform()->SetLocalPosition({0.0f, 0.0f, 0.0f});
    parent_->GetTransform()->SetLocalScale({c.parentScale, c.parentScale, c.parentScale});
    DraggedController* controller = Control(0.0f);
    controller->UpdateSlide({1.0f, 0.0f, 0.0f});
    StepFrames(10);
    EXPECT_NEAR(controller->idealPos.x, c.afterTen, 1e-5f);
    controller->UpdateMovement({0.0f, 0.0f, 0.0f}, !c.stop);
    StepFrames(10);
    EXPECT_NEAR(controller->idealPos.x, c.afterTwenty, 1e-5f);
    EXPECT_NEAR(X(), c.afterTwenty, 1e-5f);
    engine::DestroyImmediate(controller);
    box_->SetEnabled(true);
  }
}

TEST_F(DraggedControllerTest, ASlideAppliesTheLastDisplacementOnceMore) {
  DraggedController* controller = Control(0.0f);
  controller->UpdateMovement({1.0f, 0.0f, 0.0f}, true);
  Step();
  controller->sensitivity = 2.0f;
  controller->UpdateSlide({0.0f, 0.0f, 0.0f});
  Step();
  EXPECT_FLOAT_EQ(controller->idealPos.x, 3.0f);
  // Without a box both corners are zero: the object is pinned to the parent's origin.
  auto* loose = SceneObject::Create("Loose")->AddComponent<DraggedController>();
  Step();
  loose->UpdateMovement({2.0f, 1.0f, 0.0f}, true);
  Step();
  EXPECT_EQ(loose->idealPos, (Vector3{0.0f, 0.0f, 0.0f}));
}

// A 1280 x 720 screen with an overlay canvas "UIRoot" (its centre at (640, 360)), the event
// system, and a Lua state for the script functions.
class DragScriptTest : public orvessa_testing::ScriptFixture {
 protected:
  static constexpr Vector2 kCentre{640.0f, 360.0f};

  DragScriptTest() {
    engine::Screen::Configure({});
    engine::ui::RegisterUiTypes();
    root_ = SceneObject::Create("UIRoot");
    root_->AddComponent<engine::ui::Canvas>()->UpdateLayout();
    SceneObject* holder = SceneObject::Create("EventSystem");
    holder->AddComponent<engine::ui::EventSystem>();
    holder->AddComponent<engine::ui::PointerInputModule>();
  }
  ~DragScriptTest() override { engine::Screen::Reset(); }

  SceneObject* Element(SceneObject* parent, const std::string& name, Vector2 size, bool image) {
    SceneObject* child = Make(name, parent);
    auto* rect = child->AddComponent<engine::ui::RectTransform>();
    rect->SetSizeDelta(size);
    if (image) child->AddComponent<engine::ui::Image>();
    return child;
  }

  // A finger down at `from`, moved to `to` in `steps` frames, and up there.
  void Swipe(Vector2 from, Vector2 to, int steps) {
    Player().Inputs().TouchBegan(0, from);
    Step();
    for (int i = 1; i <= steps; ++i) {
      const float t = static_cast<float>(i) / static_cast<float>(steps);
      Player().Inputs().TouchMoved(0, {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
      Step();
    }
    Player().Inputs().TouchEnded(0, to);
    Step();
  }

  SceneObject* root_ = nullptr;
};

TEST_F(DragScriptTest, TheRotatorTurnsTheModelByTheSpeedPerDragEventOrHandsThePointerToScripts) {
  struct Case {
    const char* name;
    Vector2 to;
    bool script;
    float yaw;
  };
  // Ten moves of 10 pixels: each is a drag event (the drag begins at the first, 10 pixels
  // out); the first only notes the position, each later one turns by 250 x 0.02 = 5 degrees:
  // positive when the pointer went left, negative otherwise, also straight up.
  const Case cases[] = {
      {"StraightUp", {640.0f, 460.0f}, false, 360.0f - 45.0f},
      {"Right", {740.0f, 360.0f}, false, 360.0f - 45.0f},
      {"Left", {540.0f, 360.0f}, false, 45.0f},
      {"ScriptFunctions", {640.0f, 460.0f}, true, 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SceneObject* model = Make("Model");
    SceneObject* pad = Element(root_, "Pad", {400.0f, 400.0f}, true);
    auto* rotate = pad->AddComponent<orvessa::DraggedModelRotate>();
    rotate->target = model;
    if (c.script) {
      Run(R"(
        calls = {}
        local r = Pad:GetComponent('DraggedModelRotate')
        r.OnPointerDownEvent = function(x, y) calls[#calls + 1] = 'down ' .. x .. ' ' .. y end
        r.OnPointerUpEvent = function(x, y) calls[#calls + 1] = 'up ' .. x .. ' ' .. y end
        r.OnPointerDragEvent = function(x, y) calls[#calls + 1] = 'drag ' .. x .. ' ' .. y end
      )");
    }
    Swipe(kCentre, c.to, 10);
    EXPECT_NEAR(model->GetTransform()->LocalEulerAngles().y, c.yaw, 1e-2f);
    EXPECT_EQ(rotate->lastPosition, c.script ? Vector2{} : c.to);
    if (c.script) {
      const auto calls = Run("return #calls, calls[1], calls[2], calls[11], calls[12]");
      EXPECT_EQ(calls[0].AsInteger(), 12);
      EXPECT_EQ(calls[1].AsString(), "down 640.0 360.0");
      EXPECT_EQ(calls[2].AsString(), "drag 640.0 370.0");
      EXPECT_EQ(calls[3].AsString(), "drag 640.0 460.0");
      EXPECT_EQ(calls[4].AsString(), "up 640.0 460.0");
      Run("calls = nil");
    }
    engine::DestroyImmediate(pad);
    engine::DestroyImmediate(model);
  }
}

TEST_F(DragScriptTest, TheRotatorKeepsTheLastPositionBetweenDrags) {
  SceneObject* model = Make("Model");
  SceneObject* pad = Element(root_, "Pad", {400.0f, 400.0f}, true);
  auto* rotate = pad->AddComponent<orvessa::DraggedModelRotate>();
  rotate->target = model;
  Swipe(kCentre, {600.0f, 360.0f}, 4);
  EXPECT_NEAR(model->GetTransform()->LocalEulerAngles().y, 15.0f, 1e-2f);
  // The next drag's first event already compares with where the last one ended.
  Swipe({700.0f, 360.0f}, {700.0f, 380.0f}, 2);
  EXPECT_NEAR(model->GetTransform()->LocalEulerAngles().y, 5.0f, 1e-2f);
}

TEST_F(DragScriptTest, ADraggedPanelFollowsThePointerAndStaysInsideItsArea) {
  struct Case {
    const char* name;
    Vector2 to;
    bool clamp;
    Vector2 position;
  };
  // The area is 400 x 300 around the screen's centre, the panel 100 x 100 in its middle: the
  // panel's centre may go 150 to either side and 100 up or down.
  const Case cases[] = {
      {"Inside", {700.0f, 390.0f}, true, {60.0f, 30.0f}},
      {"FarRight", {1640.0f, 360.0f}, true, {150.0f, 0.0f}},
      {"FarDownLeft", {40.0f, 60.0f}, true, {-150.0f, -100.0f}},
      {"FarRightUnclamped", {1640.0f, 360.0f}, false, {1000.0f, 0.0f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SceneObject* area = Element(root_, "Area", {400.0f, 300.0f}, false);
    SceneObject* panel = Element(area, "Panel", {100.0f, 100.0f}, false);
    SceneObject* grip = Element(panel, "Grip", {100.0f, 100.0f}, true);
    auto* drag = grip->AddComponent<orvessa::DraggedPanel>();
    drag->enableClamp = c.clamp;
    ASSERT_EQ(drag->panelRectTransform.Get(), panel->GetComponent<engine::ui::RectTransform>());
    ASSERT_EQ(drag->parentRectTransform.Get(), area->GetComponent<engine::ui::RectTransform>());
    Swipe(kCentre, c.to, 5);
    const Vector3 local = panel->GetTransform()->LocalPosition();
    EXPECT_NEAR(local.x, c.position.x, 1e-3f);
    EXPECT_NEAR(local.y, c.position.y, 1e-3f);
    if (c.clamp) {
      const engine::Rect inArea = panel->GetComponent<engine::ui::RectTransform>()->GetRect();
      EXPECT_LE(local.x + inArea.XMax(), 200.0f + 1e-3f);
      EXPECT_GE(local.x + inArea.XMin(), -200.0f - 1e-3f);
    }
    engine::DestroyImmediate(area);
  }
}

TEST_F(DragScriptTest, ScriptsReachThePanelsMembers) {
  SceneObject* moved = Make("Moved");
  moved->AddComponent<DraggedController>();
  Step();
  const auto values = Run(R"(
    local c = Moved:GetComponent('DraggedController')
    c.sensitivity = 2
    c:UpdateMovement(Vector3.New(1, 0, 0), true)
    local limited = c:ConstrainToMoveArea(Vector3.New(4, 0, 0))
    return c.slideScale, c.slideDamp, c.moved, c.moveVector.x, limited.x
  )");
  ASSERT_EQ(values.size(), 5u);
  EXPECT_NEAR(values[0].AsNumber(), 0.003, 1e-9);
  EXPECT_NEAR(values[1].AsNumber(), 0.8, 1e-6);
  EXPECT_TRUE(values[2].AsBool());
  EXPECT_DOUBLE_EQ(values[3].AsNumber(), 1.0);
  EXPECT_DOUBLE_EQ(values[4].AsNumber(), 0.0);
}

}  // namespace
