/*
 * Tries the scripts' log first and falls back to the engine's log on any std::exception.
 */
#include "ui/window/WindowScriptLog.h"

#include <exception>

#include "core/lua/KEGUITools.h"
#include "platform/engine/app/Debug.h"

namespace orvessa {

void WindowScriptLog(const std::string& message) {
  try {
    KEGUITools::LuaLog(message);
  } catch (const std::exception&) {
    engine::Debug::Log(message);
  }
}

}  // namespace orvessa
