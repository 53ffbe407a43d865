/*
 * Runs a pinch as a small state machine over the gap between two points. Each frame Pair supplies
 * the points, from two touches or made up from the mouse, and Recognize then takes one of three
 * paths: a live pinch is updated or ended, a newly formed pair is set up as pending, or a pending
 * pair is tested against the start distance. After the set-up gap_ moves only together with an
 * event, so each delta is measured from the last one raised.
 */
#include "platform/gestures/PinchRecognizer.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/engine/app/Debug.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/serial/FieldBinding.h"
#include "platform/gestures/GestureLibrary.h"

namespace engine::gestures {

const TypeInfo& PinchRecognizer::StaticType() {
  static const TypeInfo type = [] {
    TypeInfo info("PinchRecognizer", &GestureRecognizer::StaticType(),
                  [] { return std::make_unique<PinchRecognizer>(); });
    info.AddField(MakeField("minDistance", &PinchRecognizer::minDistance_));
    return info;
  }();
  return type;
}

// The list holds a plain pointer into gesture_, which is declared before list_ and therefore
// already exists here.
PinchRecognizer::PinchRecognizer() : list_{gesture_.get()} {}

void PinchRecognizer::SetMinDistance(float pixels) {
  // Written as a negation so that NaN is refused as well; a plain test for below 0 would let it
  // through.
  if (!(pixels >= 0.0F)) {
    Debug::LogWarning("PinchRecognizer: the start distance cannot be below 0 (" +
                      std::to_string(pixels) + ")");
    return;
  }
  minDistance_ = pixels;
}

bool PinchRecognizer::Pair(GestureLibrary& library, Vector2& a, Vector2& b, bool& began) {
  if (GestureLibrary::IsMouseInput()) {
    const bool held = Input::GetMouseButton(1) || Input::GetMouseButton(2);
    if (!held) return false;
    const Vector3 mouse = Input::MousePosition();
    began = Input::GetMouseButtonDown(1) || Input::GetMouseButtonDown(2);
    if (began) mouseAnchor_ = {mouse.x, mouse.y};
    // With the mouse 30 pixels above the anchor the gap is 200 + 60 = 260; at 150 below, 200 - 300
    // = -100 is raised to 1.
    const float gap = std::max(1.0F, MouseGap + 2.0F * (mouse.y - mouseAnchor_.y));
    a = {mouseAnchor_.x - gap * 0.5F, mouseAnchor_.y};
    b = {mouseAnchor_.x + gap * 0.5F, mouseAnchor_.y};
    fingers_ = {0, 1};
    gesture_->fingers_ = {{0, a}, {1, b}};
    return true;
  }
  // The count also refreshes the fingers, and exactly two down means the loop below fills both
  // entries of fingers_.
  if (library.TouchingCount() != 2) return false;
  int found = 0;
  began = false;
  for (int i = 0; i < GestureLibrary::MaxFingers && found < 2; ++i) {
    const Finger& finger = library.GetFinger(i);
    if (!finger.isDown) continue;
    began = began || finger.WentDown();
    fingers_[static_cast<size_t>(found++)] = i;
  }
  a = library.GetFinger(fingers_[0]).position;
  b = library.GetFinger(fingers_[1]).position;
  HoldFingers(*gesture_, library, fingers_.data(), 2);
  return true;
}

void PinchRecognizer::Update(const Vector2& a, const Vector2& b) {
  const Vector2 middle = (a + b) * 0.5F;
  gesture_->deltaMove_ = middle - gesture_->position_;
  gesture_->position_ = middle;
}

void PinchRecognizer::Recognize(GestureLibrary& library) {
  const bool live =
      gesture_->state_ == GestureState::Started || gesture_->state_ == GestureState::InProgress;
  Vector2 a;
  Vector2 b;
  bool began = false;
  const bool paired = Pair(library, a, b, began);
  if (live) {
    // One finger can lift while another lands in the same frame, leaving the count at two. The
    // began flag catches this, so the old gap is not compared with that of a different pair.
    if (!paired || began) {
      gesture_->state_ = GestureState::Ended;
      gesture_->delta_ = 0.0F;
      // When Raise returns false the recognizer is gone, and pending_ with it.
      if (Raise(*gesture_)) pending_ = false;
      return;
    }
    const float gap = Vector2::Distance(a, b);
    const float delta = gap - gesture_->gap_;
    Update(a, b);
    // Two fingers sliding in parallel move the midpoint but raise no event.
    if (delta == 0.0F) return;
    gesture_->state_ = GestureState::InProgress;
    gesture_->delta_ = delta;
    gesture_->gap_ = gap;
    Raise(*gesture_);
    return;
  }
  if (!paired) {
    pending_ = false;
    return;
  }
  if (began) {
    // The pair forms: the gap from here on is measured against this one.
    gesture_->Reset();
    gesture_->Begin((a + b) * 0.5F);
    gesture_->startGap_ = Vector2::Distance(a, b);
    gesture_->gap_ = gesture_->startGap_;
    pending_ = true;
    return;
  }
  if (!pending_) return;
  const float gap = Vector2::Distance(a, b);
  Update(a, b);
  // The limit itself does not start a pinch: from a gap of 200 with a minimum of 5, 205 still
  // waits and 206 starts with delta 6. Closing to 194 starts one too, with delta -6.
  if (std::abs(gap - gesture_->startGap_) <= minDistance_) return;
  // All state is written before Raise, since a listener may destroy the recognizer.
  pending_ = false;
  gesture_->state_ = GestureState::Started;
  gesture_->delta_ = gap - gesture_->startGap_;
  gesture_->gap_ = gap;
  Raise(*gesture_);
}

}  // namespace engine::gestures
