/*
 * Turns the library's finger states into down, up and hover events. Each tick refreshes the
 * library and hands it to the detector's own Detect, which fills its event, raises the global hook
 * and then fires its listeners. Down and up react to changes the library reports for a finger,
 * while hover remembers the object under each finger and compares it with a new ray cast.
 */
#include "platform/gestures/FingerDetectors.h"

#include "platform/engine/core/SceneObject.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/time/Time.h"
#include "platform/gestures/ScreenRaycaster.h"

namespace engine::gestures {

const TypeInfo& FingerDetector::StaticType() {
  // No factory is given because the class is abstract; the concrete detectors below pass one.
  static const TypeInfo type("FingerDetector", &Behaviour::StaticType(), nullptr);
  return type;
}

const TypeInfo& FingerDownDetector::StaticType() {
  static const TypeInfo type("FingerDownDetector", &FingerDetector::StaticType(),
                             [] { return std::make_unique<FingerDownDetector>(); });
  return type;
}

const TypeInfo& FingerUpDetector::StaticType() {
  static const TypeInfo type("FingerUpDetector", &FingerDetector::StaticType(),
                             [] { return std::make_unique<FingerUpDetector>(); });
  return type;
}

const TypeInfo& FingerHoverDetector::StaticType() {
  static const TypeInfo type("FingerHoverDetector", &FingerDetector::StaticType(),
                             [] { return std::make_unique<FingerHoverDetector>(); });
  return type;
}

void FingerDetector::OnTick() {
  GestureLibrary* library = GestureLibrary::Instance();
  if (!library) return;
  library->Refresh();
  Detect(*library);
}

// Without an enabled ray caster the hit is empty, so down and up events are still raised, just
// with nothing selected.
ScreenRaycastHit FingerDetector::RaycastAt(const Vector2& position) const {
  const auto* raycaster = GetComponent<ScreenRaycaster>();
  return raycaster && raycaster->IsActiveAndEnabled() ? raycaster->Raycast(position)
                                                      : ScreenRaycastHit();
}

// Sets only the fields all finger events share, so a caller adds its own before raising.
void FingerDetector::Fill(FingerEvent& event, const Finger& finger) const {
  event.finger_ = finger.index;
  event.position_ = finger.position;
  event.raycast_ = RaycastAt(finger.position);
}

void FingerDownDetector::Detect(GestureLibrary& library) {
  for (int i = 0; i < GestureLibrary::MaxFingers; ++i) {
    const Finger& finger = library.GetFinger(i);
    if (!finger.WentDown()) continue;
    // One event object serves all fingers: when two go down in the same frame, the second
    // overwrites what the first reported, so a listener must copy what it wants to keep.
    Fill(*event_, finger);
    GestureLibrary::RaiseFingerEventHook(*event_);
    if (!listeners_.Fire(*event_)) return;  // a listener destroyed the detector
  }
}

void FingerUpDetector::Detect(GestureLibrary& library) {
  for (int i = 0; i < GestureLibrary::MaxFingers; ++i) {
    const Finger& finger = library.GetFinger(i);
    if (!finger.WentUp()) continue;
    Fill(*event_, finger);
    // Unscaled time keeps the held time right while the game is paused or slowed.
    event_->timeHeldDown_ = Time::UnscaledTime() - finger.downTime;
    GestureLibrary::RaiseFingerEventHook(*event_);
    if (!listeners_.Fire(*event_)) return;  // a listener destroyed the detector
  }
}

void FingerHoverDetector::Detect(GestureLibrary& library) {
  if (GestureLibrary::IsMouseInput()) {
    const Vector3 mouse = Input::MousePosition();
    // The pointer uses slot 0, the same one finger 0 uses with touch input.
    Follow(0, {mouse.x, mouse.y}, Input::MousePresent());
    return;
  }
  for (int i = 0; i < GestureLibrary::MaxFingers; ++i) {
    const Finger& finger = library.GetFinger(i);
    Follow(i, finger.position, finger.isDown);
  }
}

void FingerHoverDetector::Follow(int finger, const Vector2& position, bool present) {
  const auto slot = static_cast<size_t>(finger);
  // An absent finger counts as being over nothing, which is how lifting produces an exit.
  const ScreenRaycastHit hit = present ? RaycastAt(position) : ScreenRaycastHit();
  SceneObject* now = hit.Selection();
  SceneObject* before = over_[slot].Get();
  // Objects are compared, not positions, so moving about within one object raises nothing.
  if (now == before) return;
  event_->finger_ = finger;
  event_->position_ = position;
  // Taken before the slot changes, so going from A straight to B raises an exit and then an enter
  // that both name A as the previous object.
  event_->previous_ = over_[slot];
  if (before) {
    event_->phase_ = FingerHoverPhase::Exit;
    // The exit carries an empty hit, so its selection does not name the object being entered.
    event_->raycast_ = ScreenRaycastHit();
    GestureLibrary::RaiseFingerEventHook(*event_);
    if (!listeners_.Fire(*event_)) return;  // a listener destroyed the detector
  }
  over_[slot] = Ref<SceneObject>(now);
  if (now) {
    event_->phase_ = FingerHoverPhase::Enter;
    event_->raycast_ = hit;
    GestureLibrary::RaiseFingerEventHook(*event_);
    if (!listeners_.Fire(*event_)) return;  // a listener destroyed the detector
  }
}

}  // namespace engine::gestures
