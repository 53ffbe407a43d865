#pragma once

#include <array>
#include <functional>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/math/Vector2.h"

namespace engine::gestures {

class FingerEvent;

// One finger as the gesture library sees it in this frame. Index is the touch's finger id on a
// touch screen; with mouse input finger 0 is the pointer while any mouse button is held.
struct Finger {
  int index = 0;
  bool isDown = false;
  bool wasDown = false;
  Vector2 position;
  Vector2 previousPosition;
  Vector2 startPosition;
  // Unscaled game seconds when it went down.
  float downTime = 0.0F;
  // The system took the touch away rather than the finger lifting: no tap or swipe ends so.
  bool canceled = false;

  bool WentDown() const { return isDown && !wasDown; }
  bool WentUp() const { return wasDown && !isDown; }
};

// The gesture library: the component whose presence makes the recognizers and finger
// detectors run ("running"), and the fingers they all read. The fingers follow the engine's
// input once a frame, whichever reader asks first. Input comes from the touch screen when the
// device has one, otherwise from the mouse (left, right or middle button down is finger 0; the
// right and middle buttons also make the pinch recognizer see a pinch, see PinchRecognizer).
//
// The global touch filter decides, when a touch begins, whether the library follows it at all:
// a touch it refuses is invisible to every recognizer and detector until it ends. The global
// finger-event hook sees every finger event a detector raises, before the detector's own
// listeners. The first library to wake is the instance; another one logs a warning and idles.
class GestureLibrary : public Behaviour {
  ENGINE_COMPONENT(GestureLibrary)

 public:
  static constexpr int MaxFingers = 10;

  using TouchFilter = std::function<bool(int finger, const Vector2& position)>;
  using FingerEventHook = std::function<void(FingerEvent& event)>;

  ~GestureLibrary() override;

  // The running library, or none.
  static GestureLibrary* Instance();
  static bool IsRunning() { return Instance() != nullptr; }

  // Mouse input: the device has no touch screen.
  static bool IsMouseInput();
  // The mouse position with mouse input, else the first finger down (zero without one).
  static Vector2 PointerPosition();

  static void SetGlobalTouchFilter(TouchFilter filter);
  static bool HasGlobalTouchFilter();
  static void SetFingerEventHook(FingerEventHook hook);
  static void RaiseFingerEventHook(FingerEvent& event);

  // Brings the fingers to this frame (once a frame; later calls in the same frame do nothing).
  void Refresh();
  const Finger& GetFinger(int index) const;
  // Fingers down in this frame.
  int TouchingCount();
  // The indices of the fingers down in this frame, lowest first.
  std::vector<int> TouchingFingers();

 protected:
  void OnWake() override;
  void OnDestroy() override;

 private:
  void RefreshFromTouches(float now);
  void RefreshFromMouse(float now);
  void Press(Finger& finger, const Vector2& position, float now);

  std::array<Finger, MaxFingers> fingers_{};
  // Touches the filter refused, by finger index, until they end.
  std::array<bool, MaxFingers> refused_{};
  int refreshedFrame_ = -1;
};

}  // namespace engine::gestures
