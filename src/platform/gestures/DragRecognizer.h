#pragma once

#include "platform/engine/core/Ref.h"
#include "platform/gestures/GestureRecognizer.h"

namespace engine {
class SceneObject;
}

namespace engine::gestures {

// A component that wants the drags that start on its object (on the collider the ray caster
// finds under the finger when it went down) implements this.
class DragGestureHandler {
 public:
  virtual ~DragGestureHandler() = default;
  virtual void OnDragGesture(DragGesture& gesture) = 0;
};

// Drags of one finger. The drag starts once the finger has moved more than MoveTolerance
// pixels from where it went down (started, movement since the finger went down), goes on in
// every later frame the finger moves (in progress, movement since the last event) and ends
// when the finger lifts or a second finger comes down (ended, the last movement). Every event
// also goes to the DragGestureHandler components of the object the drag started on.
class DragRecognizer : public GestureRecognizer {
  ENGINE_COMPONENT(DragRecognizer)

 public:
  static constexpr float DefaultMoveTolerance = 5.0F;

  DragRecognizer();

  const std::vector<Gesture*>& Gestures() const override { return list_; }
  DragGesture& Current() { return *gesture_; }

  float GetMoveTolerance() const { return moveTolerance_; }
  // Below 0 is refused with a warning.
  void SetMoveTolerance(float pixels);

 protected:
  void Recognize(GestureLibrary& library) override;
  void ForgetPending() override { pending_ = false; }

 private:
  void RaiseDrag();

  std::shared_ptr<DragGesture> gesture_ = std::make_shared<DragGesture>();
  std::vector<Gesture*> list_;
  int finger_ = -1;
  // A finger is down and has not moved far enough yet.
  bool pending_ = false;
  Ref<SceneObject> startObject_;
  float moveTolerance_ = DefaultMoveTolerance;
};

}  // namespace engine::gestures
