/*
 * Shows scripts the process-wide reporter. There is no constructor here: scripts get it from
 * Instance, and releasing that handle leaves the native object in place. A script's write to
 * reporterInitialized takes effect at the next call that checks the flag.
 */
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>

#include "device/DeviceSubsystem.h"
#include "device/diagnostics/CrashReporter.h"
#include "platform/lua/Lua.h"

// Marks the type as shared for the binder. It has to stand before the binder's use below, since a
// template must be specialised before anything instantiates it.
template <>
struct lua::SharedClass<orvessa::CrashReporter> : std::true_type {};

namespace orvessa {

void RegisterCrashReporter(lua::LuaState& state) {
  using R = CrashReporter;
  lua::SharedClassBinder<R>(state, "CrashReporter")
      // The reporter lives for the process: the scripts' handle does not own it.
      .StaticField("Instance", [] { return std::shared_ptr<R>(R::Instance(), [](R*) {}); })
      .StaticField("TrimNewLineChars", [] { return std::string(R::TrimNewLineChars); })
      .Method("InitReporter", &R::InitReporter)
      .Method("SetPid", &R::SetPid)
      .Method("WriteCustomLog", &R::WriteCustomLog)
      // A script's exception is its message.
      .Method("LogCaughtException",
              [](R& reporter, const std::string& message) {
                // The text is wrapped because LogCaughtException takes a std::exception, of which
                // it passes on what() alone.
                reporter.LogCaughtException(std::runtime_error(message));
              })
      .Method("HandleLogCallBack", &R::HandleLogCallBack)
      .Property(
          "reporterInitialized", [](R& r) { return r.reporterInitialized.load(); },
          [](R& r, bool value) { r.reporterInitialized = value; });
}

}  // namespace orvessa
