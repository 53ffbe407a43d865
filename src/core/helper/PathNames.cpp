/*
 * Decides whether a name may be pasted into a path by testing its length in bytes and then each
 * character; the checking form also logs a cleaned, shortened copy of a refused name.
 */
#include "core/helper/PathNames.h"

#include <string>

#include "core/helper/TextFormat.h"
#include "platform/engine/app/Debug.h"

namespace orvessa {

namespace {

constexpr size_t kMaxNameLength = 64;

bool IsNameCharacter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
         c == '-';
}

}  // namespace

bool IsPathSafeName(std::string_view name) {
  if (name.empty() || name.size() > kMaxNameLength) return false;
  for (const char c : name) {
    if (!IsNameCharacter(c)) return false;
  }
  return true;
}

bool CheckPathSafeName(std::string_view name, std::string_view who) {
  if (IsPathSafeName(name)) return true;
  std::string shown(name.substr(0, kMaxNameLength));
  for (char& c : shown) {
    // Where char is signed, a UTF-8 byte such as 0xC3 is negative and would pass the test for
    // codes below 0x20; the cast keeps such bytes as they are.
    const auto code = static_cast<unsigned char>(c);
    if (code < 0x20 || code == 0x7f) c = '?';
  }
  engine::Debug::LogWarning(
      Format("{0}: the name '{1}' cannot be part of a path (only 1 to 64 letters, digits, '_' "
             "and '-'); refused",
             std::string(who), shown + (name.size() > kMaxNameLength ? "..." : "")));
  return false;
}

}  // namespace orvessa
