#pragma once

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

// An event of an input script and the frame (the value Time.FrameCount reads) it happens in.
struct ScriptedInput {
  int frame = 0;
  InputEvent event;
};

}  // namespace engine
