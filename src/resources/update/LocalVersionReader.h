#pragma once

namespace orvessa {

// Makes the version text of AppVersionData follow the scripts' integer global "LOCAL_VERSION"
// (set by DownLoadHelper::LoadLocalVersion) in the Lua host's state. The resource subsystem's
// registration installs it; installing it again changes nothing.
void InstallLocalVersionReader();

}  // namespace orvessa
