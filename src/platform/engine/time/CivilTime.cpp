/*
 * Converts between ticks and calendar fields by way of a day number that counts from 0 at
 * 0001-01-01. FromTicks splits the ticks into days and time of day, then peels year cycles off the
 * days. ToTicks checks the fields and rebuilds the day number from whole years, leap days and the
 * month table. Both share DaysBefore, so they agree on where each month starts.
 */
#include "platform/engine/time/CivilTime.h"

#include "platform/engine/time/Clock.h"

namespace engine {

namespace {

// Leap days included: 400 years hold 97 of them, 100 years 24 and 4 years 1, hence 400 * 365 + 97
// = 146097.
constexpr int64_t DaysPer400Years = 146097;
constexpr int64_t DaysPer100Years = 36524;
constexpr int64_t DaysPer4Years = 1461;
constexpr int64_t DaysPerYear = 365;

// Days before the first of each month in a common year; index 12 is the whole year.
constexpr int DaysBeforeMonth[13] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};

bool YearInRange(int year) {
  return year >= CivilTime::MinYear && year <= CivilTime::MaxYear;
}

// The month must be 1..12. The leap day counts from March on: 59 + 1 = 60 days precede March 2024.
int DaysBefore(int year, int month) {
  return DaysBeforeMonth[month - 1] + ((month > 2 && CivilTime::IsLeapYear(year)) ? 1 : 0);
}

// Days from 0001-01-01 to the given (valid) date.
int64_t DayNumber(int year, int month, int day) {
  // Whole years before this one. For 2000-03-01 that is 1999: 729635 + 499 - 19 + 4 + 60 + 0 =
  // 730179.
  const int64_t y = year - 1;
  return y * DaysPerYear + y / 4 - y / 100 + y / 400 + DaysBefore(year, month) + (day - 1);
}

}  // namespace

bool CivilTime::IsLeapYear(int year) {
  return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int CivilTime::DaysInMonth(int year, int month) {
  // The range test comes first because the month indexes the table.
  if (!YearInRange(year) || month < 1 || month > 12) return 0;
  return DaysBeforeMonth[month] - DaysBeforeMonth[month - 1] +
         ((month == 2 && IsLeapYear(year)) ? 1 : 0);
}

std::optional<CivilTime> CivilTime::FromTicks(int64_t ticks) {
  if (ticks < 0 || ticks > MaxTicks) return std::nullopt;
  int64_t days = ticks / Clock::TicksPerDay;
  const int64_t timeOfDay = ticks % Clock::TicksPerDay;

  CivilTime result;
  // Day 0 was a Monday, and (0 + 1) % 7 gives 1.
  result.dayOfWeek = static_cast<int>((days + 1) % 7);

  // Peel whole 400-, 100-, 4- and 1-year cycles off the day number. The last year of a
  // 100-year or 4-year run is one day longer, so the count of such runs stops at 3.
  const int64_t cycles400 = days / DaysPer400Years;
  days %= DaysPer400Years;
  int64_t cycles100 = days / DaysPer100Years;
  // 2000-12-31 is day 730484, which leaves 146096 after four 400-year cycles. That divides into 4
  // centuries, cut to 3, leaving 36524; then 24 four-year cycles leave 1460, and 4 years are cut
  // to 3. The result is year 2000 with 365 days before it in the year, not day 0 of 2001.
  if (cycles100 == 4) cycles100 = 3;
  days -= cycles100 * DaysPer100Years;
  const int64_t cycles4 = days / DaysPer4Years;
  days %= DaysPer4Years;
  int64_t years = days / DaysPerYear;
  if (years == 4) years = 3;
  days -= years * DaysPerYear;

  result.year = static_cast<int>(cycles400 * 400 + cycles100 * 100 + cycles4 * 4 + years + 1);
  result.dayOfYear = static_cast<int>(days) + 1;
  // Searching down from December ends at January at the latest, since 0 days precede it.
  int month = 12;
  while (DaysBefore(result.year, month) > days) --month;
  result.month = month;
  result.day = static_cast<int>(days) - DaysBefore(result.year, month) + 1;

  result.hour = static_cast<int>(timeOfDay / Clock::TicksPerHour);
  result.minute = static_cast<int>(timeOfDay / Clock::TicksPerMinute % 60);
  result.second = static_cast<int>(timeOfDay / Clock::TicksPerSecond % 60);
  result.millisecond = static_cast<int>(timeOfDay / Clock::TicksPerMillisecond % 1000);
  return result;
}

std::optional<int64_t> CivilTime::ToTicks() const {
  return ToTicks(year, month, day, hour, minute, second, millisecond);
}

std::optional<int64_t> CivilTime::ToTicks(int year, int month, int day, int hour, int minute,
                                          int second, int millisecond) {
  const int monthLength = DaysInMonth(year, month);
  // A length of 0 means a bad year or month, so DayNumber is reached only with a valid date.
  if (monthLength == 0 || day < 1 || day > monthLength) return std::nullopt;
  if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 ||
      millisecond < 0 || millisecond > 999) {
    return std::nullopt;
  }
  return DayNumber(year, month, day) * Clock::TicksPerDay + hour * Clock::TicksPerHour +
         minute * Clock::TicksPerMinute + second * Clock::TicksPerSecond +
         millisecond * Clock::TicksPerMillisecond;
}

}  // namespace engine
