#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "device/diagnostics/LogLineEnds.h"
#include "platform/engine/app/LogHook.h"
#include "platform/engine/core/Behaviour.h"

namespace orvessa {

class RuntimeLogHandler;

// The log file, on a child named "Debugger" of the entry's scene object: copies every engine
// message logged on the main thread into output_log_<yyMMddHHmmss>.txt in the persistent data
// folder, one file per activation, keeping the last three files. The capture only queues; the
// thread "Log Write Thread" appends each frame's entries. The same capture shows every
// exception on the overlay's warning panel and hands every error to the error reporter.
// Main thread only (the writer keeps to the queue and the file).
class Debugger : public engine::Behaviour {
  ENGINE_COMPONENT(Debugger)

 public:
  // The writer thread and its two signals (DebuggerWorker.h).
  class Worker;

  // What a captured text loses at its end: line feed and carriage return.
  static constexpr std::string_view TrimNewLineChars = log_line_ends::Chars;

  Debugger();
  ~Debugger() override;

  // The capture switch of the queue; false, and setting it ignored, until the first frame made
  // the queue.
  bool EnableLog() const;
  void SetEnableLog(bool enable);

 protected:
  void OnEnable() override;
  void OnStart() override;
  void OnLateTick() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void Capture(const std::string& message, const std::string& stackText, engine::LogType type);
  // A writer for the queue and the current file, recorded in the log-file rotation.
  void StartWriter();
  void StopWriter();

  std::shared_ptr<RuntimeLogHandler> _runtimeLogger;
  // Full path of the current log file, named at each activation.
  std::string _dbgLogName;
  std::unique_ptr<Worker> _worker;
  engine::LogHook::ListenerId captureListener_ = 0;
};

}  // namespace orvessa
