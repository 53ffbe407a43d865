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
  // The wheel's movement, for a scroll event.
  Vector2 scrollDelta;
};

// The direction of a move event (the arrow keys).
enum class MoveDirection { Left, Up, Right, Down, None };

// What a move event carries: the direction as a unit vector and as a name.
struct AxisEventData {
  Vector2 moveVector;
  MoveDirection moveDir = MoveDirection::None;
};

// The events a component takes from the event system. Each is delivered to the nearest
// object, the hit object or one above it, that has a handler of that event (an active and
// enabled component whose HandledPointerEvents has the event's flag): to every such handler on
// that object, in the order they were added (submit and move to the nearest handler only). Enter
// and exit go to every such handler on the objects the pointer came over or left; select and
// deselect to every such handler on the object the selection moved to or from. The events without
// pointer data (select, deselect, submit, move) carry none or only a direction.
// EventSystem::ExecuteHierarchy sends any pointer event to the nearest handler above an object, as
// the event system does itself.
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
  // The pointer came up over the object while a drag was in progress.
  kDrop = 1U << 10U,
  // The mouse wheel moved while the pointer was over the object.
  kScroll = 1U << 11U,
  kSelect = 1U << 12U,
  kDeselect = 1U << 13U,
  // An arrow key went down while the object was selected.
  kMove = 1U << 14U,
  // The pointer went down on the object: a drag may follow (sent to the nearest drag handler).
  kInitializePotentialDrag = 1U << 15U,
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
  // A drag ended with the pointer over the handler's object or one below it.
  virtual void OnDrop(PointerEventData& /*data*/) {}
  // The wheel moved over the handler's object or one below it; the movement in scrollDelta.
  virtual void OnScroll(PointerEventData& /*data*/) {}
  // The selection moved to, or away from, the handler's object.
  virtual void OnSelect() {}
  virtual void OnDeselect() {}
  // An arrow key went down while the handler's object is selected.
  virtual void OnMove(AxisEventData& /*data*/) {}
  // The pointer went down below the handler's object, the nearest drag handler there; before
  // any begin-drag.
  virtual void OnInitializePotentialDrag(PointerEventData& /*data*/) {}
};

// Calls the handler's method for the event of kind `flag` (one flag): the pointer events with
// `data`, select, deselect and submit without it; a move gets a move of no direction (use
// PointerHandler::OnMove for one with a direction). False for a flag of no single event.
bool ExecuteEvent(PointerHandler& handler, unsigned flag, PointerEventData& data);

}  // namespace engine::ui
