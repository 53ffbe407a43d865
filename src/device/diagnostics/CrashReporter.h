#pragma once

#include <exception>
#include <string>

#include "platform/engine/app/LogType.h"

namespace orvessa {

// The crash reporter: a thin wrapper over the crash-reporting service. Once the scripts switch
// it on and the service reports itself available, it labels reports with the player's ids and
// forwards every error, assert and exception line of the engine log to the service. Until then
// every operation does nothing.
class CrashReporter {
 public:
  // The one reporter, made on first use.
  static CrashReporter* Instance();

  // Starts the service when the crash-reporter switch is on.
  void InitReporter();
  // The service's user id and the custom keys "gid" and "pid"; nothing until it is ready.
  void SetPid(const std::string& gid, const std::string& pid);
  // One log line of the service; nothing until it is ready.
  void WriteCustomLog(const std::string& s);
  // A non-fatal exception; nothing until it is ready.
  void LogCaughtException(const std::exception& ex);
  // The engine log's hook, called on whichever thread logged.
  void HandleLogCallBack(const std::string& condition, const std::string& stackTrace,
                         engine::LogType type);
};

}  // namespace orvessa
