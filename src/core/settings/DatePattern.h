#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Internal.h"

namespace orvessa {

// The date-pattern letters that both the date formatter (DateEx.Format) and the exact date
// reader (KEGUITools.ParesStrToDate) understand, culture-neutral, and the split of a pattern
// into runs of one letter and literal text. A run of a letter means:
//   yyyy    year, 4 digits (yyy too; longer runs: that many); yy / y the year of the
//           century, 2 / 1-2 digits (read: 00-29 in the 2000s, 30-99 in the 1900s)
//   MM / M  month, 2 / 1-2 digits; MMM / MMMM its abbreviated / full English name
//   dd / d  day, 2 / 1-2 digits; ddd / dddd the day of the week's abbreviated / full name
//   HH / H  hour 0-23; hh / h hour 1-12 (with tt / t: AM or PM, A or P)
//   mm / m  minute; ss / s second (2 / 1-2 digits)
//   f..fffffff  that many digits of the second's fraction; F..FFFFFFF the same without
//           trailing zeros (read: up to that many)
//   z, K    time zones: not supported, such a pattern is refused
//   'text' or "text"  literal text; \c the character c; %c the one letter c as a pattern
// Every other character stands for itself.
enum class ORVESSA_INTERNAL DateField {
  Year,
  Month,
  Day,
  Hour24,
  Hour12,
  Minute,
  Second,
  Fraction,
  FractionTrimmed,
  Meridiem,
  Zone,
};

struct ORVESSA_INTERNAL DatePatternLetter {
  char letter;
  DateField field;
  size_t longestRun;  // 0: any length
};

// The letter's entry; nullptr for a character that stands for itself.
const DatePatternLetter* FindDatePatternLetter(char c);

// One piece of a pattern: a run of one letter, or literal text.
struct ORVESSA_INTERNAL DatePatternPiece {
  const DatePatternLetter* letter = nullptr;  // nullptr: `literal`
  size_t run = 0;
  std::string literal;
};

// The pieces of a pattern; nothing when it is malformed: an unclosed quote, a "\" or "%" at the
// end, "%" before a character that is no letter, or a run longer than its letter allows.
std::optional<std::vector<DatePatternPiece>> SplitDatePattern(std::string_view pattern);

// English month names (January first) and day names (Sunday first); the abbreviated forms are
// their first three letters.
extern const std::array<const char*, 12> kDatePatternMonthNames;
extern const std::array<const char*, 7> kDatePatternDayNames;

}  // namespace orvessa
