#pragma once

#include <exception>
#include <functional>
#include <string>

namespace lua {

// Where script errors from calls that never throw (LuaFunction::Call/Call1/Call2, table
// access, delegates, routines) are reported. The system routes it to its exception handler;
// the default writes one error line through engine::Debug::LogError.
using ErrorReporter = std::function<void(const std::string& message, const std::string& traceback)>;

// An empty reporter puts the default back.
void SetErrorReporter(ErrorReporter reporter);

// Reports once through the current reporter. A reporter that throws is logged instead; the
// exception goes no further.
void ReportError(const std::string& message, const std::string& traceback);

// Reports a caught failure once: a LuaException with its message and traceback, any other
// exception with its text alone.
void ReportFailure(const std::exception& error);

}  // namespace lua
