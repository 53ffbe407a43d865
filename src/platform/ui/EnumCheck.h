#pragma once

#include <string>

#include "platform/engine/app/Debug.h"

namespace engine::ui {

// Whether an enumeration value read from a script or a file is one of its first..last values;
// one that is not gets the log line "<Class>: there is no <what> <number> (on '<object>')".
template <class E>
bool IsKnownValue(E value, E last, const char* className, const char* what,
                  const std::string& objectName) {
  const int number = static_cast<int>(value);
  if (number >= 0 && number <= static_cast<int>(last)) return true;
  Debug::LogWarning(std::string(className) + ": there is no " + what + " " +
                    std::to_string(number) + " (on '" + objectName + "')");
  return false;
}

}  // namespace engine::ui
