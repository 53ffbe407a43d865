/*
 * Answers input queries from the private state of the driver that InputDriver::Current() returns,
 * which it reads as a friend and does not change. Button and key queries check that the number
 * exists, then that there is a driver, and then look up one of three states: held, went down or
 * went up. Without a driver each query falls back to a fixed answer.
 */
#include "platform/engine/input/Input.h"

#include "platform/engine/app/Debug.h"
#include "platform/engine/input/InputDriver.h"

namespace engine {

namespace {

// Keeps the at() calls of the button queries in range: 0 to 2 pass, while 3 or -1 logs a warning
// and ends the query before the array is reached.
bool ButtonExists(int button) {
  if (button >= 0 && button < InputDriver::MouseButtonCount) return true;
  Debug::LogWarning("Input: there is no mouse button " + std::to_string(button) +
                    " (0 left, 1 right, 2 middle)");
  return false;
}

bool KeyExists(KeyCode key) {
  if (IsKeyCode(key)) return true;
  Debug::LogWarning("Input: no key has the number " + std::to_string(static_cast<int>(key)));
  return false;
}

}  // namespace

int Input::TouchCount() {
  const InputDriver* driver = InputDriver::Current();
  return driver ? static_cast<int>(driver->touches_.size()) : 0;
}

std::optional<Touch> Input::GetTouch(int index) {
  const int count = TouchCount();
  // Without a driver the count is 0, so every index is turned away here and Current() below is not
  // null.
  if (index < 0 || index >= count) {
    Debug::LogWarning("Input: no touch has the index " + std::to_string(index) + " (" +
                      std::to_string(count) + " touches this frame)");
    return std::nullopt;
  }
  return InputDriver::Current()->touches_[static_cast<size_t>(index)].touch;
}

bool Input::TouchSupported() {
  const InputDriver* driver = InputDriver::Current();
  return driver && driver->TouchSupported();
}

bool Input::MousePresent() {
  const InputDriver* driver = InputDriver::Current();
  // With no driver a mouse is reported, the same answer a new driver gives until SetMousePresent
  // changes it.
  return !driver || driver->MousePresent();
}

Vector3 Input::MousePosition() {
  const InputDriver* driver = InputDriver::Current();
  return driver ? driver->mousePosition_ : Vector3();
}

Vector2 Input::MouseScrollDelta() {
  const InputDriver* driver = InputDriver::Current();
  return driver ? driver->scrollDelta_ : Vector2();
}

bool Input::GetMouseButton(int button) {
  const InputDriver* driver = InputDriver::Current();
  // The number is checked before the driver, so a wrong one is warned about even when no driver
  // exists.
  return ButtonExists(button) && driver && driver->mouseHeld_.at(static_cast<size_t>(button));
}

bool Input::GetMouseButtonDown(int button) {
  const InputDriver* driver = InputDriver::Current();
  return ButtonExists(button) && driver && driver->mouseDown_.at(static_cast<size_t>(button));
}

bool Input::GetMouseButtonUp(int button) {
  const InputDriver* driver = InputDriver::Current();
  return ButtonExists(button) && driver && driver->mouseUp_.at(static_cast<size_t>(button));
}

bool Input::GetKey(KeyCode key) {
  const InputDriver* driver = InputDriver::Current();
  return KeyExists(key) && driver && driver->keysHeld_.contains(key);
}

bool Input::GetKeyDown(KeyCode key) {
  const InputDriver* driver = InputDriver::Current();
  return KeyExists(key) && driver && driver->keysDown_.contains(key);
}

bool Input::GetKeyUp(KeyCode key) {
  const InputDriver* driver = InputDriver::Current();
  return KeyExists(key) && driver && driver->keysUp_.contains(key);
}

bool Input::GetButtonDown(const std::string& buttonName) {
  // Both keys going down in the same frame still read as one press.
  if (buttonName == "Submit")
    return GetKeyDown(KeyCode::Return) || GetKeyDown(KeyCode::KeypadEnter);
  Debug::LogWarning("Input: there is no button named '" + buttonName + "' (\"Submit\")");
  return false;
}

}  // namespace engine
