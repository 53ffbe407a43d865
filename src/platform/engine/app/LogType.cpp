/*
 * Gives each log type a fixed name.
 */
#include "platform/engine/app/LogType.h"

namespace engine {

const char* LogTypeName(LogType type) {
  switch (type) {
    case LogType::Error:
      return "Error";
    case LogType::Assert:
      return "Assert";
    case LogType::Warning:
      return "Warning";
    case LogType::Log:
      return "Log";
    case LogType::Exception:
      return "Exception";
  }
  // Reached only by a number cast to LogType that matches no enumerator, such as 9.
  return "Unknown";
}

}  // namespace engine
