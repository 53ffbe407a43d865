/*
 * Recognizers share this bookkeeping: Begin stamps a new gesture's origin and clock, MoveTo
 * advances it, and Reset sets only the phase, so old positions and times stay readable until the
 * next Begin.
 */
#include "platform/gestures/Gesture.h"

#include "platform/engine/time/Time.h"

namespace engine::gestures {

float Gesture::ElapsedTime() const {
  return Time::UnscaledTime() - startTime_;
}

void Gesture::Reset() {
  state_ = GestureState::Ready;
}

void Gesture::Begin(const Vector2& position) {
  position_ = position;
  startPosition_ = position;
  startTime_ = Time::UnscaledTime();
  startFrame_ = Time::FrameCount();
  startFrameDuration_ = Time::DeltaTime();
  deltaMove_ = Vector2();
  raycast_ = ScreenRaycastHit();
}

void Gesture::MoveTo(const Vector2& position) {
  // The difference must be taken before position_ is overwritten, or it would come out as zero.
  deltaMove_ = position - position_;
  position_ = position;
}

void TapGesture::Reset() {
  tapCount_ = 0;
  down_ = false;
  wasDown_ = false;
  Gesture::Reset();
}

}  // namespace engine::gestures
