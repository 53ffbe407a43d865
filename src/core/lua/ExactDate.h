#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace orvessa {

// Reads a date and time written in exactly one custom pattern, culture-neutral (English month
// and day names, "AM"/"PM", ":" and "/" as themselves). The whole text must match the whole
// pattern. Pattern letters (runs of one letter):
//   yyyy    year, 4 digits (longer runs: that many); yy / y: 2 / 1-2 digits, 00-29 in 2000s,
//           30-99 in 1900s
//   MM / M  month, 2 / 1-2 digits; MMM / MMMM its abbreviated / full English name
//   dd / d  day, 2 / 1-2 digits; ddd / dddd the day of the week's name (must fit the date)
//   HH / H  hour 0-23; hh / h hour 1-12 (with tt / t: AM or PM, A or P)
//   mm / m  minute; ss / s second (2 / 1-2 digits)
//   f..fffffff  that many digits of the second's fraction; F..FFFFFFF up to that many
//   'text' or "text"  literal text; \c the character c; %c the one letter c as a pattern
// Every other character stands for itself. A pattern without a date part reads as today's
// local date; one with some date parts takes the current local year, month 1 and day 1 for
// those it lacks. Time-zone letters (z, K) are not supported: such a pattern matches nothing.
//
// The result is the ticks (100 ns since 0001-01-01 00:00) of the wall-clock reading; nothing
// when the text does not match or names a date that does not exist.
std::optional<int64_t> ParseExactDate(std::string_view text, std::string_view pattern);

}  // namespace orvessa
