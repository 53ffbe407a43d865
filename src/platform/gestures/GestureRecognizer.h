#pragma once

#include <memory>
#include <vector>

#include "platform/engine/core/Behaviour.h"
#include "platform/gestures/Gesture.h"
#include "platform/gestures/ListenerList.h"

namespace engine::gestures {

class GestureLibrary;
class ScreenRaycaster;

// The base of the recognizers: a component that, once a frame in its tick while the gesture
// library runs, follows the library's fingers and raises the events of its gesture to its
// listeners. Each event carries the ray caster's hit at the gesture's position (the
// ScreenRaycaster on the same object; an empty hit without one). A recognizer only starts a
// gesture on fingers that go down while it is enabled; switching it off resets its gesture.
class GestureRecognizer : public Behaviour {
 public:
  static const TypeInfo& StaticType();
  const TypeInfo& GetType() const override { return StaticType(); }
  const char* TypeName() const override { return "GestureRecognizer"; }

  // The recognizer's gestures (one: a recognizer follows one gesture at a time).
  virtual const std::vector<Gesture*>& Gestures() const = 0;
  // Every gesture back to ready (a tap also forgets its taps).
  void ResetGestures();
  // Every gesture forgets its fingers.
  void ClearFingers();

  // Listeners of every event, with the gesture as it is at that event.
  int AddListener(ListenerList<Gesture>::Listener listener) {
    return listeners_.Add(std::move(listener));
  }
  bool RemoveListener(int id) { return listeners_.Remove(id); }

 protected:
  void OnTick() override;
  void OnDisable() override;

  virtual void Recognize(GestureLibrary& library) = 0;
  // Forgets a finger followed before its gesture started (a reset or a switch-off drops it).
  virtual void ForgetPending() {}
  // Takes the ray caster's hit at the gesture's position and tells the listeners. False when a
  // listener destroyed the recognizer: the caller then touches nothing of it.
  bool Raise(Gesture& gesture);
  // The gesture's fingers become the fingers at `indices`, where they are now.
  static void HoldFingers(Gesture& gesture, GestureLibrary& library, const int* indices, int count);

 private:
  ListenerList<Gesture> listeners_;
};

}  // namespace engine::gestures
