#include "device/diagnostics/Debugger.h"

#include <filesystem>
#include <memory>
#include <optional>

#include "core/entry/AppEngine.h"
#include "core/helper/Helper.h"
#include "core/helper/TextUnits.h"
#include "core/settings/AppDefine.h"
#include "core/settings/DateEx.h"
#include "device/diagnostics/DebuggerWorker.h"
#include "device/diagnostics/ErrorLogReportHelper.h"
#include "device/diagnostics/RuntimeLogHandler.h"
#include "platform/engine/app/Application.h"
#include "platform/engine/app/Debug.h"
#include "platform/engine/core/TypeRegistry.h"

namespace orvessa {

namespace {

// A captured text keeps at most this many characters (UTF-16 code units).
constexpr int kMaxTextUnits = 1024;
// Frames of the capture's own call stack that are not the logging code's: the capture and
// the log's plumbing above it.
constexpr int kCaptureFrames = 4;

bool TakesCallStack(engine::LogType type) {
  return type == engine::LogType::Error || type == engine::LogType::Assert ||
         type == engine::LogType::Exception;
}

// The persistent data folder's "output_log_" + local time as yyMMddHHmmss + ".txt".
std::string LogFilePath() {
  const std::string name = "output_log_" + DateEx::Format("yyMMddHHmmss") + ".txt";
  return (std::filesystem::path(engine::Application::PersistentDataPath()) / name).string();
}

}  // namespace

const engine::TypeInfo& Debugger::StaticType() {
  static const engine::TypeInfo type("Debugger", &engine::Behaviour::StaticType(),
                                     [] { return std::make_unique<Debugger>(); });
  return type;
}

Debugger::Debugger() = default;

Debugger::~Debugger() {
  if (captureListener_ != 0) engine::Debug::MessageReceived().Remove(captureListener_);
}

bool Debugger::EnableLog() const {
  return _runtimeLogger && _runtimeLogger->IsActived();
}

void Debugger::SetEnableLog(bool enable) {
  if (_runtimeLogger) _runtimeLogger->SetIsActived(enable);
}

void Debugger::OnEnable() {
  _dbgLogName = LogFilePath();
  // Switched on again after a stop: the new file gets a writer of its own. The first
  // activation's writer is made by the first frame.
  if (_runtimeLogger && !_worker) StartWriter();
}

void Debugger::OnStart() {
  _runtimeLogger = std::make_shared<RuntimeLogHandler>();
  captureListener_ = engine::Debug::MessageReceived().Add(
      [this](const std::string& message, const std::string& stackText, engine::LogType type) {
        Capture(message, stackText, type);
      });
  StartWriter();
}

void Debugger::OnLateTick() {
  if (_worker && _runtimeLogger->Count() > 0) _worker->Kick();
}

void Debugger::OnDisable() {
  StopWriter();
  if (AppDefine::LogHas(AppLogMask::ProfileCheck)) {
    engine::Debug::LogWarning("== Disable LogToFile.\n");
  }
}

void Debugger::OnDestroy() {
  StopWriter();
  if (captureListener_ != 0) engine::Debug::MessageReceived().Remove(captureListener_);
  captureListener_ = 0;
}

void Debugger::StartWriter() {
  _worker = std::make_unique<Worker>(_runtimeLogger, _dbgLogName);
  Helper::HandleLogDefine(_dbgLogName);
}

void Debugger::StopWriter() {
  if (!_worker) return;
  _worker->Stop();
  _worker.reset();
}

void Debugger::Capture(const std::string& message, const std::string& stackText,
                       engine::LogType type) {
  if (type == engine::LogType::Exception) {
    if (AppEngine* host = AppEngine::EngineInstance()) host->ShowWarning(message);
  }
  if (!_runtimeLogger->IsActived()) return;

  std::string callStack;
  std::string_view stack = stackText;
  if (TakesCallStack(type)) {
    callStack = engine::Debug::CurrentStackText(kCaptureFrames);
    stack = callStack;
  }
  const std::string_view text = log_line_ends::TrimEnd(TextUnits::Prefix(message, kMaxTextUnits));

  if (_worker) _worker->WaitIdle();
  _runtimeLogger->Add(type, text, stack);

  if (type == engine::LogType::Error) {
    if (ErrorLogReportHelper* reporter = ErrorLogReportHelper::Instance()) {
      reporter->ReportErrorLog(std::string(text), std::string(stack), true);
    }
  }
}

}  // namespace orvessa
