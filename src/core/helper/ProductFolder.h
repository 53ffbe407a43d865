#pragma once

#include <functional>
#include <string>

namespace orvessa {

// The application's own resource folder as the resource module knows it (the root that the
// toolbox's text helpers may also read on the main thread). The resource subsystem sets the
// source from its registration function; empty without one. Main thread only.
void SetProductFolderSource(std::function<std::string()> source);
std::string ProductFolder();

}  // namespace orvessa
