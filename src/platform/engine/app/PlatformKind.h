#pragma once

#include <string_view>

namespace engine {

// The platform the client presents itself as. A player setting, so tests can take every
// platform branch of the system code on one machine.
enum class PlatformKind {
  WindowsPlayer,
  WindowsEditor,
  OSXPlayer,
  OSXEditor,
  LinuxPlayer,
  LinuxEditor,
  IPhonePlayer,
  Android,
  WebGL,
};

// The enumerator's own spelling ("WindowsPlayer", "Android", ...).
const char* PlatformKindName(PlatformKind kind);
// Exact, case-sensitive match of a name above; false (out untouched) for any other text.
bool ParsePlatformKind(std::string_view text, PlatformKind& out);

}  // namespace engine
