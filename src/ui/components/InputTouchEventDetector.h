#pragma once

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/event/Event.h"
#include "platform/engine/routine/RoutineHandle.h"
#include "platform/lua/LuaFunction.h"

namespace orvessa {

// Watches every press or release on the screen (the primary mouse button, else the first
// touch) and tells the scripts whether it fell inside this element, on another interface
// element or on the scene; it can hide its object after the touch, at once or after a delay.
class InputTouchEventDetector : public engine::Behaviour {
  ENGINE_COMPONENT(InputTouchEventDetector)

 public:
  // The moment a touch is reported on: the press or the release.
  enum class InputTouchDetectPhase { OnMouseButtonDown = 0, OnMouseButtonUp = 1 };

  engine::Event<> onTouch;
  // Seconds of game time before the object hides itself; 0 or less hides it at once.
  float delayAfterTouch = 0.0f;
  bool enableTouchHideSelf = true;
  // onUI: called with whether the touch was on this element's interface.
  lua::LuaFunction OnUIClickEvent;
  // Called without arguments when the touch was not over an interface object.
  lua::LuaFunction OnSceneClickEvent;
  // onUI: called in place of the two above when set.
  lua::LuaFunction OnClickEvent;
  // Called with whether the touch fell inside this element (press and release both, in the
  // release phase).
  lua::LuaFunction OnClickSelfEvent;
  InputTouchDetectPhase detectPhase = InputTouchDetectPhase::OnMouseButtonDown;
  // Whether the last press, and the last release, fell inside this element.
  bool startTouchSelf = false;
  bool endTouchSelf = false;

  // Cancels a pending delayed hide.
  void StopDelayTouchAction();

 protected:
  void OnTick() override;
  void OnDestroy() override;

 private:
  // Whether the pointer (the engine's mouse position) lies inside this element's rectangle.
  bool PointerInside() const;
  // Whether the selected object is this element's object or lies under its nearest canvas.
  bool SelectedOnMyInterface() const;
  void HideAfterTouch();

  // The pending delayed hide, or none.
  engine::RoutineHandle delayRoutine_;
};

}  // namespace orvessa
