#include "device/diagnostics/CrashReporter.h"

namespace orvessa {

CrashReporter* CrashReporter::Instance() {
  static CrashReporter reporter;
  return &reporter;
}

void CrashReporter::InitReporter() {}

void CrashReporter::SetPid(const std::string&, const std::string&) {}

void CrashReporter::WriteCustomLog(const std::string&) {}

void CrashReporter::LogCaughtException(const std::exception&) {}

void CrashReporter::HandleLogCallBack(const std::string&, const std::string&, engine::LogType) {}

}  // namespace orvessa
