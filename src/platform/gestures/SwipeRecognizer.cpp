/*
 * Follows one finger from touch to lift and judges the whole stroke only at the lift. Recognize
 * keeps its place between calls in finger_ and the gesture's state: while the state is not Started
 * it looks for a finger to begin with, afterwards it tracks that finger until the gesture fails or
 * ends.
 */
#include "platform/gestures/SwipeRecognizer.h"

#include "platform/engine/serial/FieldBinding.h"
#include "platform/engine/time/Time.h"
#include "platform/gestures/GestureLibrary.h"

namespace engine::gestures {

const TypeInfo& SwipeRecognizer::StaticType() {
  static const TypeInfo type = [] {
    TypeInfo info("SwipeRecognizer", &GestureRecognizer::StaticType(),
                  [] { return std::make_unique<SwipeRecognizer>(); });
    info.AddField(MakeField("minDistance", &SwipeRecognizer::minDistance_));
    info.AddField(MakeField("minVelocity", &SwipeRecognizer::minVelocity_));
    info.AddField(MakeField("maxDuration", &SwipeRecognizer::maxDuration_));
    info.AddField(MakeField("maxDistance", &SwipeRecognizer::maxDistance_));
    return info;
  }();
  return type;
}

// gesture_ is declared before list_, so it already exists when its raw pointer is taken here.
SwipeRecognizer::SwipeRecognizer() : list_{gesture_.get()} {}

void SwipeRecognizer::Recognize(GestureLibrary& library) {
  if (gesture_->state_ != GestureState::Started) {
    if (library.TouchingCount() != 1) return;
    for (int i = 0; i < GestureLibrary::MaxFingers; ++i) {
      const Finger& finger = library.GetFinger(i);
      // A finger still held after a failed stroke is not picked up again; it has to go down anew.
      if (!finger.isDown || !finger.WentDown()) continue;
      finger_ = i;
      gesture_->Reset();
      gesture_->Begin(finger.position);
      gesture_->state_ = GestureState::Started;
      HoldFingers(*gesture_, library, &finger_, 1);
    }
    return;
  }
  const Finger& finger = library.GetFinger(finger_);
  const float elapsed = Time::UnscaledTime() - finger.downTime;
  // The tracked finger accounts for one touch while down and none once lifted, so a higher count
  // means another finger.
  if (library.TouchingCount() > (finger.isDown ? 1 : 0) || elapsed > maxDuration_) {
    gesture_->state_ = GestureState::Failed;
    return;
  }
  gesture_->position_ = finger.position;
  if (finger.isDown) return;
  if (finger.canceled) {
    gesture_->state_ = GestureState::Failed;
    return;
  }
  gesture_->move_ = finger.position - gesture_->startPosition_;
  gesture_->deltaMove_ = gesture_->move_;
  const float length = gesture_->move_.Magnitude();
  // 60 pixels in 0.5 seconds give 120, too slow for the default 150; a zero time counts as speed 0
  // instead of dividing by it.
  gesture_->velocity_ = elapsed > 0.0F ? length / elapsed : 0.0F;
  HoldFingers(*gesture_, library, &finger_, 1);
  const bool tooLong = maxDistance_ > 0.0F && length > maxDistance_;
  if (length < minDistance_ || tooLong || gesture_->velocity_ < minVelocity_) {
    gesture_->state_ = GestureState::Failed;
    return;
  }
  gesture_->state_ = GestureState::Ended;
  Raise(*gesture_);
}

}  // namespace engine::gestures
