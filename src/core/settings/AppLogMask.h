#pragma once

#include <cstdint>

namespace orvessa {

// Bits of AppDefine::LogDev, each switching on an extra group of log lines. The value 4 has no
// member: it selects the map-tile logs.
enum class AppLogMask : int32_t {
  LuaImport = 1,      // script import and deciphering
  LoadRes = 8,        // resource loads
  Launch = 16,        // start-up steps and platform SDK
  ProfileCheck = 32,  // profiling and debug-command warnings
  VideoPlay = 64,     // video playback and file lookups
};

}  // namespace orvessa
