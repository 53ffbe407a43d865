#include "ui/components/InputTouchEventDetector.h"

#include <memory>
#include <optional>
#include <string>

#include "core/lua/UIWaitCo.h"
#include "platform/engine/app/Debug.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/serial/FieldBinding.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "ui/components/FieldBinding.h"
#include "ui/toolkit/KEGUIToolsPositions.h"

namespace orvessa {

namespace {

using engine::Input;
using engine::TouchPhase;

// Whether the first touch of this frame is in `phase`.
bool FirstTouchIn(TouchPhase phase) {
  if (Input::TouchCount() <= 0) return false;
  const std::optional<engine::Touch> touch = Input::GetTouch(0);
  return touch && touch->phase == phase;
}

}  // namespace

const engine::TypeInfo& InputTouchEventDetector::StaticType() {
  static const engine::TypeInfo type = [] {
    using Detector = InputTouchEventDetector;
    engine::TypeInfo info("InputTouchEventDetector", &engine::Behaviour::StaticType(),
                          [] { return std::make_unique<Detector>(); });
    info.AddField(engine::MakeField("onTouch", &Detector::onTouch));
    info.AddField(engine::MakeField("delayAfterTouch", &Detector::delayAfterTouch));
    info.AddField(engine::MakeField("enableTouchHideSelf", &Detector::enableTouchHideSelf));
    info.AddField(MakeEnumField("detectPhase", &Detector::detectPhase,
                                InputTouchDetectPhase::OnMouseButtonUp, "detect phase"));
    info.AddMessage("StopDelayTouchAction", &Detector::StopDelayTouchAction);
    return info;
  }();
  return type;
}

void InputTouchEventDetector::StopDelayTouchAction() {
  if (!delayRoutine_) return;
  StopRoutine(delayRoutine_);
  delayRoutine_ = {};
}

void InputTouchEventDetector::OnDestroy() {
  OnUIClickEvent = {};
  OnSceneClickEvent = {};
  OnClickEvent = {};
  OnClickSelfEvent = {};
}

bool InputTouchEventDetector::PointerInside() const {
  auto* rect = GetComponent<engine::ui::RectTransform>();
  engine::ui::Canvas* canvas = engine::ui::Canvas::FindCanvasOf(*this);
  if (!rect || !canvas) return false;
  const engine::Vector2 point =
      KEGUIToolsPositions::ScreenPosToCanvasPos(canvas, Input::MousePosition());
  const engine::Vector2 centre = KEGUIToolsPositions::GetCtrlPosInCanvas(rect);
  const engine::Rect own = rect->GetRect();
  const engine::Vector2& pivot = rect->GetPivot();
  const float left = centre.x - own.width * pivot.x;
  const float right = centre.x + own.width * (1.0f - pivot.x);
  const float bottom = centre.y - own.height * pivot.y;
  const float top = centre.y + own.height * (1.0f - pivot.y);
  return point.x >= left && point.x <= right && point.y >= bottom && point.y <= top;
}

bool InputTouchEventDetector::SelectedOnMyInterface() const {
  const engine::ui::EventSystem* system = engine::ui::EventSystem::Current();
  const engine::SceneObject* selected = system ? system->GetCurrentSelectedGameObject() : nullptr;
  if (!selected) return false;
  if (selected == GetSceneObject()) return true;
  const engine::ui::Canvas* canvas = engine::ui::Canvas::FindCanvasOf(*this);
  if (!canvas) {
    engine::Debug::LogError("It's not UI? has not found UIWindowAsset Component");
    return false;
  }
  return engine::ui::Canvas::FindCanvasOf(*selected->GetTransform()) == canvas;
}

void InputTouchEventDetector::HideAfterTouch() {
  if (delayAfterTouch > 0.0f) {
    delayRoutine_ = UIWaitCo::TimeCallback(this, delayAfterTouch, [this] {
      delayRoutine_ = {};
      if (engine::SceneObject* object = GetSceneObject()) object->SetActive(false);
    });
    return;
  }
  GetSceneObject()->SetActive(false);
}

void InputTouchEventDetector::OnTick() {
  const bool pressed = Input::GetMouseButtonDown(0) || FirstTouchIn(TouchPhase::Began);
  if (pressed) startTouchSelf = PointerInside();
  const bool released = Input::GetMouseButtonUp(0) || FirstTouchIn(TouchPhase::Ended);
  if (released) endTouchSelf = PointerInside();
  const bool onPress = detectPhase == InputTouchDetectPhase::OnMouseButtonDown;
  if (onPress ? !pressed : !released) return;

  // The handlers may destroy this component: it is asked again after each of them.
  const engine::Ref<InputTouchEventDetector> self(this);
  onTouch.Invoke();
  if (!self) return;
  if (enableTouchHideSelf) HideAfterTouch();
  const bool onUI = SelectedOnMyInterface();

  if (const lua::LuaFunction selfEvent = OnClickSelfEvent; !selfEvent.IsEmpty()) {
    selfEvent.Call({onPress ? startTouchSelf : (startTouchSelf && endTouchSelf)});
    if (!self) return;
  }
  if (const lua::LuaFunction click = OnClickEvent; !click.IsEmpty()) {
    click.Call({onUI});
    return;
  }
  if (Input::TouchCount() > 0) {
    const std::optional<engine::Touch> first = Input::GetTouch(0);
    const engine::ui::EventSystem* system = engine::ui::EventSystem::Current();
    if (first && system && system->IsPointerOverGameObject(first->fingerId)) {
      if (const lua::LuaFunction ui = OnUIClickEvent; !ui.IsEmpty()) ui.Call({onUI});
      return;
    }
  }
  if (const lua::LuaFunction scene = OnSceneClickEvent; !scene.IsEmpty()) {
    scene.Call();
    if (!self) return;
  }
  engine::Debug::Log(std::string("InputTouchEventDetector: the pointer is not over an interface "
                                 "object, onUI=") +
                     (onUI ? "True" : "False"));
}

}  // namespace orvessa
