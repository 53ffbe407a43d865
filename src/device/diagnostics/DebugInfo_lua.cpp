/*
 * Opens log entries to scripts as shared objects, with New giving an entry of default values.
 * UpdateText works from the entry's current type, so a script sets type first; changing it
 * afterwards leaves context as it was.
 */
#include <cstdint>
#include <memory>
#include <string>

#include "device/DeviceSubsystem.h"
#include "device/diagnostics/DebugInfo.h"
#include "device/diagnostics/LogScriptTypes.h"
#include "device/diagnostics/LogTypeArgument.h"
#include "platform/lua/Lua.h"

namespace orvessa {

void RegisterDebugInfo(lua::LuaState& state) {
  lua::SharedClassBinder<DebugInfo>(state, "DebugInfo")
      .Static("New", [] { return std::make_shared<DebugInfo>(); })
      .Property(
          "type", [](const DebugInfo& info) { return static_cast<int64_t>(info.type); },
          [](DebugInfo& info, int64_t type) {
            // The script's integer goes through LogTypeArgument instead of a bare cast to the
            // enum.
            info.type = LogTypeArgument(type, "DebugInfo.type");
          })
      .Property(
          "index", [](const DebugInfo& info) { return info.index; },
          [](DebugInfo& info, int32_t index) { info.index = index; })
      .Property(
          "context", [](const DebugInfo& info) { return info.context; },
          [](DebugInfo& info, const std::string& context) { info.context = context; })
      .Method("UpdateText", &DebugInfo::UpdateText);
}

}  // namespace orvessa
