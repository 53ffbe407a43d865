#pragma once

#include "platform/engine/math/Vector2.h"

namespace engine {
class Camera;
class SceneObject;
}  // namespace engine

namespace engine::ui {

// One pointer (a finger, or the mouse's left button) as the event system follows it from the
// frame it goes down to the frame it comes up. Positions are screen pixels, origin bottom-left.
struct PointerEventData {
  // The finger id of a touch; -1 for the mouse.
  int pointerId = 0;
  Vector2 position;
  // Movement since the previous frame.
  Vector2 delta;
  Vector2 pressPosition;
  // The object under the pointer (the topmost graphic's), none over nothing.
  SceneObject* currentObject = nullptr;
  // The objects that took the press and the drag (none when nothing did).
  SceneObject* pressObject = nullptr;
  SceneObject* dragObject = nullptr;
  // The camera screen points go through for the pressed canvas; none for an overlay.
  Camera* pressEventCamera = nullptr;
  bool dragging = false;
};

// The events a component takes from the event system. Each is delivered to the nearest
// handler of that event on the hit object or above it: an active and enabled component whose
// HandledPointerEvents has the event's flag. Enter and exit go to every such handler on the
// objects the pointer came over or left.
enum PointerEventFlags : unsigned {
  kPointerDown = 1U << 0U,
  kPointerHeld = 1U << 1U,
  kPointerUp = 1U << 2U,
  kPointerClick = 1U << 3U,
  kBeginDrag = 1U << 4U,
  kDrag = 1U << 5U,
  kEndDrag = 1U << 6U,
  kSubmit = 1U << 7U,
  kPointerEnter = 1U << 8U,
  kPointerExit = 1U << 9U,
};

class PointerHandler {
 public:
  PointerHandler() = default;
  PointerHandler(const PointerHandler&) = default;
  PointerHandler& operator=(const PointerHandler&) = default;
  virtual ~PointerHandler() = default;

  virtual unsigned HandledPointerEvents() const = 0;
  virtual void OnPointerDown(PointerEventData& /*data*/) {}
  // Every later frame the pointer stays down, to the object that took the press.
  virtual void OnPointerHeld(PointerEventData& /*data*/) {}
  virtual void OnPointerUp(PointerEventData& /*data*/) {}
  virtual void OnPointerClick(PointerEventData& /*data*/) {}
  virtual void OnBeginDrag(PointerEventData& /*data*/) {}
  virtual void OnDrag(PointerEventData& /*data*/) {}
  virtual void OnEndDrag(PointerEventData& /*data*/) {}
  // The pointer came over the handler's object or one below it, or left them (see EventSystem).
  virtual void OnPointerEnter(PointerEventData& /*data*/) {}
  virtual void OnPointerExit(PointerEventData& /*data*/) {}
  // The "Submit" button went down while this handler's object is selected.
  virtual void OnSubmit() {}
};

}  // namespace engine::ui
