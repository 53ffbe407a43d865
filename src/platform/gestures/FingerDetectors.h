#pragma once

#include <array>
#include <memory>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/gestures/FingerEvents.h"
#include "platform/gestures/GestureLibrary.h"
#include "platform/gestures/ListenerList.h"

namespace engine::gestures {

// The base of the finger detectors: once a frame in its tick, while the gesture library runs,
// it looks at every finger and raises its events, first to the library's global finger-event
// hook, then to its own listeners. The hit comes from the ScreenRaycaster on the same object.
class FingerDetector : public Behaviour {
 public:
  static const TypeInfo& StaticType();
  const TypeInfo& GetType() const override { return StaticType(); }
  const char* TypeName() const override { return "FingerDetector"; }

 protected:
  void OnTick() override;
  virtual void Detect(GestureLibrary& library) = 0;
  // Fills the event for `finger` at its position and raises it.
  void Fill(FingerEvent& event, const Finger& finger) const;
  ScreenRaycastHit RaycastAt(const Vector2& position) const;
};

// Raises a FingerDownEvent for every finger that goes down.
class FingerDownDetector : public FingerDetector {
  ENGINE_COMPONENT(FingerDownDetector)

 public:
  // The event last raised (finger 0 at the origin before the first).
  FingerDownEvent& LastEvent() { return *event_; }
  int AddListener(ListenerList<FingerDownEvent>::Listener listener) {
    return listeners_.Add(std::move(listener));
  }
  bool RemoveListener(int id) { return listeners_.Remove(id); }

 protected:
  void Detect(GestureLibrary& library) override;

 private:
  std::shared_ptr<FingerDownEvent> event_ = std::make_shared<FingerDownEvent>();
  ListenerList<FingerDownEvent> listeners_;
};

// Raises a FingerUpEvent for every finger that lifts.
class FingerUpDetector : public FingerDetector {
  ENGINE_COMPONENT(FingerUpDetector)

 public:
  // The event last raised (finger 0 at the origin before the first).
  FingerUpEvent& LastEvent() { return *event_; }
  int AddListener(ListenerList<FingerUpEvent>::Listener listener) {
    return listeners_.Add(std::move(listener));
  }
  bool RemoveListener(int id) { return listeners_.Remove(id); }

 protected:
  void Detect(GestureLibrary& library) override;

 private:
  std::shared_ptr<FingerUpEvent> event_ = std::make_shared<FingerUpEvent>();
  ListenerList<FingerUpEvent> listeners_;
};

// Follows the object under every finger that is down (with mouse input, under the pointer
// whether a button is held or not): leaving an object raises an exit event, coming over one an
// enter event; a finger that lifts leaves its object.
class FingerHoverDetector : public FingerDetector {
  ENGINE_COMPONENT(FingerHoverDetector)

 public:
  // The event last raised (finger 0 at the origin before the first).
  FingerHoverEvent& LastEvent() { return *event_; }
  int AddListener(ListenerList<FingerHoverEvent>::Listener listener) {
    return listeners_.Add(std::move(listener));
  }
  bool RemoveListener(int id) { return listeners_.Remove(id); }

 protected:
  void Detect(GestureLibrary& library) override;

 private:
  void Follow(int finger, const Vector2& position, bool present);

  std::shared_ptr<FingerHoverEvent> event_ = std::make_shared<FingerHoverEvent>();
  std::array<Ref<SceneObject>, GestureLibrary::MaxFingers> over_{};
  ListenerList<FingerHoverEvent> listeners_;
};

}  // namespace engine::gestures
