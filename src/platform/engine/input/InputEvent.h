#pragma once

#include <string>

#include "platform/engine/input/KeyCode.h"
#include "platform/engine/math/Vector2.h"

namespace engine {

// One thing a finger, the mouse or the keyboard did, as it waits to be applied to a frame.
struct InputEvent {
  enum class Kind {
    TouchBegan,
    TouchMoved,
    TouchEnded,
    TouchCanceled,
    MouseDown,
    MouseUp,
    MouseMove,
    Scroll,
    KeyDown,
    KeyUp,
    // Not input: an input script's string message to a named object (ScriptedMessage).
    Message,
    // Not input: what an input script does to the player window (ScriptedWindowEvent).
    WindowDrag,
    WindowClose,
  };

  Kind kind = Kind::MouseMove;
  // The finger (touches) or the mouse button (0 left, 1 right, 2 middle).
  int id = 0;
  KeyCode key = KeyCode::None;
  // The position (touches, mouse moves) or the wheel's movement (scrolls).
  Vector2 value;
};

// The word an input script writes for the kind ("touch-began", "mouse-down", ...).
const char* InputEventWord(InputEvent::Kind kind);

// A string message that an input script delivers to the method `method` of the components of
// the scene object `objectName` (a name or a path from a root), as SceneObject::SendMessage
// does: how a script plays what a device's outside services send the client.
struct ScriptedMessage {
  std::string objectName;
  std::string method;
  std::string text;
};

// What an input script does to the desktop player window, as its user would: drag a border
// (`edge` the dragged edge or corner, 1 left, 2 right, 3 top, 4 top-left, 5 top-right, 6 bottom,
// 7 bottom-left, 8 bottom-right, towards a client area of `width` x `height` pixels), or ask the
// window to close. The desktop window stand-in receives it (InputDriver::SetWindowEventHandler).
struct ScriptedWindowEvent {
  enum class Kind { Drag, Close };
  Kind kind = Kind::Close;
  int edge = 0;
  int width = 0;
  int height = 0;
};

// An event of an input script and the frame (the value Time.FrameCount reads) it happens in.
// A message (event.kind Message) carries its own data in `message`, a window event (WindowDrag,
// WindowClose) in `window`.
struct ScriptedInput {
  int frame = 0;
  InputEvent event;
  ScriptedMessage message;
  ScriptedWindowEvent window;
};

}  // namespace engine
