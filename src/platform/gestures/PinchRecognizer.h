#pragma once

#include <array>

#include "platform/gestures/GestureRecognizer.h"

namespace engine::gestures {

// Pinches of two fingers. The pinch starts once the gap between the two fingers has changed by
// more than MinDistance pixels since the second one went down (started, delta the change so
// far), goes on in every later frame the gap changes (in progress, delta the change since the
// last event) and ends when either finger lifts or a third comes down (ended, delta 0). The
// position is the midpoint of the two fingers.
//
// With mouse input the right or middle button held stands for two fingers MouseGap pixels
// apart, side by side around the point where the button went down; moving the mouse up by d
// pixels widens the gap by 2d (down narrows it, to at least 1 pixel).
class PinchRecognizer : public GestureRecognizer {
  ENGINE_COMPONENT(PinchRecognizer)

 public:
  static constexpr float DefaultMinDistance = 5.0F;
  static constexpr float MouseGap = 200.0F;

  PinchRecognizer();

  const std::vector<Gesture*>& Gestures() const override { return list_; }
  PinchGesture& Current() { return *gesture_; }

  float GetMinDistance() const { return minDistance_; }
  // Below 0 is refused with a warning.
  void SetMinDistance(float pixels);

 protected:
  void Recognize(GestureLibrary& library) override;
  void ForgetPending() override { pending_ = false; }

 private:
  // The two fingers of this frame: false when there are not exactly two (or, with the mouse,
  // no pinch button held); `began` tells whether the pair formed in this frame.
  bool Pair(GestureLibrary& library, Vector2& a, Vector2& b, bool& began);
  void Update(const Vector2& a, const Vector2& b);

  std::shared_ptr<PinchGesture> gesture_ = std::make_shared<PinchGesture>();
  std::vector<Gesture*> list_;
  bool pending_ = false;
  std::array<int, 2> fingers_{0, 1};
  Vector2 mouseAnchor_;
  float minDistance_ = DefaultMinDistance;
};

}  // namespace engine::gestures
