#pragma once

#include <optional>
#include <string>

#include "platform/engine/input/KeyCode.h"
#include "platform/engine/input/Touch.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"

namespace engine {

// The input of this frame, read from the running player's InputDriver: every reader in a frame
// sees the same values, which change only at the input phase of the next frame. With no player
// running everything reads as untouched. Mouse buttons: 0 left, 1 right, 2 middle; positions
// are screen pixels with the origin bottom-left. A button or key that does not exist reads
// false with a warning. Main thread only.
class Input {
 public:
  Input() = delete;

  // Fingers on the screen this frame, those that ended in it included.
  static int TouchCount();
  // The touch at `index` (0 to TouchCount() - 1, in the order the fingers came down); nothing,
  // with a warning, for any other index.
  static std::optional<Touch> GetTouch(int index);
  static bool TouchSupported();
  static bool MousePresent();

  // The mouse's position; on a touch screen it follows the first finger down (it stays where
  // the last touch left it once every finger has lifted).
  static Vector3 MousePosition();
  // The wheel's movement this frame.
  static Vector2 MouseScrollDelta();
  // Held this frame; went down this frame; went up this frame.
  static bool GetMouseButton(int button);
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButtonUp(int button);

  static bool GetKey(KeyCode key);
  static bool GetKeyDown(KeyCode key);
  static bool GetKeyUp(KeyCode key);

  // A named button went down this frame: "Submit" is Return or KeypadEnter. Any other name
  // reads false with a warning.
  static bool GetButtonDown(const std::string& buttonName);
};

}  // namespace engine
