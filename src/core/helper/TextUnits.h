#pragma once

#include <string>
#include <string_view>

#include "core/Internal.h"

namespace orvessa {

// Counts, cuts and searches UTF-8 text in UTF-16 code units, the way the game's scripts and
// data count characters: a character outside the basic plane counts 2. A byte that is not
// part of a valid UTF-8 sequence counts as one unit (read as U+FFFD) and is never fatal.
// Positions and lengths are in units; out-of-range arguments are clamped, never thrown.
class ORVESSA_INTERNAL TextUnits {
 public:
  TextUnits() = delete;

  static int Length(std::string_view text);

  // The units [start, start + length), clamped to the text. A cut through the middle of a
  // surrogate pair drops that half, so the result is always valid where the input was.
  // Invalid bytes inside the range are copied unchanged.
  static std::string Substring(std::string_view text, int start, int length);
  // From start to the end.
  static std::string Substring(std::string_view text, int start);
  // Substring(text, 0, length) as a view of the text's own bytes: no copy, no allocation.
  static std::string_view Prefix(std::string_view text, int length);

  // Unit position of the first match of needle at or after start (ordinal comparison), or -1.
  // An empty needle matches at start (clamped to the text).
  static int IndexOf(std::string_view text, std::string_view needle, int start = 0);
  // Unit position of the last match of needle, or -1; an empty needle matches at Length.
  static int LastIndexOf(std::string_view text, std::string_view needle);

  // Invalid bytes become U+FFFD; lone surrogates in UTF-16 input become U+FFFD too.
  static std::u16string ToUtf16(std::string_view text);
  // The same into `out`, whose storage is reused: no allocation once it has grown to the text.
  static void ToUtf16(std::string_view text, std::u16string& out);
  static std::string FromUtf16(std::u16string_view text);
};

}  // namespace orvessa
