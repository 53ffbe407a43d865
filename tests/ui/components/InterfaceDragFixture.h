#pragma once

#include <string>

#include "core/lua/ScriptFixture.h"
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
#include "support/UiElement.h"

namespace orvessa_testing {

// A script state over a 1280 x 720 screen with an overlay canvas "UIRoot" covering it (its
// centre at (640, 360) on the screen, one canvas unit a pixel) and the scene's event system,
// so that drags come from the input driver as a finger would make them.
class InterfaceDragFixture : public ScriptFixture {
 protected:
  InterfaceDragFixture() {
    engine::Screen::Configure({});
    engine::ui::RegisterUiTypes();
    root_ = engine::SceneObject::Create("UIRoot");
    root_->AddComponent<engine::ui::Canvas>()->UpdateLayout();
    engine::SceneObject* holder = engine::SceneObject::Create("EventSystem");
    holder->AddComponent<engine::ui::EventSystem>();
    holder->AddComponent<engine::ui::PointerInputModule>();
  }
  ~InterfaceDragFixture() override { engine::Screen::Reset(); }

  static engine::SceneObject* Element(engine::SceneObject* parent, const std::string& name,
                                      engine::Vector2 offset, engine::Vector2 size,
                                      bool withImage = true) {
    return testing_support::UiElement(parent, name, offset, size, withImage);
  }

  engine::InputDriver& Feed() { return Player().Inputs(); }

  // A finger goes down at `from` and moves by each step in turn, one frame a step.
  void Press(engine::Vector2 from) {
    finger_ = from;
    Feed().TouchBegan(0, finger_);
    Step();
  }
  void MoveBy(engine::Vector2 by) {
    finger_ = {finger_.x + by.x, finger_.y + by.y};
    Feed().TouchMoved(0, finger_);
    Step();
  }
  void Release() {
    Feed().TouchEnded(0, finger_);
    Step();
  }

  static constexpr engine::Vector2 kCentre{640.0F, 360.0F};

  engine::SceneObject* root_ = nullptr;
  engine::Vector2 finger_;
};

}  // namespace orvessa_testing
