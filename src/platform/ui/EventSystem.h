#pragma once

#include <map>
#include <vector>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/math/Vector2.h"
#include "platform/ui/PointerEvents.h"

namespace engine {
class SceneObject;
}

namespace engine::ui {

class Graphic;

// Turns this frame's fingers and mouse into pointer events for the input module on the same
// object. It is active while forced, or while the input has a mouse or touches.
// Scene field: "forceModuleActive".
class PointerInputModule : public Behaviour {
  ENGINE_COMPONENT(PointerInputModule)

 public:
  bool GetForceModuleActive() const { return forceModuleActive_; }
  void SetForceModuleActive(bool force) { forceModuleActive_ = force; }
  bool ShouldActivateModule() const;

 private:
  bool forceModuleActive_ = false;
};

// The interface's input: which graphics lie under a screen point, which object is selected,
// and, each frame in its tick (after the input phase), the pointer events of this frame's
// input delivered to the controls under the pointers.
//
// One event system is current: the first enabled one. Another one enabled while it is current
// is refused with a log line and stays idle; when the current one is switched off or destroyed
// the next enabled one (in the order they were enabled) takes over.
//
// Pointers: each finger is one pointer (id its finger id); without fingers in the frame the
// mouse's left button is one (id -1). When a pointer goes down, the topmost graphic under it
// is hit; the nearest object on it or above with a pointer-down handler takes the press (with a
// click handler when none has one), and the selection moves to it when it is a selectable (to
// none otherwise). Every handler of an event on the object that takes it hears it. While down,
// the first handler of the press is told every later frame (held). Once the pointer has moved
// DragThreshold pixels from where it went down, the nearest object above the hit object with a
// drag handler gets begin-drag, then drag on every move, and end-drag when the pointer comes up;
// a drag taken by another object than the press object releases the press (no click). When
// the pointer comes up, the press object gets pointer-up, and a click when the nearest click
// handler under the pointer is on the press object. A pointer is over the hit object and its
// ancestors from the frame it goes down: when the object under it changes, every enter-exit
// handler on the objects it left gets pointer-exit (those it is still over keep it), then every
// one on the objects it came over gets pointer-enter; when it comes up, after pointer-up, click
// and end-drag, it leaves them all (exit). A "Submit" press goes to the selected
// object's nearest submit handler. Scene object: one named "EventSystem" by convention.
//
// The other events: when a pointer goes down, after pointer-down, the nearest drag handler
// above the hit object gets initialise-potential-drag when it takes that event. When a dragging
// pointer comes up, the nearest drop handler above the object under it gets drop, after
// pointer-up and click and before end-drag. A wheel movement goes to the nearest scroll
// handler above the object under the mouse (the scroll delta in the event data). When the
// selection changes, the object it leaves gets deselect and the object it comes to select (every
// handler of that event on the object itself). An arrow key going down gives the selected
// object's nearest move handler a move in that direction.
class EventSystem : public Behaviour {
  ENGINE_COMPONENT(EventSystem)

 public:
  static constexpr float DragThreshold = 10.0F;

  // The current event system (none when none is enabled).
  static EventSystem* Current();
  bool IsCurrent() const { return Current() == this; }

  SceneObject* GetCurrentSelectedGameObject() const { return selected_.Get(); }
  // None deselects.
  void SetSelectedGameObject(SceneObject* selected);

  // The graphics that can be hit under the screen point, topmost first: higher canvas sort
  // order first, then later in the canvases' trees (a later sibling draws over an earlier one,
  // a child over its parent); of two root canvases with the same sort order the one enabled
  // later. Graphics that are inactive, disabled, not ray-cast targets or below a canvas group
  // that does not block ray casts are left out. A rectangle holds its left and bottom edges, not
  // its right and top ones.
  static std::vector<Graphic*> RaycastAll(const Vector2& screenPoint);
  // The same into `results` (cleared first), whose storage is reused: no allocation once the
  // lists have grown to the scene's size.
  static void RaycastAll(const Vector2& screenPoint, std::vector<Graphic*>& results);
  // Whether a graphic that can be hit lies under the pointer with that id (-1 the mouse). A
  // finger of this frame's input not followed yet is answered by what lies under it.
  bool IsPointerOverGameObject(int pointerId = -1) const;

  // The nearest active and enabled component on the object or above it that handles the
  // event flag (a PointerHandler, see PointerEvents.h); none when there is none.
  static Component* FindHandler(SceneObject* object, unsigned flag);
  // Sends the event of kind `flag` (one flag, see ExecuteEvent) to every handler of it on the
  // nearest object, the object or one above it, that has one; that object, none when none did
  // (or when a handler destroyed it).
  static SceneObject* ExecuteHierarchy(SceneObject* object, unsigned flag, PointerEventData& data);
  // Sends the event to every handler of it on the object itself (not above it); whether any
  // took it.
  static bool Execute(SceneObject* object, unsigned flag, PointerEventData& data);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnTick() override;

 private:
  struct Pointer {
    PointerEventData data;
    SceneObject* hitObject = nullptr;
    Ref<Component> press;
    Ref<Component> drag;
    // The object the pointer was last over (none over nothing).
    Ref<SceneObject> over;
    bool released = false;
  };

  void Process();
  void Press(int id, const Vector2& position);
  void Move(int id, const Vector2& position);
  void Release(int id, const Vector2& position);
  // Moves the pointer to `position` and finds what is under it.
  void Track(Pointer& pointer, const Vector2& position);
  // Pointer-exit to the objects the pointer left and pointer-enter to those it came over, when
  // it is now over `now` (none for nothing).
  static void Hover(Pointer& pointer, SceneObject* now);
  static SceneObject* HitAt(const Vector2& position, Camera** camera);
  void Scroll(const Vector2& delta);
  void MoveSelection();

  Ref<SceneObject> selected_;
  std::map<int, Pointer> pointers_;
};

}  // namespace engine::ui
