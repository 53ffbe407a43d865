#pragma once

#include "platform/gestures/GestureRecognizer.h"

namespace engine::gestures {

// Taps of one finger. A tap is a finger that goes down and comes up again within MoveTolerance
// pixels of where it went down (and, when MaxDuration is above 0, within that many seconds);
// with RequiredTaps above 1 each further tap must go down within MaxDelayBetweenTaps seconds
// of the last one coming up and within the tolerance of the first. The event is raised once,
// ended, when the last required tap comes up; a second finger, a move beyond the tolerance or
// a late tap fails the gesture. Times are unscaled game seconds.
class TapRecognizer : public GestureRecognizer {
  ENGINE_COMPONENT(TapRecognizer)

 public:
  static constexpr float DefaultMoveTolerance = 5.0F;
  static constexpr float DefaultMaxDelayBetweenTaps = 0.25F;

  TapRecognizer();

  const std::vector<Gesture*>& Gestures() const override { return list_; }
  TapGesture& Current() { return *gesture_; }

  int GetRequiredTaps() const { return requiredTaps_; }
  // Below 1 is refused with a warning.
  void SetRequiredTaps(int taps);
  float GetMoveTolerance() const { return moveTolerance_; }
  // Below 0 is refused with a warning.
  void SetMoveTolerance(float pixels);
  // The tolerance squared, as distances are compared.
  float MoveToleranceSquared() const { return moveTolerance_ * moveTolerance_; }
  float GetMaxDuration() const { return maxDuration_; }
  void SetMaxDuration(float seconds) { maxDuration_ = seconds; }
  float GetMaxDelayBetweenTaps() const { return maxDelayBetweenTaps_; }
  void SetMaxDelayBetweenTaps(float seconds) { maxDelayBetweenTaps_ = seconds; }

 protected:
  void Recognize(GestureLibrary& library) override;

 private:
  void Fail() { gesture_->state_ = GestureState::Failed; }
  // Starts a new gesture when exactly one finger went down in this frame.
  void TryBegin(GestureLibrary& library);

  std::shared_ptr<TapGesture> gesture_ = std::make_shared<TapGesture>();
  std::vector<Gesture*> list_;
  int finger_ = -1;
  int requiredTaps_ = 1;
  float moveTolerance_ = DefaultMoveTolerance;
  float maxDuration_ = 0.0F;
  float maxDelayBetweenTaps_ = DefaultMaxDelayBetweenTaps;
};

}  // namespace engine::gestures
