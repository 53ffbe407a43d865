#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/Internal.h"
#include "platform/engine/time/CivilTime.h"

namespace orvessa {

// The zone a date is read in. Most dates carry none: they are plain calendar readings.
enum class ORVESSA_INTERNAL DateKind { Unspecified, Local, Utc };

// A calendar date-time as 100-ns ticks since 0001-01-01 00:00 of its zone. The conversions
// of DateEx only make dates whose ticks lie inside the calendar (years 1 to 9999).
struct ORVESSA_INTERNAL Date {
  int64_t ticks = 0;
  DateKind kind = DateKind::Unspecified;

  // The calendar fields of the ticks (all ones for ticks outside the calendar).
  engine::CivilTime Fields() const;

  friend bool operator==(const Date&, const Date&) = default;
};

// Clock readings, conversions between millisecond counts and dates, day and minute stamps,
// and the splitting and display of durations for the scripts' timers and windows. Durations
// and server times are 64-bit millisecond counts; epoch milliseconds count from
// 1970-01-01 00:00 UTC. Every wall-clock reading comes from engine::Clock.
class DateEx {
 public:
  DateEx() = delete;

  static constexpr const char* fmt_yyyy_MM_dd_HH_mm_ss = "yyyy-MM-dd HH:mm:ss";
  static constexpr const char* fmt_yyyy_MM_dd_HH_mm_ss_fname = "yyyyMMdd_HHmmss";
  static constexpr const char* fmt_MM_dd_HH_mm = "MM-dd HH:mm";
  static constexpr const char* fmt_yyyy_MM_dd = "yyyy-MM-dd";
  static constexpr const char* fmt_yyyyMMdd = "yyyyMMdd";
  static constexpr const char* fmt_yyyyMMddHHmm = "yyyyMMddHHmm";
  static constexpr const char* fmt_HH_mm_ss = "HH:mm:ss";

  static constexpr int64_t TIME_MILLISECOND = 1;
  static constexpr int64_t TIME_SECOND = 1000;
  static constexpr int64_t TIME_MINUTE = 60000;
  static constexpr int64_t TIME_HOUR = 3600000;
  static constexpr int64_t TIME_DAY = 86400000;
  static constexpr int64_t TIME_WEEK = 604800000;
  static constexpr int64_t TIME_YEAR = 31536000000;  // 365 days

  // The base of JavaDate: 1970-01-02 00:00, no zone (one day after the base of ToJavaDate and
  // FormatByMs).
  static const Date dat0;

  // --- Clock readings ---
  // 100-ns intervals since 1601-01-01 00:00 UTC.
  static int64_t Now();
  // Milliseconds since 1601-01-01 00:00 UTC.
  static int64_t NowMS();
  // The current time in epoch milliseconds.
  static int64_t ToJavaNTimeLong();
  // The current local time as "yyyy-MM-dd HH:mm:ss".
  static std::string NowString();
  // Today's and tomorrow's local date as "yyyyMMdd".
  static std::string NowStrYyyyMMdd();
  static std::string NxtStrYyyyMMdd();
  // The current local minute and the one after it as "yyyyMMddHHmm".
  static std::string NowStrYyyyMMddHHmm();
  static std::string NxtStrYyyyMMddHHmm();

  // --- Conversions and formatting ---
  // Patterns use the date-pattern letters of DatePattern.h, as ParesStrToDate reads them;
  // every other character is copied. A malformed pattern, or one with a time-zone letter,
  // gives the empty text and an error line.
  static std::string Format(std::string_view pattern);
  static std::string Format(const Date& date, std::string_view pattern);
  // 1970-01-01 00:00 plus the milliseconds, without zone conversion (a server time shows as
  // UTC clock time). Empty, with an error line, when the result leaves the calendar.
  static std::string FormatByMs(int64_t milliseconds, std::string_view pattern);
  // dat0 plus the milliseconds, without zone conversion; nothing, with an error line, when the
  // result leaves the calendar.
  static std::optional<Date> JavaDate(int64_t milliseconds);
  // The date as epoch milliseconds (fraction dropped toward zero). A date without a zone is
  // read as local time.
  static int64_t ToJavaDate(const Date& date);
  // offset + ToJavaNTimeLong(); with wholeSeconds the sum is raised to the next whole second.
  static int64_t NewDateLong(int64_t offset, bool wholeSeconds);

  // --- Day and minute stamps (ordinal text order: numeric order for equal-length digits) ---
  // True when today's "yyyyMMdd" is the given day or later; false for an empty text.
  static bool IsSameDateStr(std::string_view dateText);
  // True when the current "yyyyMMddHHmm" is the given minute or later; false for an empty text.
  static bool IsBeforeNow4yyMMddHHmm(std::string_view minuteText);

  // --- Durations ---
  // Days, hours, minutes, seconds and milliseconds; a negative count gives zeros and the
  // count itself as milliseconds.
  static std::array<int32_t, 5> GetTimeArray(int64_t milliseconds);
  // "h:m:s" without leading zeros; whole days are not shown.
  static std::string ToHHMMSS(int64_t milliseconds);
  // "HH:mm:ss" with the hours (days included) only when at least 1: "01:05", "25:00:00".
  static std::string ToStrEn(int64_t milliseconds);
  // The same units followed by their language texts; minutes only when at least 1.
  static std::string ToStrCn(int64_t milliseconds);
  // "HH:mm:ss" with the hours (days included) only when at least 1; minutes always.
  static std::string ToTimeStr(int64_t milliseconds);
  // Days, hours, minutes and seconds with their language texts, from the largest unit present.
  static std::string ToTimeStr2(int64_t milliseconds);
  // Days and hours with their language texts; nothing under an hour.
  static std::string ToTimeStr3(int64_t milliseconds);
  // Only the largest unit with its language text.
  static std::string ToTimeCost(int64_t milliseconds);

  // The unit texts come from the current language table by the keys "Day", "Hour",
  // "Minutes" and "Second". The language module installs its lookup here; until then (and
  // after an empty function) a key stands for its own text.
  using LanguageLookup = std::function<std::string(const std::string& key)>;
  static void SetLanguageLookup(LanguageLookup lookup);

 private:
  static std::string UnitText(const std::string& key);
};

}  // namespace orvessa
