/*
 * Both directions walk one table of kinds and names, so a name given out for a listed kind parses
 * back to the same kind. A new enumerator needs a row here; without one it is named "Unknown" and
 * cannot be parsed.
 */
#include "platform/engine/app/PlatformKind.h"

#include <utility>

namespace engine {

namespace {

constexpr std::pair<PlatformKind, const char*> PlatformNames[] = {
    {PlatformKind::WindowsPlayer, "WindowsPlayer"},
    {PlatformKind::WindowsEditor, "WindowsEditor"},
    {PlatformKind::OSXPlayer, "OSXPlayer"},
    {PlatformKind::OSXEditor, "OSXEditor"},
    {PlatformKind::LinuxPlayer, "LinuxPlayer"},
    {PlatformKind::LinuxEditor, "LinuxEditor"},
    {PlatformKind::IPhonePlayer, "IPhonePlayer"},
    {PlatformKind::Android, "Android"},
    {PlatformKind::WebGL, "WebGL"},
};

}  // namespace

const char* PlatformKindName(PlatformKind kind) {
  for (const auto& [value, name] : PlatformNames) {
    if (value == kind) return name;
  }
  return "Unknown";
}

bool ParsePlatformKind(std::string_view text, PlatformKind& out) {
  for (const auto& [value, name] : PlatformNames) {
    // Compares the characters, not the pointers, and the whole length: "Android " with a trailing
    // space does not match.
    if (text == name) {
      out = value;
      return true;
    }
  }
  return false;
}

}  // namespace engine
