/*
 * Gives UI control tests a screen, a canvas and an event system, and turns short gestures into
 * touch input played frame by frame. The constructor lays everything out once, so tests add their
 * elements under root_ and drive them with Swipe or Tap, which feed finger 0 and step the player
 * after each change. Screen settings are static and outlast the fixture, so the destructor resets
 * them.
 */
#pragma once

#include <string>

#include "platform/engine/app/Screen.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/input/InputDriver.h"
#include "platform/engine/math/Vector2.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiTypes.h"
#include "support/PlayerFixture.h"
#include "support/UiElement.h"

namespace ui_testing {

// A 1280 x 720 screen, an overlay canvas "UIRoot" covering it (its centre at (640, 360) on the
// screen) and the scene's "EventSystem" object with its pointer module.
class UiControlsFixture : public testing_support::PlayerFixture {
 protected:
  UiControlsFixture() {
    engine::Screen::Configure({});
    engine::ui::RegisterUiTypes();
    root_ = engine::SceneObject::Create("UIRoot");
    canvas_ = root_->AddComponent<engine::ui::Canvas>();
    canvas_->UpdateLayout();
    engine::SceneObject* holder = engine::SceneObject::Create("EventSystem");
    system_ = holder->AddComponent<engine::ui::EventSystem>();
    module_ = holder->AddComponent<engine::ui::PointerInputModule>();
  }
  ~UiControlsFixture() override { engine::Screen::Reset(); }

  static engine::SceneObject* Element(engine::SceneObject* parent, const std::string& name,
                                      engine::Vector2 offset, engine::Vector2 size,
                                      bool withImage = true) {
    return testing_support::UiElement(parent, name, offset, size, withImage);
  }

  engine::InputDriver& Feed() { return Player().Inputs(); }

  // A finger that goes down at `from`, moves to `to` in `steps` frames and comes up there.
  void Swipe(engine::Vector2 from, engine::Vector2 to, int steps) {
    // Each phase gets its own frame: with 4 steps from x 0 to x 100 the moves land at 25, 50, 75
    // and 100, and the whole gesture takes 1 + 4 + 1 = 6 frames.
    Feed().TouchBegan(0, from);
    Step();
    for (int i = 1; i <= steps; ++i) {
      const float t = static_cast<float>(i) / static_cast<float>(steps);
      Feed().TouchMoved(0, {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
      Step();
    }
    Feed().TouchEnded(0, to);
    Step();
  }
  // With no steps the loop in Swipe never runs, so nothing is divided by zero: the finger goes
  // down, stays one frame and comes up at the same point.
  void Tap(engine::Vector2 at) { Swipe(at, at, 0); }

  static constexpr engine::Vector2 kCentre{640.0F, 360.0F};

  engine::SceneObject* root_ = nullptr;
  engine::ui::Canvas* canvas_ = nullptr;
  engine::ui::EventSystem* system_ = nullptr;
  engine::ui::PointerInputModule* module_ = nullptr;
};

}  // namespace ui_testing
