/*
 * Passes engine log lines and script reports to the crash service behind one readiness flag.
 * InitReporter starts an asynchronous check, and an answer of available turns collection on, sets
 * the flag and adds the log hook. The hook runs on the logging thread, so the flag is atomic.
 */
#include "device/diagnostics/CrashReporter.h"

#include "core/settings/AppDefine.h"
#include "platform/crash/CrashService.h"
#include "platform/engine/app/Debug.h"

namespace orvessa {

namespace {

using engine::crash::CrashService;
using engine::crash::DependencyStatus;

// The forwarded line: "<type>:<message>   \n trace:<stack>" without its trailing line ends.
std::string ForwardedLine(const std::string& condition, const std::string& stackTrace,
                          engine::LogType type) {
  std::string line;
  // The fixed parts take 12 characters, one colon and the 11 of the separator, which leaves 12 of
  // the 24 for the type name.
  line.reserve(condition.size() + stackTrace.size() + 24);
  line += engine::LogTypeName(type);
  line += ':';
  line += condition;
  line += "   \n trace:";
  line += stackTrace;
  const size_t kept = line.find_last_not_of(CrashReporter::TrimNewLineChars);
  // The cut starts one past the last character kept; with an empty stack text the line ends in
  // "trace:".
  line.erase(kept == std::string::npos ? 0 : kept + 1);
  return line;
}

bool IsForwarded(engine::LogType type) {
  return type == engine::LogType::Error || type == engine::LogType::Assert ||
         type == engine::LogType::Exception;
}

}  // namespace

std::mutex CrashReporter::instanceLock_;
std::atomic<CrashReporter*> CrashReporter::instance_{nullptr};

CrashReporter* CrashReporter::Instance() {
  // Acquire pairs with the release store below: a thread that sees the pointer also sees the
  // finished object, without taking the lock.
  CrashReporter* reporter = instance_.load(std::memory_order_acquire);
  if (reporter) return reporter;
  const std::lock_guard lock(instanceLock_);
  // Another thread may have made it while this one waited for the lock.
  reporter = instance_.load(std::memory_order_relaxed);
  if (!reporter) {
    // Lives for the process: the log hook of any thread may reach it until the very end.
    reporter = new CrashReporter();  // NOLINT(cppcoreguidelines-owning-memory)
    instance_.store(reporter, std::memory_order_release);
  }
  return reporter;
}

void CrashReporter::InitReporter() {
  if (!AppDefine::FireBaseLogOpen) return;
  // The answer comes through a callback, so calls made before it arrives are still dropped.
  // Capturing this is sound because the reporter is never deleted.
  CrashService::CheckAndFixDependenciesAsync([this](DependencyStatus status) {
    OnDependenciesChecked(status == DependencyStatus::Available,
                          engine::crash::DependencyStatusName(status));
  });
}

void CrashReporter::OnDependenciesChecked(bool available, const char* status) {
  if (!available) {
    engine::Debug::LogWarning(std::string("CrashReporter: the crash service is not available (") +
                              status + ").");
    return;
  }
  CrashService::SetCollectionEnabled(true);
  // Set before the hook is added, so the first line the hook receives already finds the flag on.
  reporterInitialized = true;
  // A repeated InitReporter comes through here again, and a second listener would send each line
  // twice.
  std::call_once(hookAdded_, [this] {
    engine::Debug::MessageReceivedThreaded().Add(
        [this](const std::string& message, const std::string& stackText, engine::LogType type) {
          HandleLogCallBack(message, stackText, type);
        });
  });
}

void CrashReporter::SetPid(const std::string& gid, const std::string& pid) {
  // Ids given too early are not kept for later; the caller has to give them again once the service
  // is ready.
  if (!reporterInitialized) return;
  CrashService::SetUserId(gid);
  CrashService::SetCustomKey("gid", gid);
  CrashService::SetCustomKey("pid", pid);
}

void CrashReporter::WriteCustomLog(const std::string& s) {
  if (!reporterInitialized) return;
  CrashService::Log(s);
}

void CrashReporter::LogCaughtException(const std::exception& ex) {
  if (!reporterInitialized) return;
  CrashService::RecordException(ex.what());
}

void CrashReporter::HandleLogCallBack(const std::string& condition, const std::string& stackTrace,
                                      engine::LogType type) {
  if (!IsForwarded(type) || !reporterInitialized) return;
  CrashService::Log(ForwardedLine(condition, stackTrace, type));
}

}  // namespace orvessa
