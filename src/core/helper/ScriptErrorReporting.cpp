#include "core/helper/ScriptErrorReporting.h"

#include <string>

#include "core/helper/Helper.h"
#include "platform/lua/ErrorReporter.h"
#include "platform/lua/LuaException.h"

namespace orvessa {

void InstallScriptErrorReporting() {
  lua::SetErrorReporter([](const std::string& message, const std::string& traceback) {
    // Rebuilt as the exception the call layer caught, so the report carries its type, its
    // message and the Lua stack like any other reported exception.
    Helper::HandleException(lua::LuaException(message, traceback), "");
  });
}

}  // namespace orvessa
