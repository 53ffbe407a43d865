#include <string>

#include "device/DeviceSubsystem.h"
#include "device/diagnostics/Debugger.h"
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"

namespace orvessa {

void RegisterDebugger(lua::LuaState& state) {
  lua::ClassBinder<Debugger>(state, "Debugger")
      .Static("New", lua::ComponentConstructor<Debugger>())
      .StaticField("TrimNewLineChars", [] { return std::string(Debugger::TrimNewLineChars); })
      .Property("EnableLog", &Debugger::EnableLog, &Debugger::SetEnableLog);
}

}  // namespace orvessa
