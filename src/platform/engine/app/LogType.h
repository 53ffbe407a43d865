#pragma once

namespace engine {

// Kinds of engine log messages; the numbers are part of the script-facing surface.
enum class LogType { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };

// "Error", "Assert", "Warning", "Log", "Exception"; "Unknown" for any other value.
const char* LogTypeName(LogType type);

}  // namespace engine
