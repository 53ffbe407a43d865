/*
 * Sends script errors to one process-wide reporter, falling back to the engine's log when none is
 * set or the reporter throws a standard exception.
 */
#include "platform/lua/ErrorReporter.h"

#include <exception>

#include "platform/engine/app/Debug.h"
#include "platform/lua/LuaException.h"

namespace lua {

namespace {

void LogReport(const std::string& message, const std::string& traceback) {
  engine::Debug::LogError(traceback.empty() ? message : message + "\n" + traceback);
}

// The function-local static is built on first use, so code running during static initialization
// can already report.
ErrorReporter& CurrentReporter() {
  static ErrorReporter reporter;
  return reporter;
}

}  // namespace

void SetErrorReporter(ErrorReporter reporter) {
  CurrentReporter() = std::move(reporter);
}

void ReportError(const std::string& message, const std::string& traceback) {
  const ErrorReporter reporter = CurrentReporter();  // a copy: the reporter may replace itself
  if (!reporter) {
    LogReport(message, traceback);
    return;
  }
  try {
    reporter(message, traceback);
  } catch (const std::exception& error) {
    engine::Debug::LogError(std::string("the Lua error reporter failed: ") + error.what());
    // Logs the original error as well, which would otherwise be lost behind the reporter's own.
    LogReport(message, traceback);
  }
}

void ReportFailure(const std::exception& error) {
  if (const auto* lua = dynamic_cast<const LuaException*>(&error)) {
    ReportError(lua->Message(), lua->Traceback());
  } else {
    ReportError(error.what(), "");
  }
}

}  // namespace lua
