#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <source_location>
#include <string>
#include <string_view>

#include "core/Internal.h"
#include "core/helper/TextFormat.h"
#include "platform/engine/core/Signal.h"

namespace orvessa {

enum class LogLevel : int32_t { All = 0, Trace = 1, Debug = 2, Info = 3, Warning = 4, Error = 5 };

// A format text together with the source position of the call that passed it. It converts
// implicitly from a text, so a variadic logging call records its caller without a macro:
// the defaulted std::source_location is evaluated where the conversion happens. Holds a view:
// use it only as a parameter.
struct ORVESSA_INTERNAL FormatWithLocation {
  FormatWithLocation(const char* text, std::source_location where = std::source_location::current())
      : format(text ? text : ""), location(where) {}
  FormatWithLocation(const std::string& text,
                     std::source_location where = std::source_location::current())
      : format(text), location(where) {}
  FormatWithLocation(std::string_view text,
                     std::source_location where = std::source_location::current())
      : format(text), location(where) {}

  std::string_view format;
  std::source_location location;
};

// The framework logger. Lines go to the engine log: Debug and Info lines at information
// severity, Error lines at error severity; Trace and Warning calls are filtered and formatted
// but written nowhere. While the game is playing each line starts with
// "[<frame>|<real-time seconds, N3>]". Every call formats its message, so literal braces in a
// message are written doubled; a malformed format throws FormatError in the caller.
// Main thread only, like every caller in the system.
class Log {
 public:
  // The threshold: a call is processed only when its own level is at least this.
  static inline ::orvessa::LogLevel LogLevel = ::orvessa::LogLevel::Info;

  // Filtered and formatted (so a malformed format still fails), then written nowhere.
  template <class... Args>
  static void Trace(FormatWithLocation format, const Args&... args) {
    if (Passes(Level::Trace)) (void)Format(format.format, args...);
  }
  template <class... Args>
  static void Debug(FormatWithLocation format, const Args&... args) {
    if (Passes(Level::Debug)) WriteLine(Level::Debug, Format(format.format, args...));
  }
  template <class... Args>
  static void Info(FormatWithLocation format, const Args&... args) {
    if (Passes(Level::Info)) WriteLine(Level::Info, Format(format.format, args...));
  }
  // Filtered and formatted, then written nowhere.
  template <class... Args>
  static void Warning(FormatWithLocation format, const Args&... args) {
    if (Passes(Level::Warning)) (void)Format(format.format, args...);
  }
  template <class... Args>
  static void LogWarning(FormatWithLocation format, const Args&... args) {
    if (Passes(Level::Warning)) (void)Format(format.format, args...);
  }
  // Always formats, then writes an error line with the caller's source position.
  template <class... Args>
  static void Error(FormatWithLocation format, const Args&... args) {
    LogErrorWithStack(Format(format.format, args...), format.location);
  }
  template <class... Args>
  static void LogError(FormatWithLocation format, const Args&... args) {
    LogErrorWithStack(Format(format.format, args...), format.location);
  }

  // An error line for a finished message (not formatted again): the text
  // "[ERROR]<message>\n\n<file>:<line>\t<method>" of the given source position goes to
  // standard output and, as an Error line, to the engine log; then LogErrorEvent receives
  // the bare message.
  static void LogErrorWithStack(const std::string& message,
                                std::source_location where = std::source_location::current());
  // "Exception: <what>", " InnerException: <what>" for a nested exception, then " , " and the
  // exception's stack trace (C++ exceptions carry none, so it is empty), as an error line.
  static void LogException(const std::exception& exception,
                           std::source_location where = std::source_location::current());
  // Callable from any thread: standard output, or an information line when IsEditorHost().
  template <class... Args>
  static void LogConsole_MultiThread(FormatWithLocation format, const Args&... args) {
    if (Passes(Level::Info)) WriteConsole(Format(format.format, args...));
  }

  // True when the process runs inside the engine's editor and the configuration key
  // "NoEditor" of section "Larkspan.Lua" is not set. Read once and kept.
  ORVESSA_PROPERTY static bool IsEditorHost();
  // The engine configuration installs its reading of "NoEditor" here (an empty function
  // means false); IsEditorHost is worked out again at once.
  static void SetNoEditorLookup(const std::function<bool()>& readsNoEditor);

 protected:
  Log() = default;

 private:
  using Level = ::orvessa::LogLevel;
  static bool Passes(Level level) { return level >= LogLevel; }
  // The common path after filtering: adds the play-mode prefix and the line end and writes
  // to the engine log at the level's severity.
  static void WriteLine(Level level, const std::string& message);
  static void WriteConsole(const std::string& message);
};

// Log's error event: raised after every error line with the message as it was passed in;
// empty by default. Engine-side listeners only, so it is kept off the class the scripts see.
engine::Signal<const std::string&>& LogErrorEvent();

// The logger as an instantiable type; it adds nothing.
class Logger : public Log {
 public:
  Logger() = default;
};

}  // namespace orvessa
