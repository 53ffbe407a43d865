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

// An event of an input script and the frame (the value Time.FrameCount reads) it happens in.
// A message (event.kind Message) carries its own data in `message`.
struct ScriptedInput {
  int frame = 0;
  InputEvent event;
  ScriptedMessage message;
};

}  // namespace engine
