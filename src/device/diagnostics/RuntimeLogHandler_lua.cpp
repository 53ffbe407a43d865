/*
 * Opens the log queue to scripts as a shared object. Most members bind directly; Add goes through
 * a lambda that checks the type number.
 */
#include <cstdint>
#include <memory>
#include <string_view>

#include "device/DeviceSubsystem.h"
#include "device/diagnostics/LogScriptTypes.h"
#include "device/diagnostics/LogTypeArgument.h"
#include "device/diagnostics/RuntimeLogHandler.h"
#include "platform/lua/Lua.h"

namespace orvessa {

void RegisterRuntimeLogHandler(lua::LuaState& state) {
  lua::SharedClassBinder<RuntimeLogHandler>(state, "RuntimeLogHandler")
      .Static("New", [] { return std::make_shared<RuntimeLogHandler>(); })
      .Property("IsActived", &RuntimeLogHandler::IsActived, &RuntimeLogHandler::SetIsActived)
      .Property("Count", &RuntimeLogHandler::Count)
      .Property("LogInfos", &RuntimeLogHandler::LogInfos)
      .Method("Add",
              [](RuntimeLogHandler& handler, int64_t type, std::string_view info,
                 std::string_view stacktrace) {
                // The check runs before the queue is touched, so type 5 raises an error even while
                // capture is off, where a valid type would be ignored.
                handler.Add(LogTypeArgument(type, "RuntimeLogHandler.Add"), info, stacktrace);
              })
      .Method("ClearAll", &RuntimeLogHandler::ClearAll);
}

}  // namespace orvessa
