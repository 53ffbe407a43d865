/*
 * Checks the conversion between tick counts and calendar fields from both directions. A table of
 * dates with independently computed values pins absolute results, and a walk over the whole
 * calendar then proves that neighbouring days agree with each other, which a few samples could not
 * show. The remaining tests cover the edges: fields or ticks outside years 1 to 9999 must give an
 * empty result, not a clamped or wrapped one. The tests share no state except the constant table.
 */
#include "platform/engine/time/CivilTime.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <limits>
#include <ostream>

#include "platform/engine/time/Clock.h"

namespace engine {
namespace {

// The braces fill CivilTime in declaration order, with weekday and day of year last. Weekdays
// count from Sunday as 0 and days of the year from 1: 1 March 1900 is a Thursday, so 4, and day 31
// + 28 + 1 = 60.
struct CivilCase {
  CivilTime civil;  // dayOfWeek and dayOfYear as Python's datetime computes them
  // Ticks of 100 ns since the start of year 1, so one second is 10,000,000 and the case with 250
  // ms ends in 2500000.
  int64_t ticks;
};

// Ticks, weekdays and days of the year computed with Python's datetime module.
const CivilCase CivilCases[] = {
    {{1, 1, 1, 0, 0, 0, 0, 1, 1}, 0},
    {{1900, 3, 1, 0, 0, 0, 0, 4, 60}, 599317056000000000},
    {{1970, 1, 1, 0, 0, 0, 0, 4, 1}, Clock::UnixEpochTicks},
    {{2000, 2, 29, 12, 30, 15, 250, 2, 60}, 630874242152500000},
    {{2024, 12, 31, 23, 59, 59, 999, 2, 366}, 638712863999990000},
    {{9999, 12, 31, 23, 59, 59, 999, 5, 365}, 3155378975999990000},
};

// Names the case in test listings instead of a byte dump.
void PrintTo(const CivilCase& sample, std::ostream* out) {
  const CivilTime& c = sample.civil;
  // A four-digit year gives 23 characters plus the terminator, and snprintf cuts off anything
  // longer than the buffer.
  char text[40];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d.%03d", c.year, c.month, c.day,
                c.hour, c.minute, c.second, c.millisecond);
  *out << text;
}

class TimeCivilTable : public testing::TestWithParam<CivilCase> {};

TEST_P(TimeCivilTable, TicksAndFieldsAgreeBothWays) {
  const CivilCase& sample = GetParam();
  EXPECT_EQ(sample.civil.ToTicks(), sample.ticks);
  const std::optional<CivilTime> fields = CivilTime::FromTicks(sample.ticks);
  // Has to be an ASSERT, because the next line dereferences the optional.
  ASSERT_TRUE(fields.has_value());
  EXPECT_EQ(*fields, sample.civil);
}

INSTANTIATE_TEST_SUITE_P(Dates, TimeCivilTable, testing::ValuesIn(CivilCases));

// Walks every day of the calendar: each one must round-trip, follow its predecessor by one
// weekday, and start a new year exactly when the previous one had its full length.
TEST(TimeCivil, EveryDayFromYear1To9999IsConsistent) {
  CivilTime previous = *CivilTime::FromTicks(0);
  // Integer division drops the time of day, leaving the zero-based index of 31 December 9999, so
  // the loop includes that day.
  const int64_t lastDay = CivilTime::MaxTicks / Clock::TicksPerDay;
  for (int64_t day = 1; day <= lastDay; ++day) {
    // Seven hours past midnight makes both conversions carry a time of day as well as a date,
    // while staying inside the same day.
    const int64_t ticks = day * Clock::TicksPerDay + 7 * Clock::TicksPerHour;
    const std::optional<CivilTime> civil = CivilTime::FromTicks(ticks);
    ASSERT_TRUE(civil.has_value()) << day;
    ASSERT_EQ(civil->ToTicks(), ticks) << day;
    ASSERT_EQ(civil->hour, 7);
    // The modulo wraps Saturday, 6, to Sunday, 0.
    ASSERT_EQ(civil->dayOfWeek, (previous.dayOfWeek + 1) % 7) << day;
    if (civil->year != previous.year) {
      ASSERT_EQ(civil->year, previous.year + 1);
      ASSERT_EQ(previous.dayOfYear, CivilTime::IsLeapYear(previous.year) ? 366 : 365);
      ASSERT_EQ(civil->dayOfYear, 1);
      ASSERT_EQ(civil->month, 1);
      ASSERT_EQ(civil->day, 1);
    } else {
      ASSERT_EQ(civil->dayOfYear, previous.dayOfYear + 1) << day;
    }
    // Each day is judged against the one before it, so this must come after all the checks.
    previous = *civil;
  }
  // Shows that the walk really reached the last year, and 9999 is not a leap year.
  EXPECT_EQ(previous.year, 9999);
  EXPECT_EQ(previous.dayOfYear, 365);
}

TEST(TimeCivil, FieldsOutOfRangeGiveNoTicks) {
  struct Bad {
    int year, month, day, hour, minute, second, millisecond;
  };
  const Bad cases[] = {
      {0, 1, 1, 0, 0, 0, 0},       {10000, 1, 1, 0, 0, 0, 0}, {2024, 0, 1, 0, 0, 0, 0},
      {2024, 13, 1, 0, 0, 0, 0},   {2024, 1, 0, 0, 0, 0, 0},  {2024, 4, 31, 0, 0, 0, 0},
      {2023, 2, 29, 0, 0, 0, 0},   {1900, 2, 29, 0, 0, 0, 0}, {2024, 1, 1, 24, 0, 0, 0},
      {2024, 1, 1, -1, 0, 0, 0},   {2024, 1, 1, 0, 60, 0, 0}, {2024, 1, 1, 0, 0, 60, 0},
      {2024, 1, 1, 0, 0, 0, 1000}, {2024, 1, 1, 0, 0, 0, -1},
  };
  for (const Bad& c : cases) {
    EXPECT_FALSE(
        CivilTime::ToTicks(c.year, c.month, c.day, c.hour, c.minute, c.second, c.millisecond))
        << c.year << "-" << c.month << "-" << c.day << " " << c.hour << ":" << c.minute << ":"
        << c.second << "." << c.millisecond;
  }
  // The counterpart to the refused 29 February 1900: 2000 divides by 400, so the day exists.
  EXPECT_TRUE(CivilTime::ToTicks(2000, 2, 29));
}

TEST(TimeCivil, TicksOutsideTheCalendarGiveNoFields) {
  EXPECT_FALSE(CivilTime::FromTicks(-1));
  // The first tick past the end is refused, while MaxTicks itself is accepted below.
  EXPECT_FALSE(CivilTime::FromTicks(CivilTime::MaxTicks + 1));
  EXPECT_FALSE(CivilTime::FromTicks(std::numeric_limits<int64_t>::max()));
  EXPECT_FALSE(CivilTime::FromTicks(std::numeric_limits<int64_t>::min()));
  const std::optional<CivilTime> last = CivilTime::FromTicks(CivilTime::MaxTicks);
  ASSERT_TRUE(last);
  EXPECT_EQ(last->year, 9999);
  EXPECT_EQ(last->second, 59);
  EXPECT_EQ(last->millisecond, 999);
}

TEST(TimeCivil, LeapYearsAndMonthLengths) {
  EXPECT_TRUE(CivilTime::IsLeapYear(2000));
  EXPECT_TRUE(CivilTime::IsLeapYear(2024));
  EXPECT_FALSE(CivilTime::IsLeapYear(1900));
  EXPECT_FALSE(CivilTime::IsLeapYear(2023));
  EXPECT_EQ(CivilTime::DaysInMonth(2024, 2), 29);
  EXPECT_EQ(CivilTime::DaysInMonth(2100, 2), 28);
  EXPECT_EQ(CivilTime::DaysInMonth(2023, 12), 31);
  EXPECT_EQ(CivilTime::DaysInMonth(2023, 11), 30);
  // An impossible month or year yields 0 days, so no day number can be valid in it.
  EXPECT_EQ(CivilTime::DaysInMonth(2023, 13), 0);
  EXPECT_EQ(CivilTime::DaysInMonth(0, 1), 0);
}

}  // namespace
}  // namespace engine
