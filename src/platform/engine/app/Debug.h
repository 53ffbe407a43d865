#pragma once

#include <exception>
#include <functional>
#include <string>

#include "platform/engine/app/LogHook.h"
#include "platform/engine/app/LogType.h"

namespace engine {

// The engine log. Every message becomes one line in the current sink (standard output unless a
// sink is installed) and is then raised on two hooks:
//  - MessageReceivedThreaded(): on whichever thread logged;
//  - MessageReceived(): only for messages logged on the main thread (Application::IsMainThread).
// The stack text given to the hooks is empty for Log and Warning and the current call stack
// for Error, Assert and Exception. A message logged by a hook listener goes to the sink but does
// not raise the hooks again on that thread, so a listener that logs neither deadlocks nor
// recurses. Callable from any thread.
class Debug {
 public:
  using Sink = std::function<void(LogType type, const std::string& message)>;

  Debug() = delete;

  static void Log(const std::string& message);
  static void LogWarning(const std::string& message);
  static void LogError(const std::string& message);
  static void LogAssertion(const std::string& message);
  static void LogException(const std::string& message);
  static void LogException(const std::exception& exception);
  static void Write(LogType type, const std::string& message);

  // nullptr puts standard output back.
  static void SetSink(Sink sink);
  // The standard-output sink: "[<Type>] <message>" and a line feed, flushed at once so lines
  // from a process that dies are not lost.
  static void WriteToStandardOutput(LogType type, const std::string& message);

  // The lowest severity written: a message passes when its type is at or before the filter in
  // the order Error, Assert, Warning, Log; exceptions always pass. Log (everything) at start.
  // A filtered message reaches neither the sink nor the hooks.
  static void SetFilterLogType(LogType filter);
  static LogType FilterLogType();
  static bool IsLogTypeAllowed(LogType type);

  // The qualified name of this class as it appears in CurrentStackText lines of the log's own
  // frames ("engine::Debug::LogWarning(...)"), where the engine's part of a stack begins: text
  // that quotes a stack can be cut there to keep the caller's part. Function names appear only
  // when the executable exports its symbols.
  static constexpr const char* StackLineMarker = "engine::Debug";

  static LogHook& MessageReceived();
  static LogHook& MessageReceivedThreaded();

  // The calling thread's stack, one frame per line, innermost first, starting skipFrames frames
  // above the caller of this function (0 = the caller itself). Function names appear when the
  // executable exports its symbols; otherwise the lines hold module and address.
  static std::string CurrentStackText(int skipFrames = 0);
};

}  // namespace engine
