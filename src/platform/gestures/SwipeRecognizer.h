#pragma once

#include "platform/gestures/GestureRecognizer.h"

namespace engine::gestures {

// Swipes of one finger, raised once, ended, when the finger lifts: the stroke from where it
// went down to where it lifted must be at least MinDistance pixels long (and, with a MaxDistance
// above 0, at most that long), take at most MaxDuration unscaled seconds and have a mean speed of
// at least MinVelocity pixels a second. A second finger, a finger held too long or a stroke too
// short, too long or too slow fails it.
class SwipeRecognizer : public GestureRecognizer {
  ENGINE_COMPONENT(SwipeRecognizer)

 public:
  static constexpr float DefaultMinDistance = 40.0F;
  static constexpr float DefaultMinVelocity = 150.0F;
  static constexpr float DefaultMaxDuration = 0.5F;
  // No upper limit on the stroke's length.
  static constexpr float DefaultMaxDistance = 0.0F;

  SwipeRecognizer();

  const std::vector<Gesture*>& Gestures() const override { return list_; }
  SwipeGesture& Current() { return *gesture_; }

  float GetMinDistance() const { return minDistance_; }
  void SetMinDistance(float pixels) { minDistance_ = pixels; }
  float GetMaxDistance() const { return maxDistance_; }
  void SetMaxDistance(float pixels) { maxDistance_ = pixels; }
  float GetMinVelocity() const { return minVelocity_; }
  void SetMinVelocity(float pixelsPerSecond) { minVelocity_ = pixelsPerSecond; }
  float GetMaxDuration() const { return maxDuration_; }
  void SetMaxDuration(float seconds) { maxDuration_ = seconds; }

 protected:
  void Recognize(GestureLibrary& library) override;

 private:
  std::shared_ptr<SwipeGesture> gesture_ = std::make_shared<SwipeGesture>();
  std::vector<Gesture*> list_;
  int finger_ = -1;
  float minDistance_ = DefaultMinDistance;
  float minVelocity_ = DefaultMinVelocity;
  float maxDuration_ = DefaultMaxDuration;
  float maxDistance_ = DefaultMaxDistance;
};

}  // namespace engine::gestures
