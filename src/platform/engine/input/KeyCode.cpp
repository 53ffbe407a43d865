/*
 * Converts between key names and KeyCode values by searching the shared kKeyCodeNames table from
 * the front, so the first matching entry wins.
 */
#include "platform/engine/input/KeyCode.h"

#include "platform/engine/core/AsciiText.h"

namespace engine {

// `out` keeps its old value when no name matches.
bool ParseKeyCode(std::string_view name, KeyCode& out) {
  for (const auto& [keyName, key] : kKeyCodeNames) {
    if (ascii::EqualsIgnoringCase(name, keyName)) {
      out = key;
      return true;
    }
  }
  return false;
}

bool IsKeyCode(KeyCode key) {
  if (key == KeyCode::None) return false;
  for (const auto& entry : kKeyCodeNames) {
    if (entry.second == key) return true;
  }
  return false;
}

// A value without a name still gets a readable text, its number in "KeyCode(...)".
std::string KeyCodeName(KeyCode key) {
  for (const auto& [keyName, code] : kKeyCodeNames) {
    if (code == key) return keyName;
  }
  return "KeyCode(" + std::to_string(static_cast<int>(key)) + ")";
}

}  // namespace engine
