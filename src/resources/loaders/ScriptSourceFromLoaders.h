#pragma once

namespace orvessa {

// Lets the Lua host read its script files through the byte loaders and the resource module.
void InstallScriptSourceFromLoaders();

}  // namespace orvessa
