#pragma once

#include <string>

namespace orvessa {

// Writes a window line to the scripts' log ("printd"). Windows open before the scripts have
// defined their log, and a log must never stop a window: without "printd", or when it fails,
// the line goes to the engine's log instead.
void WindowScriptLog(const std::string& message);

}  // namespace orvessa
