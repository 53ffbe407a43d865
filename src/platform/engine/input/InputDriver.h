#pragma once

#include <array>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/input/InputEvent.h"
#include "platform/engine/input/Touch.h"
#include "platform/engine/math/Vector3.h"

namespace engine {

class Player;

// The input of one player: fingers, mouse and keyboard as this frame sees them, the events
// waiting for the next frame, and the input script being played.
//
// Feeding: each call below queues one event; the player applies the queue at the input phase
// at the start of the next frame (a script's events at the input phase of the frame they name),
// so "went down" and "went up" states last exactly one frame and every reader in a frame sees
// the same input. An event that would undo, in the same frame, what an earlier event did to the
// same finger, button or key (a touch that begins and ends, a key pressed and released) waits
// for the next frame, with the events after it for that control: a touch that begins and ends
// between two frames is Began in one frame and Ended in the next, and no tap or click is lost.
// Events that make no sense (a finger that is not down moves, a held key is pressed again, a
// position that is not a finite number) get a warning and change nothing.
//
// Tap count: a touch that begins at most TapInterval seconds (unscaled game time) after the
// previous tap ended, and at most TapDistance pixels from where it ended, counts one more than
// that tap; any other touch counts 1. A touch is a tap when it ends (not canceled) at most
// TapDistance pixels from where it began; a touch that moved further breaks the count.
//
// Construction makes the driver the one the Input facade reads; destruction puts the one before
// it back. Main thread only.
class InputDriver {
 public:
  static constexpr double TapInterval = 0.5;
  static constexpr float TapDistance = 25.0f;
  static constexpr int MouseButtonCount = 3;

  InputDriver();
  ~InputDriver();
  InputDriver(const InputDriver&) = delete;
  InputDriver& operator=(const InputDriver&) = delete;

  // The driver of the running player, or null.
  static InputDriver* Current();

  void TouchBegan(int fingerId, const Vector2& position);
  void TouchMoved(int fingerId, const Vector2& position);
  void TouchEnded(int fingerId, const Vector2& position);
  void TouchCanceled(int fingerId);
  // Buttons: 0 left, 1 right, 2 middle.
  void MouseButtonPressed(int button);
  void MouseButtonReleased(int button);
  void MouseMoved(const Vector2& position);
  // The wheel's movement (y: up is positive); a frame's scrolls add up.
  void MouseScrolled(const Vector2& delta);
  void KeyPressed(KeyCode key);
  void KeyReleased(KeyCode key);

  // Reads the input script at `path` (see InputScript.h) and plays it from now on, in place of
  // any script played before. False, with an error line, when the file cannot be read.
  bool LoadScript(const std::string& path);
  // Events of the script not applied yet.
  int ScriptEventsLeft() const;

  // Who receives the script's window events (window-drag, window-close): the desktop window
  // stand-in while it has a player window. Without one such an event is skipped with a warning.
  // An empty function clears it.
  static void SetWindowEventHandler(std::function<void(const ScriptedWindowEvent&)> handler);

  // Whether the device has a touch screen, and a mouse: a desktop by default.
  bool TouchSupported() const { return touchSupported_; }
  void SetTouchSupported(bool supported) { touchSupported_ = supported; }
  bool MousePresent() const { return mousePresent_; }
  void SetMousePresent(bool present) { mousePresent_ = present; }

 private:
  friend class Player;
  friend class Input;

  enum class Outcome { Applied, Deferred, Ignored };
  using Control = std::pair<int, int>;  // a finger, button or key, by device and number

  struct LiveTouch {
    Touch touch;
    Vector2 start;  // where it began, to tell a tap from a drag
  };

  // Moves to the frame with this number (the frame count) at this unscaled time: last frame's
  // ended touches go, the others turn stationary, one-frame states clear, and the events due
  // are applied.
  void ApplyFrame(int frame, double time);
  void ApplyQueue(double time);
  // The frame's script messages and window events, in the order of their lines.
  void DeliverMessages();
  void Queue(const InputEvent& event);
  Outcome Apply(const InputEvent& event, double time);
  Outcome ApplyTouch(const InputEvent& event, double time);
  // The pointer position of a touch screen is where the first finger still down touches:
  // readers of the mouse position (picking, taps through to the map) work on phones too.
  void FollowFirstTouch();
  Outcome ApplyButton(const InputEvent& event);
  int TapCountAt(const Vector2& position, double time) const;
  LiveTouch* FindTouch(int fingerId);

  std::vector<LiveTouch> touches_;  // in the order they began
  std::array<bool, MouseButtonCount> mouseHeld_{};
  std::array<bool, MouseButtonCount> mouseDown_{};
  std::array<bool, MouseButtonCount> mouseUp_{};
  Vector3 mousePosition_;
  Vector2 scrollDelta_;
  std::set<KeyCode> keysHeld_;
  std::set<KeyCode> keysDown_;
  std::set<KeyCode> keysUp_;

  std::vector<InputEvent> queue_;
  // The frame's events while they are applied; kept between frames so that a frame allocates
  // nothing once the lists have grown to the most events a frame has seen.
  std::vector<InputEvent> applying_;
  std::vector<ScriptedInput> script_;
  size_t scriptNext_ = 0;
  // The script's messages and window events of the frame, kept for its room like applying_.
  std::vector<ScriptedInput> dueMessages_;

  std::optional<Vector2> lastTapPosition_;
  double lastTapTime_ = 0.0;
  int lastTapCount_ = 0;

  bool touchSupported_ = false;
  bool mousePresent_ = true;
  InputDriver* previous_ = nullptr;
};

}  // namespace engine
