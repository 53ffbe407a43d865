#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace orvessa {

// Reads a date and time written in exactly one custom pattern of the date-pattern letters
// (DatePattern.h), culture-neutral (English month and day names, "AM"/"PM", ":" and "/" as
// themselves). The whole text must match the whole pattern. A pattern without a date part
// reads as today's local date; one with some date parts takes the current local year, month 1
// and day 1 for those it lacks. A malformed pattern or one with a time-zone letter matches
// nothing.
//
// The result is the ticks (100 ns since 0001-01-01 00:00) of the wall-clock reading; nothing
// when the text does not match or names a date that does not exist.
std::optional<int64_t> ParseExactDate(std::string_view text, std::string_view pattern);

}  // namespace orvessa
