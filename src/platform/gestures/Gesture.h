#pragma once

#include <memory>
#include <vector>

#include "platform/engine/core/Ref.h"
#include "platform/engine/math/Vector2.h"
#include "platform/gestures/GestureTypes.h"

namespace engine::gestures {

class GestureRecognizer;

// One gesture as its recognizer follows it: the phase, where it is and where it began, when it
// began (unscaled game seconds, the frame number and the scaled duration of that frame), the
// fingers it holds, the movement since its last event and what the screen ray caster found
// under its position at that event.
class Gesture : public std::enable_shared_from_this<Gesture> {
 public:
  virtual ~Gesture() = default;

  GestureState State() const { return state_; }
  int Phase() const { return static_cast<int>(state_); }
  const Vector2& Position() const { return position_; }
  const Vector2& StartPosition() const { return startPosition_; }
  float StartTime() const { return startTime_; }
  // Unscaled game seconds since the gesture began.
  float ElapsedTime() const;
  int StartFrame() const { return startFrame_; }
  // The scaled duration of the frame in which the gesture began.
  float StartFrameDuration() const { return startFrameDuration_; }
  const std::vector<GestureFinger>& Fingers() const { return fingers_; }
  // Movement since the gesture's last event (since its start for the first one).
  const Vector2& DeltaMove() const { return deltaMove_; }
  const ScreenRaycastHit& Raycast() const { return raycast_; }
  // The recognizer that raised its last event (none once that one is destroyed).
  GestureRecognizer* Recognizer() const { return recognizer_.Get(); }

  // Back to ready; a tap also forgets its taps.
  virtual void Reset();
  void ClearFingers() { fingers_.clear(); }

 protected:
  friend class GestureRecognizer;
  friend class TapRecognizer;
  friend class DragRecognizer;
  friend class PinchRecognizer;
  friend class SwipeRecognizer;

  // Starts the gesture at `position` now: ready fields cleared, start time and frame taken.
  void Begin(const Vector2& position);
  void MoveTo(const Vector2& position);

  GestureState state_ = GestureState::Ready;
  Vector2 position_;
  Vector2 startPosition_;
  float startTime_ = 0.0F;
  int startFrame_ = 0;
  float startFrameDuration_ = 0.0F;
  std::vector<GestureFinger> fingers_;
  Vector2 deltaMove_;
  ScreenRaycastHit raycast_;
  Ref<GestureRecognizer> recognizer_;
};

// A tap, or a run of taps near one place.
class TapGesture : public Gesture {
 public:
  int TapCount() const { return tapCount_; }
  // The finger is down in this frame; it was down in the frame before.
  bool Down() const { return down_; }
  bool WasDown() const { return wasDown_; }
  void Reset() override;

 private:
  friend class TapRecognizer;
  int tapCount_ = 0;
  bool down_ = false;
  bool wasDown_ = false;
  float lastTapTime_ = 0.0F;
};

// One finger moving over the screen.
class DragGesture : public Gesture {};

// Two fingers moving apart or together: the gap between them and its change since the last
// event, in pixels (positive when they move apart).
class PinchGesture : public Gesture {
 public:
  float Delta() const { return delta_; }
  float Gap() const { return gap_; }

 private:
  friend class PinchRecognizer;
  float delta_ = 0.0F;
  float gap_ = 0.0F;
  float startGap_ = 0.0F;
};

// A quick stroke of one finger, raised when the finger lifts: its whole movement in pixels and
// its mean speed in pixels per unscaled second. Position() is where the finger lifted.
class SwipeGesture : public Gesture {
 public:
  const Vector2& Move() const { return move_; }
  float Velocity() const { return velocity_; }

 private:
  friend class SwipeRecognizer;
  Vector2 move_;
  float velocity_ = 0.0F;
};

}  // namespace engine::gestures
