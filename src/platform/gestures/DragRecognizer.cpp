/*
 * Turns the movement of one finger into a drag by stepping through idle, pending and live, with at
 * most one event per call. Idle waits for a lone finger to go down, pending waits for it to pass
 * the tolerance, and live reports each move until the finger lifts or is joined by another. The
 * same gesture object is reused for every drag, and its state decides whether one is live.
 */
#include "platform/gestures/DragRecognizer.h"

#include <string>

#include "platform/engine/app/Debug.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/serial/FieldBinding.h"
#include "platform/gestures/GestureLibrary.h"
#include "platform/gestures/ScreenRaycaster.h"

namespace engine::gestures {

const TypeInfo& DragRecognizer::StaticType() {
  static const TypeInfo type = [] {
    TypeInfo info("DragRecognizer", &GestureRecognizer::StaticType(),
                  [] { return std::make_unique<DragRecognizer>(); });
    info.AddField(MakeField("moveTolerance", &DragRecognizer::moveTolerance_));
    return info;
  }();
  return type;
}

DragRecognizer::DragRecognizer() : list_{gesture_.get()} {}

void DragRecognizer::SetMoveTolerance(float pixels) {
  // Written as a negated comparison so that not-a-number is refused as well.
  if (!(pixels >= 0.0F)) {
    Debug::LogWarning("DragRecognizer: the move tolerance cannot be below 0 (" +
                      std::to_string(pixels) + ")");
    return;
  }
  moveTolerance_ = pixels;
}

void DragRecognizer::Recognize(GestureLibrary& library) {
  const bool live =
      gesture_->state_ == GestureState::Started || gesture_->state_ == GestureState::InProgress;
  if (!live && !pending_) {
    // With two fingers touching, none is picked; a finger that stays down is not picked up later
    // either, because only the frame it went down counts.
    if (library.TouchingCount() != 1) return;
    for (int i = 0; i < GestureLibrary::MaxFingers; ++i) {
      const Finger& finger = library.GetFinger(i);
      if (finger.isDown && finger.WentDown()) {
        finger_ = i;
        pending_ = true;
        gesture_->Reset();
        gesture_->Begin(finger.position);
        HoldFingers(*gesture_, library, &finger_, 1);
      }
    }
    return;
  }
  const Finger& finger = library.GetFinger(finger_);
  // The tracked finger counts only while it is down: two touching with it down is crowded, and so
  // is one touching after it has lifted.
  const bool crowded = library.TouchingCount() > (finger.isDown ? 1 : 0);
  if (pending_) {
    // Nothing has been raised yet, so a tap or a second finger drops the candidate without an
    // event.
    if (!finger.isDown || crowded) {
      pending_ = false;
      return;
    }
    // Squares are compared to avoid a root. At the default tolerance of 5, a move of (3, 4) gives
    // 25 and still waits.
    if ((finger.position - gesture_->startPosition_).SqrMagnitude() <=
        moveTolerance_ * moveTolerance_)
      return;
    pending_ = false;
    // The drag belongs to what was under the finger where it went down.
    const auto* raycaster = GetComponent<ScreenRaycaster>();
    startObject_ = Ref<SceneObject>(raycaster && raycaster->IsActiveAndEnabled()
                                        ? raycaster->Raycast(gesture_->startPosition_).Selection()
                                        : nullptr);
    gesture_->state_ = GestureState::Started;
    gesture_->MoveTo(finger.position);
    HoldFingers(*gesture_, library, &finger_, 1);
    RaiseDrag();
    return;
  }
  if (!finger.isDown || crowded) {
    gesture_->state_ = GestureState::Ended;
    gesture_->MoveTo(finger.position);
    HoldFingers(*gesture_, library, &finger_, 1);
    RaiseDrag();
    // Cleared only after the last event, which still needs the object to find its handlers.
    startObject_ = nullptr;
    return;
  }
  if (finger.position.x == gesture_->position_.x && finger.position.y == gesture_->position_.y)
    return;
  gesture_->state_ = GestureState::InProgress;
  gesture_->MoveTo(finger.position);
  HoldFingers(*gesture_, library, &finger_, 1);
  RaiseDrag();
}

void DragRecognizer::RaiseDrag() {
  if (!Raise(*gesture_)) return;
  SceneObject* target = startObject_.Get();
  if (!target) return;
  for (size_t i = 0; i < target->ComponentCount(); ++i) {
    Component* component = target->ComponentAt(i);
    // The handler interface is not derived from Component, so the cast has to look at the
    // component's dynamic type.
    auto* handler = dynamic_cast<DragGestureHandler*>(component);
    if (handler && component->IsActiveAndEnabled()) handler->OnDragGesture(*gesture_);
  }
}

}  // namespace engine::gestures
