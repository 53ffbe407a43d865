#pragma once

#include <cstdint>
#include <optional>

namespace engine {

// A calendar date and time of day in the proleptic Gregorian calendar, years 1 to 9999, and
// its conversion to and from ticks (100 ns units since 0001-01-01 00:00:00). No time zone:
// whether the ticks are UTC or local is up to the caller.
struct CivilTime {
  static constexpr int MinYear = 1;
  static constexpr int MaxYear = 9999;
  // The last tick of 9999-12-31.
  static constexpr int64_t MaxTicks = 3155378975999999999;

  int year = 1;
  int month = 1;  // 1..12
  int day = 1;    // 1..DaysInMonth
  int hour = 0;
  int minute = 0;
  int second = 0;
  int millisecond = 0;
  int dayOfWeek = 1;  // 0 = Sunday; 0001-01-01 was a Monday
  int dayOfYear = 1;  // 1..366

  // The calendar fields of ticks (the ticks below one millisecond are dropped); nothing when
  // ticks lies outside 0..MaxTicks.
  static std::optional<CivilTime> FromTicks(int64_t ticks);

  // The ticks of year..millisecond; dayOfWeek and dayOfYear are not read. Nothing when a field
  // is out of range (month 13, 30 February, hour 24, year 0, ...).
  std::optional<int64_t> ToTicks() const;
  static std::optional<int64_t> ToTicks(int year, int month, int day, int hour = 0, int minute = 0,
                                        int second = 0, int millisecond = 0);

  static bool IsLeapYear(int year);
  // 28..31, or 0 when the year or month is out of range.
  static int DaysInMonth(int year, int month);

  friend bool operator==(const CivilTime&, const CivilTime&) = default;
};

}  // namespace engine
