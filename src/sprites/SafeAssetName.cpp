/*
 * Checks names and paths before they are used to address assets. Both checks combine a path rule
 * from the engine with a scan for control characters, and the scan also builds the text that the
 * warning prints, so raw control characters do not reach the log.
 */
#include "sprites/SafeAssetName.h"

#include "core/helper/TextFormat.h"
#include "platform/engine/app/Debug.h"
#include "platform/engine/assets/AssetPaths.h"

namespace orvessa {

namespace {

// The name with control characters shown as '?'; `clean` is cleared when there are any.
std::string Shown(const std::string& name, bool& clean) {
  std::string shown = name;
  for (char& c : shown) {
    // Where char is signed, bytes from 0x80 up would be negative and count as below 0x20; the cast
    // keeps UTF-8 names from being refused.
    const auto code = static_cast<unsigned char>(c);
    if (code < 0x20 || code == 0x7f) {
      clean = false;
      c = '?';
    }
  }
  return shown;
}

}  // namespace

bool IsSafeAssetName(const std::string& name, const std::string& caller) {
  // Two dots are refused anywhere in the name, so "a..b" fails too.
  bool safe = engine::asset_paths::IsCanonicalRelativePath(name) &&
              name.find('/') == std::string::npos && name.find("..") == std::string::npos;
  // Runs before the test because it can still turn safe to false; it never sets it back to true.
  const std::string shown = Shown(name, safe);
  if (!safe) {
    engine::Debug::LogWarning(
        Format("{0}: the name '{1}' cannot name an asset (separator, \"..\" or "
               "control character); refused",
               caller, shown));
  }
  return safe;
}

bool IsSafeAssetPath(const std::string& path, const std::string& caller) {
  bool safe = engine::asset_paths::IsSafeRelativePath(path);
  const std::string shown = Shown(path, safe);
  if (!safe) {
    engine::Debug::LogWarning(
        Format("{0}: the path '{1}' cannot name an asset (absolute, \"..\" or control "
               "character); refused",
               caller, shown));
  }
  return safe;
}

}  // namespace orvessa
