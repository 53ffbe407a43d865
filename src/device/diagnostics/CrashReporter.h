#pragma once

#include <atomic>
#include <exception>
#include <mutex>
#include <string>

#include "platform/engine/app/LogType.h"

namespace orvessa {

// The crash reporter: a thin wrapper over the crash-reporting service. Once the scripts switch
// it on and the service reports itself available, it labels reports with the player's ids and
// forwards every error, assert and exception line of the engine log to the service. Until then
// every operation does nothing.
class CrashReporter {
 public:
  // The one reporter, made on first use (from any thread).
  static CrashReporter* Instance();

  // The line ends cut from the end of every forwarded log line.
  static constexpr const char* TrimNewLineChars = "\n\r";

  // Starts the service when the crash-reporter switch is on: its dependency check runs, and
  // an answer of "available" makes the reporter ready. Main thread.
  void InitReporter();
  // The service's user id and the custom keys "gid" and "pid"; nothing until it is ready.
  void SetPid(const std::string& gid, const std::string& pid);
  // One log line of the service; nothing until it is ready.
  void WriteCustomLog(const std::string& s);
  // A non-fatal exception; nothing until it is ready.
  void LogCaughtException(const std::exception& ex);
  // The engine log's hook, called on whichever thread logged: errors, asserts and exceptions
  // become log lines of the service once it is ready.
  void HandleLogCallBack(const std::string& condition, const std::string& stackTrace,
                         engine::LogType type);

  // The service is ready: its dependencies were reported available. Read by the log hook on
  // any thread.
  std::atomic<bool> reporterInitialized{false};

 private:
  CrashReporter() = default;

  // Runs on the main thread when the dependency check has answered.
  void OnDependenciesChecked(bool available, const char* status);

  static std::mutex instanceLock_;
  static std::atomic<CrashReporter*> instance_;
  // The log hook goes on once per process, however often the service is started.
  std::once_flag hookAdded_;
};

}  // namespace orvessa
