/*
 * Counts taps of one finger as a small state machine advanced by each Recognize call. TryBegin
 * starts a gesture, a lift adds a tap and either ends the gesture or leaves it InProgress, and a
 * further touch resumes it. The gesture's down_ flag chooses between following a finger and
 * waiting for the next one, while finger_ may change from tap to tap.
 */
#include "platform/gestures/TapRecognizer.h"

#include <string>

#include "platform/engine/app/Debug.h"
#include "platform/engine/serial/FieldBinding.h"
#include "platform/engine/time/Time.h"
#include "platform/gestures/GestureLibrary.h"

namespace engine::gestures {

namespace {

// A gesture in any other state is over, so Recognize may reuse it for a new one.
bool Live(GestureState state) {
  return state == GestureState::Started || state == GestureState::InProgress;
}

// The one finger that went down in this frame while no other finger is down, or -1.
int LoneNewFinger(GestureLibrary& library) {
  int found = -1;
  for (int i = 0; i < GestureLibrary::MaxFingers; ++i) {
    const Finger& finger = library.GetFinger(i);
    if (!finger.isDown) continue;
    // One finger held from before, or a second new one, spoils the result: two fingers landing
    // together give -1.
    if (!finger.WentDown() || found >= 0) return -1;
    found = i;
  }
  return found;
}

}  // namespace

const TypeInfo& TapRecognizer::StaticType() {
  static const TypeInfo type = [] {
    TypeInfo info("TapRecognizer", &GestureRecognizer::StaticType(),
                  [] { return std::make_unique<TapRecognizer>(); });
    info.AddField(MakeField("requiredTaps", &TapRecognizer::requiredTaps_));
    info.AddField(MakeField("moveTolerance", &TapRecognizer::moveTolerance_));
    info.AddField(MakeField("maxDuration", &TapRecognizer::maxDuration_));
    info.AddField(MakeField("maxDelayBetweenTaps", &TapRecognizer::maxDelayBetweenTaps_));
    return info;
  }();
  return type;
}

// The list takes a raw pointer, which relies on gesture_ being declared, and so built, before
// list_.
TapRecognizer::TapRecognizer() : list_{gesture_.get()} {}

void TapRecognizer::SetRequiredTaps(int taps) {
  if (taps < 1) {
    Debug::LogWarning("TapRecognizer: at least 1 tap is required, not " + std::to_string(taps));
    return;
  }
  requiredTaps_ = taps;
}

void TapRecognizer::SetMoveTolerance(float pixels) {
  // Written as a negated comparison so that NaN is refused as well.
  if (!(pixels >= 0.0F)) {
    Debug::LogWarning("TapRecognizer: the move tolerance cannot be below 0 (" +
                      std::to_string(pixels) + ")");
    return;
  }
  moveTolerance_ = pixels;
}

void TapRecognizer::TryBegin(GestureLibrary& library) {
  const int index = LoneNewFinger(library);
  if (index < 0) return;
  const Finger& finger = library.GetFinger(index);
  gesture_->Reset();
  gesture_->Begin(finger.position);
  gesture_->state_ = GestureState::Started;
  gesture_->down_ = true;
  finger_ = index;
  HoldFingers(*gesture_, library, &finger_, 1);
}

void TapRecognizer::Recognize(GestureLibrary& library) {
  // Copied before anything below changes down_, so a press or lift shows as a difference between
  // the two flags.
  gesture_->wasDown_ = gesture_->down_;
  if (!Live(gesture_->state_)) {
    TryBegin(library);
    return;
  }
  const float now = Time::UnscaledTime();
  const Finger& finger = library.GetFinger(finger_);
  if (gesture_->down_) {
    if (library.TouchingCount() > (finger.isDown ? 1 : 0)) {
      Fail();
      return;
    }
    gesture_->MoveTo(finger.position);
    // With the default tolerance of 5, a move of (3, 4) gives 25 and passes, while (4, 4) gives 32
    // and fails. This runs before the lift is handled, so the last position counts too.
    if ((finger.position - gesture_->startPosition_).SqrMagnitude() > MoveToleranceSquared() ||
        (maxDuration_ > 0.0F && now - finger.downTime > maxDuration_)) {
      Fail();
      return;
    }
    if (finger.isDown) return;
    if (finger.canceled) {
      Fail();
      return;
    }
    gesture_->down_ = false;
    ++gesture_->tapCount_;
    gesture_->lastTapTime_ = now;
    HoldFingers(*gesture_, library, &finger_, 1);
    // With two taps required, the first lift leaves the count at 1 and the gesture InProgress; the
    // second reaches 2 and raises the event.
    if (gesture_->tapCount_ >= requiredTaps_) {
      gesture_->state_ = GestureState::Ended;
      Raise(*gesture_);
    } else {
      gesture_->state_ = GestureState::InProgress;
    }
    return;
  }
  // Between taps: the next one must come soon and near the first.
  if (now - gesture_->lastTapTime_ > maxDelayBetweenTaps_) {
    Fail();
    // The finger that came too late may be the first tap of a new gesture, so it is tried in the
    // same call; Started then replaces Failed.
    TryBegin(library);
    return;
  }
  const int index = LoneNewFinger(library);
  // No touch, or not a lone new one, just keeps waiting; the delay check above bounds the wait.
  if (index < 0) return;
  const Finger& next = library.GetFinger(index);
  if ((next.position - gesture_->startPosition_).SqrMagnitude() > MoveToleranceSquared()) {
    Fail();
    TryBegin(library);
    return;
  }
  // The gesture goes on without Reset or Begin, so further taps are still measured from the first
  // one's start.
  finger_ = index;
  gesture_->down_ = true;
  gesture_->MoveTo(next.position);
}

}  // namespace engine::gestures
