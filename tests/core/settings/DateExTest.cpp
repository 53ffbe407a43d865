/*
 * Checks the date helper: local clock stamps, epoch conversions, pattern formatting, day and
 * minute comparisons, and duration texts. The clock tests share a fixture that replaces the
 * process-wide clock source with a manual one, so the moment and the zone are set first and DateEx
 * is read afterwards. Moments are tick counts of 100 nanoseconds; the epoch methods work in
 * milliseconds, 10000 ticks each. A value that cannot be converted or written gives an empty
 * result and one error line, which the tests count through the log capture. Duration texts need no
 * clock but do depend on a process-wide language lookup, so that is put back as well.
 */
#include "core/settings/DateEx.h"

#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "core/lua/ExactDate.h"
#include "platform/engine/time/CivilTime.h"
#include "platform/engine/time/Clock.h"
#include "platform/engine/time/ClockSource.h"
#include "support/LogCapture.h"

namespace {

using engine::Clock;
using orvessa::Date;
using orvessa::DateEx;
using orvessa::DateKind;

constexpr int64_t kHour = Clock::TicksPerHour;

// Turns calendar fields into ticks without any zone. Whether the result means UTC or local time is
// decided by where the caller uses it.
int64_t At(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
           int millisecond = 0) {
  return engine::CivilTime::ToTicks(year, month, day, hour, minute, second, millisecond).value();
}

// A zone of New York's kind in 2021: UTC-5, and UTC-4 from 14 March 07:00 UTC (02:00 local
// jumps to 03:00) until 7 November 06:00 UTC (02:00 local falls back to 01:00).
int64_t EasternOffset(int64_t utcTicks) {
  // The range includes its start and excludes its end: exactly 07:00 UTC on 14 March is already
  // summer time, and exactly 06:00 UTC on 7 November is already standard time.
  const bool summer = utcTicks >= At(2021, 3, 14, 7) && utcTicks < At(2021, 11, 7, 6);
  return (summer ? -4 : -5) * kHour;
}

// Fixes the wall clock and the zone for one test and puts the system clock back after it.
class DateExFixture : public ::testing::Test {
 protected:
  DateExFixture() : clock_(std::make_shared<engine::ManualClockSource>()) {
    Clock::SetSource(clock_);
  }
  ~DateExFixture() override {
    // A null source brings the system clock back. Without this, later tests in the same process
    // would go on reading the frozen time.
    Clock::SetSource(nullptr);
    DateEx::SetLanguageLookup(nullptr);
  }

  void SetUtc(int64_t ticks) { clock_->SetUtcTicks(ticks); }
  // Offsets are passed in ticks, with zones west of UTC negative: -5 becomes minus five times
  // kHour.
  void SetZoneHours(int hours) { clock_->SetFixedOffset(hours * kHour); }
  void SetEasternZone() { clock_->SetOffsetRule(EasternOffset); }

  // Shared with Clock, so a change made through this pointer is seen by the next DateEx call
  // without setting the source again.
  std::shared_ptr<engine::ManualClockSource> clock_;
  testing_support::LogCapture log_;
};

// --- Clock readings: the local stamps in two zones, at day, month and year boundaries ---

struct LocalStampCase {
  int64_t utc;
  int zoneHours;
  const char* now;  // NowString
  const char* today;
  const char* tomorrow;
  const char* minute;
  const char* nextMinute;
};

class DateExLocalStamps : public DateExFixture,
                          public ::testing::WithParamInterface<LocalStampCase> {};

TEST_P(DateExLocalStamps, ReadTheLocalCalendar) {
  const LocalStampCase& c = GetParam();
  SetUtc(c.utc);
  SetZoneHours(c.zoneHours);
  EXPECT_EQ(DateEx::NowString(), c.now);
  EXPECT_EQ(DateEx::NowStrYyyyMMdd(), c.today);
  EXPECT_EQ(DateEx::NxtStrYyyyMMdd(), c.tomorrow);
  EXPECT_EQ(DateEx::NowStrYyyyMMddHHmm(), c.minute);
  // The minute is added before the seconds are cut off: 23:59:30 on 31 December becomes 00:00:30
  // and is written as 202101010000, so the carry runs through to the year.
  EXPECT_EQ(DateEx::NxtStrYyyyMMddHHmm(), c.nextMinute);
  // Format without a date argument writes the current local time, so it has to agree with
  // NowString.
  EXPECT_EQ(DateEx::Format(DateEx::fmt_yyyy_MM_dd_HH_mm_ss), c.now);
}

INSTANTIATE_TEST_SUITE_P(DateExTwoZones, DateExLocalStamps,
                         ::testing::Values(
                             // Year end in UTC+8 while UTC is still in the afternoon.
                             LocalStampCase{At(2020, 12, 31, 15, 59, 30), 8, "2020-12-31 23:59:30",
                                            "20201231", "20210101", "202012312359", "202101010000"},
                             // UTC+8 is already in the new day.
                             LocalStampCase{At(2024, 2, 29, 16), 8, "2024-03-01 00:00:00",
                                            "20240301", "20240302", "202403010000", "202403010001"},
                             // UTC-5 is still on the last day of a common February.
                             LocalStampCase{At(2021, 3, 1, 4, 30), -5, "2021-02-28 23:30:00",
                                            "20210228", "20210301", "202102282330", "202102282331"},
                             // ... and of a leap February.
                             LocalStampCase{At(2024, 2, 29, 3), -5, "2024-02-28 22:00:00",
                                            "20240228", "20240229", "202402282200", "202402282201"},
                             // The epoch seen from UTC-5 is the evening before.
                             LocalStampCase{Clock::UnixEpochTicks, -5, "1969-12-31 19:00:00",
                                            "19691231", "19700101", "196912311900",
                                            "196912311901"}));

TEST_F(DateExFixture, ClockCountsIgnoreTheZone) {
  for (int zone : {8, -5}) {
    SCOPED_TRACE(zone);
    SetZoneHours(zone);
    SetUtc(Clock::UnixEpochTicks);
    // Now counts ticks from a start long before the Unix epoch, so it is far from zero here. NowMS
    // is the same count divided by 10000, while ToJavaNTimeLong starts at the epoch itself.
    EXPECT_EQ(DateEx::Now(), 116444736000000000);
    EXPECT_EQ(DateEx::NowMS(), 11644473600000);
    EXPECT_EQ(DateEx::ToJavaNTimeLong(), 0);
    SetUtc(At(2021, 1, 1));
    EXPECT_EQ(DateEx::ToJavaNTimeLong(), 1609459200000);
    // Before the epoch the count is negative; a fraction of a millisecond drops toward zero.
    SetUtc(Clock::UnixEpochTicks - Clock::TicksPerMillisecond);
    EXPECT_EQ(DateEx::ToJavaNTimeLong(), -1);
    SetUtc(Clock::UnixEpochTicks - 5);
    EXPECT_EQ(DateEx::ToJavaNTimeLong(), 0);
  }
}

// --- Conversions across a daylight-saving change, both ways ---

struct UtcToLocalCase {
  int64_t utc;
  const char* local;
};

class DateExDaylightSaving : public DateExFixture,
                             public ::testing::WithParamInterface<UtcToLocalCase> {};

TEST_P(DateExDaylightSaving, LocalClockFollowsTheOffsetInForce) {
  SetEasternZone();
  SetUtc(GetParam().utc);
  // 05:30 and 06:30 UTC on 7 November both read 01:30 local, so the text alone cannot tell them
  // apart; the epoch count checked next does.
  EXPECT_EQ(DateEx::NowString(), GetParam().local);
  // The epoch count is the UTC moment itself, even in the hour that repeats.
  EXPECT_EQ(DateEx::ToJavaNTimeLong(),
            (GetParam().utc - Clock::UnixEpochTicks) / Clock::TicksPerMillisecond);
}

INSTANTIATE_TEST_SUITE_P(
    DateExEastern2021, DateExDaylightSaving,
    ::testing::Values(UtcToLocalCase{At(2021, 3, 14, 6, 59, 59), "2021-03-14 01:59:59"},
                      UtcToLocalCase{At(2021, 3, 14, 7), "2021-03-14 03:00:00"},
                      // The repeated hour, first with summer time, then with standard time.
                      UtcToLocalCase{At(2021, 11, 7, 5, 30), "2021-11-07 01:30:00"},
                      UtcToLocalCase{At(2021, 11, 7, 6, 30), "2021-11-07 01:30:00"},
                      UtcToLocalCase{At(2021, 11, 7, 6), "2021-11-07 01:00:00"}));

// A local calendar time and the epoch milliseconds it must convert to; the text names the case in
// a failure message.
struct LocalToEpochCase {
  const char* what;
  int64_t local;
  int64_t epochMs;
};

TEST_F(DateExFixture, LocalDatesConvertWithTheOffsetOfTheirMoment) {
  SetEasternZone();
  // Both doubtful times are read with the standard offset of -5 hours. The skipped 02:30 becomes
  // 07:30 UTC, which a local clock shows as 03:30, and the repeated 01:30 becomes 06:30 UTC, the
  // later of its two moments.
  const LocalToEpochCase cases[] = {
      {"last second before the jump", At(2021, 3, 14, 1, 59, 59), 1615705199000},
      {"skipped half hour lands after the jump", At(2021, 3, 14, 2, 30), 1615707000000},
      {"first summer minute", At(2021, 3, 14, 3), 1615705200000},
      {"summer evening before the fall back", At(2021, 11, 7, 0, 59), 1636261140000},
      {"repeated half hour reads as standard time", At(2021, 11, 7, 1, 30), 1636266600000},
      {"after the repeated hour", At(2021, 11, 7, 2), 1636268400000},
  };
  for (const LocalToEpochCase& c : cases) {
    SCOPED_TRACE(c.what);
    // A date of unspecified kind is treated as local, so the two kinds must give the same count.
    EXPECT_EQ(DateEx::ToJavaDate(Date{c.local, DateKind::Unspecified}), c.epochMs);
    EXPECT_EQ(DateEx::ToJavaDate(Date{c.local, DateKind::Local}), c.epochMs);
  }
}

TEST_F(DateExFixture, ToJavaDateReadsZonelessDatesAsLocalAndUtcDatesAsThey) {
  struct Case {
    int zoneHours;
    Date date;
    int64_t epochMs;
  };
  // The zone shifts only dates that are not UTC. Midnight of 1 January 2021 in UTC+8 lies 28800000
  // ms before the same clock time in UTC, hence 1609430400000 against 1609459200000, and the UTC
  // case ignores its zone of -5.
  const Case cases[] = {
      {8, {At(1970, 1, 1, 8), DateKind::Unspecified}, 0},
      {-5, {At(1969, 12, 31, 19), DateKind::Unspecified}, 0},
      {8, {At(2021, 1, 1), DateKind::Local}, 1609430400000},
      {-5, {At(2021, 1, 1), DateKind::Utc}, 1609459200000},
      {8, {Clock::UnixEpochTicks, DateKind::Utc}, 0},
      {0, {At(1969, 12, 31, 23, 59, 59, 999), DateKind::Unspecified}, -1},
      // Fractions of a millisecond drop toward zero on both sides of the epoch.
      {0, {Clock::UnixEpochTicks + 5, DateKind::Utc}, 0},
      {0, {Clock::UnixEpochTicks - 5, DateKind::Utc}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.date.ticks);
    SetZoneHours(c.zoneHours);
    EXPECT_EQ(DateEx::ToJavaDate(c.date), c.epochMs);
  }
}

// --- Millisecond counts to dates: no zone involved ---

TEST_F(DateExFixture, FormatByMsShowsUtcClockTimeInAnyZone) {
  struct Case {
    int64_t ms;
    const char* pattern;
    const char* text;
  };
  // Counts below zero go back to the earlier second: -1 ms is 23:59:59 on the day before the
  // epoch, not 00:00:00. The pair around 951782400000 checks the step into 29 February 2000, and
  // -62135596800000 is the first moment of the calendar.
  const Case cases[] = {
      {0, DateEx::fmt_yyyy_MM_dd, "1970-01-01"},
      {-1, DateEx::fmt_yyyy_MM_dd_HH_mm_ss, "1969-12-31 23:59:59"},
      {-86400000, DateEx::fmt_yyyy_MM_dd, "1969-12-31"},
      {951782400000 - 1, DateEx::fmt_yyyy_MM_dd_HH_mm_ss, "2000-02-28 23:59:59"},
      {951782400000, DateEx::fmt_yyyyMMdd, "20000229"},
      {1609459199999, DateEx::fmt_yyyy_MM_dd_HH_mm_ss_fname, "20201231_235959"},
      {1609459200000, DateEx::fmt_MM_dd_HH_mm, "01-01 00:00"},
      {1609459200000, DateEx::fmt_HH_mm_ss, "00:00:00"},
      {-62135596800000, DateEx::fmt_yyyy_MM_dd_HH_mm_ss, "0001-01-01 00:00:00"},
      // Characters that are no pattern letter are copied.
      {1609459200000, "yyyy年MM月dd日", "2021年01月01日"},
  };
  for (int zone : {8, -5}) {
    SetZoneHours(zone);
    for (const Case& c : cases) {
      SCOPED_TRACE(c.ms);
      EXPECT_EQ(DateEx::FormatByMs(c.ms, c.pattern), c.text);
    }
  }
  EXPECT_TRUE(log_.Errors().empty());
}

// Format writes every letter the toolkit's exact date reader reads, and the reader reads back
// what Format wrote.
TEST_F(DateExFixture, FormatWritesThePatternLettersTheDateReaderReads) {
  // 2009-06-05 (a Friday) 13:04:07.0891234 and 2024-11-30 (a Saturday) 00:00:09.5.
  const int64_t friday = At(2009, 6, 5, 13, 4, 7, 89) + 1234;
  const int64_t saturday = At(2024, 11, 30, 0, 0, 9, 500);
  struct Case {
    const char* pattern;
    const char* friday;
    const char* saturday;
  };
  // Digits beyond the pattern are cut, not rounded: .089 with one f gives 0. Capital F also drops
  // trailing zeros, so .5000000 is written as .5. Hour 0 is 12 AM on the twelve-hour clock, and a
  // single y writes 2009 as 9. In the last pattern quoted text is copied, a doubled backslash
  // writes one backslash, and the percent sign before d is not written.
  const Case cases[] = {
      {"yyyy-MM-dd HH:mm:ss", "2009-06-05 13:04:07", "2024-11-30 00:00:09"},
      {"yy/M/d H:m:s", "09/6/5 13:4:7", "24/11/30 0:0:9"},
      {"y yyyyy", "9 02009", "24 02024"},
      {"ddd, dd MMM yyyy", "Fri, 05 Jun 2009", "Sat, 30 Nov 2024"},
      {"dddd d MMMM yyyy", "Friday 5 June 2009", "Saturday 30 November 2024"},
      {"yyyyMMdd hh:mm:ss tt", "20090605 01:04:07 PM", "20241130 12:00:09 AM"},
      {"yyyyMMdd h:mm:ss t", "20090605 1:04:07 P", "20241130 12:00:09 A"},
      {"yyyyMMddHHmmss.fffffff", "20090605130407.0891234", "20241130000009.5000000"},
      {"yyyyMMddHHmmss.f", "20090605130407.0", "20241130000009.5"},
      {"yyyyMMddHHmmss.FFFFFFF", "20090605130407.0891234", "20241130000009.5"},
      {R"('yyyy'yyyy\\MM%d "HH"HH:mm:ss)", R"(yyyy2009\065 HH13:04:07)",
       R"(yyyy2024\1130 HH00:00:09)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pattern);
    for (const auto& [ticks, text] :
         {std::pair{friday, c.friday}, std::pair{saturday, c.saturday}}) {
      EXPECT_EQ(DateEx::Format(Date{ticks, DateKind::Unspecified}, c.pattern), text);
      const std::optional<int64_t> read = orvessa::ParseExactDate(text, c.pattern);
      // Has to be an ASSERT: it leaves the test on failure, and the next check dereferences the
      // value.
      ASSERT_TRUE(read.has_value()) << text;
      // The reader gets back what the pattern keeps: no fraction beyond its digits.
      EXPECT_EQ(DateEx::Format(Date{*read, DateKind::Unspecified}, c.pattern), text);
    }
  }
  EXPECT_TRUE(log_.Errors().empty());
}

TEST_F(DateExFixture, FormatRefusesPatternsItCannotWrite) {
  const Date date{At(2021, 1, 1), DateKind::Unspecified};
  // Refused are the zone letters zzz and K, three H in a row, eight fraction digits, a quote that
  // is never closed, and a backslash or percent sign with nothing after it.
  for (const char* pattern :
       {"yyyy-MM-dd zzz", "HH:mm K", "HHH", "ss.ffffffff", "'open", "d\\", "yyyy%"}) {
    SCOPED_TRACE(pattern);
    // Clearing per pattern makes the count of one error line belong to this pattern alone.
    log_.Clear();
    EXPECT_EQ(DateEx::Format(date, pattern), "");
    EXPECT_EQ(log_.Errors().size(), 1u);
    EXPECT_FALSE(orvessa::ParseExactDate("2021-01-01", pattern).has_value());
  }
}

TEST_F(DateExFixture, JavaDateCountsFromTheSecondOfJanuary) {
  struct Case {
    int64_t ms;
    int64_t ticks;
  };
  // Zero stands for 2 January 1970, so one day less is the epoch day and 30 days more is 1
  // February. FormatByMs maps zero to 1 January, so the same count means different days in the two
  // methods and they cannot be swapped. The LL keeps the 30-day product, 2592000000, from
  // overflowing a 32-bit int.
  const Case cases[] = {
      {0, At(1970, 1, 2)},
      {-86400000, At(1970, 1, 1)},
      {-86400001, At(1969, 12, 31, 23, 59, 59, 999)},
      {86400000 * 30LL, At(1970, 2, 1)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ms);
    EXPECT_EQ(DateEx::JavaDate(c.ms), (Date{c.ticks, DateKind::Unspecified}));
  }
  EXPECT_EQ(DateEx::JavaDate(0), DateEx::dat0);
  EXPECT_EQ(DateEx::Format(*DateEx::JavaDate(0), DateEx::fmt_yyyy_MM_dd), "1970-01-02");
}

TEST_F(DateExFixture, CountsOutsideTheCalendarGiveNothingAndAnErrorLine) {
  constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
  constexpr int64_t kMin = std::numeric_limits<int64_t>::min();
  // The calendar runs from 0001-01-01 to the last millisecond of 9999-12-31.
  EXPECT_EQ(DateEx::FormatByMs(253402300799999, DateEx::fmt_yyyy_MM_dd), "9999-12-31");
  // The limits of JavaDate sit one day, 86400000 ms, below those of FormatByMs, because its count
  // starts a day later.
  EXPECT_TRUE(DateEx::JavaDate(253402214399999).has_value());
  EXPECT_TRUE(DateEx::JavaDate(-62135683200000).has_value());
  EXPECT_TRUE(log_.Errors().empty());
  // The two integer extremes test more than the calendar range: multiplying them by 10000 to get
  // ticks would overflow 64 bits, so they have to be refused before that. The other two counts lie
  // one millisecond outside either end.
  for (int64_t ms : {kMax, kMin, int64_t{-62135596800001}, int64_t{253402300800000}}) {
    SCOPED_TRACE(ms);
    log_.Clear();
    EXPECT_EQ(DateEx::FormatByMs(ms, DateEx::fmt_yyyy_MM_dd), "");
    EXPECT_EQ(log_.Errors().size(), 1u);
  }
  for (int64_t ms : {kMax, kMin, int64_t{-62135683200001}, int64_t{253402214400000}}) {
    SCOPED_TRACE(ms);
    log_.Clear();
    EXPECT_EQ(DateEx::JavaDate(ms), std::nullopt);
    EXPECT_EQ(log_.Errors().size(), 1u);
  }
}

TEST_F(DateExFixture, NewDateLongRaisesToTheNextWholeSecond) {
  // With the clock at the epoch the current time adds zero, so the results below show the offset
  // alone.
  SetUtc(Clock::UnixEpochTicks);
  struct Case {
    int64_t offset;
    bool wholeSeconds;
    int64_t result;
  };
  // Rounding goes toward the later second, also below zero: -1500 becomes -1000 and -999 becomes
  // 0. Whole seconds stay as they are.
  const Case cases[] = {
      {1500, true, 2000},  {2000, true, 2000},   {1, true, 1000}, {0, true, 0},
      {1500, false, 1500}, {-1500, true, -1000}, {-999, true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.offset);
    EXPECT_EQ(DateEx::NewDateLong(c.offset, c.wholeSeconds), c.result);
  }
  // The clock's own milliseconds count into the sum.
  SetUtc(Clock::UnixEpochTicks + 250 * Clock::TicksPerMillisecond);
  // 250 + 1000 is 1250, which is raised to 2000. Raising the offset before adding the clock would
  // give 1250 instead.
  EXPECT_EQ(DateEx::NewDateLong(1000, true), 2000);
  EXPECT_EQ(DateEx::NewDateLong(1000, false), 1250);
}

// --- Day and minute stamps ---

TEST_F(DateExFixture, DayStampsCompareWithTheLocalDay) {
  // 20:00 UTC on the 14th is already 04:00 on the 15th in UTC+8.
  SetUtc(At(2021, 3, 14, 20, 0));
  SetZoneHours(8);
  // The stamp of the day before passes as well as today's. Tomorrow's stamp and an empty one do
  // not.
  EXPECT_TRUE(DateEx::IsSameDateStr("20210314"));   // yesterday
  EXPECT_TRUE(DateEx::IsSameDateStr("20210315"));   // today
  EXPECT_FALSE(DateEx::IsSameDateStr("20210316"));  // tomorrow
  EXPECT_FALSE(DateEx::IsSameDateStr(""));
  // The same moment is still the 14th in UTC-5.
  SetZoneHours(-5);
  EXPECT_FALSE(DateEx::IsSameDateStr("20210315"));
  EXPECT_TRUE(DateEx::IsSameDateStr("20210314"));
}

TEST_F(DateExFixture, MinuteStampsCompareWithTheLocalMinute) {
  SetUtc(At(2021, 3, 15, 1, 30, 59));
  SetZoneHours(8);  // 09:30:59 local
  // Seconds are ignored: at 09:30:59 the running minute 09:30 already counts as reached, while
  // 09:31, one second away, does not.
  EXPECT_TRUE(DateEx::IsBeforeNow4yyMMddHHmm("202103150930"));
  EXPECT_TRUE(DateEx::IsBeforeNow4yyMMddHHmm("202103150929"));
  EXPECT_TRUE(DateEx::IsBeforeNow4yyMMddHHmm("202012312359"));
  EXPECT_FALSE(DateEx::IsBeforeNow4yyMMddHHmm("202103150931"));
  EXPECT_FALSE(DateEx::IsBeforeNow4yyMMddHHmm(""));
}

// --- Durations ---

TEST(DateExDuration, GetTimeArraySplitsFromTheLargestUnit) {
  struct Case {
    int64_t ms;
    // Days, hours, minutes, seconds and milliseconds, in that order.
    std::array<int32_t, 5> parts;
  };
  // 90061001 is 86400000 + 3600000 + 60000 + 1000 + 1, so each part is 1. Negative input is not
  // split: the whole amount stays in the milliseconds, however large it is.
  const Case cases[] = {
      {90061001, {1, 1, 1, 1, 1}},
      {60000, {0, 0, 1, 0, 0}},
      {999, {0, 0, 0, 0, 999}},
      {0, {0, 0, 0, 0, 0}},
      {86400000, {1, 0, 0, 0, 0}},
      {-5, {0, 0, 0, 0, -5}},
      {-90061001, {0, 0, 0, 0, -90061001}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ms);
    EXPECT_EQ(DateEx::GetTimeArray(c.ms), c.parts);
  }
}

struct DurationCase {
  int64_t ms;
  // ToHHMMSS: no padding, and whole days are dropped, so 25 hours read 1:0:0.
  const char* hhmmss;
  // ToStrEn: two-digit parts, with the hours left out while they are zero. Days run on as hours,
  // so 25 hours read 25:00:00.
  const char* en;
  // ToStrCn: padded numbers with unit texts. Zero hours or minutes are left out but the seconds
  // stay, so one hour reads 01H00S.
  const char* cn;
  const char* timeStr;
  // ToTimeStr2: starts at the largest unit that is not zero and keeps the zeros after it, so one
  // day reads 1D0H0M0S.
  const char* timeStr2;
  // ToTimeStr3: days and hours at most, and empty for anything under an hour.
  const char* timeStr3;
  // ToTimeCost: the largest unit alone, with the rest cut off, so 65 seconds read 1M.
  const char* cost;
};

class DateExDurationTexts : public ::testing::TestWithParam<DurationCase> {
 protected:
  DateExDurationTexts() {
    const std::map<std::string, std::string> units = {
        {"Day", "D"}, {"Hour", "H"}, {"Minutes", "M"}, {"Second", "S"}};
    // The lookup holds its own copy of the map, since the local one ends with this constructor.
    // at() throws on a key that is not listed, so a renamed unit key fails the test instead of
    // printing nothing.
    DateEx::SetLanguageLookup([units](const std::string& key) { return units.at(key); });
  }
  ~DateExDurationTexts() override { DateEx::SetLanguageLookup(nullptr); }
};

TEST_P(DateExDurationTexts, WriteEachForm) {
  const DurationCase& c = GetParam();
  EXPECT_EQ(DateEx::ToHHMMSS(c.ms), c.hhmmss);
  EXPECT_EQ(DateEx::ToStrEn(c.ms), c.en);
  EXPECT_EQ(DateEx::ToStrCn(c.ms), c.cn);
  EXPECT_EQ(DateEx::ToTimeStr(c.ms), c.timeStr);
  EXPECT_EQ(DateEx::ToTimeStr2(c.ms), c.timeStr2);
  EXPECT_EQ(DateEx::ToTimeStr3(c.ms), c.timeStr3);
  EXPECT_EQ(DateEx::ToTimeCost(c.ms), c.cost);
}

INSTANTIATE_TEST_SUITE_P(
    DateExTable, DateExDurationTexts,
    ::testing::Values(
        DurationCase{0, "0:0:0", "00:00", "00S", "00:00", "0S", "", "0S"},
        DurationCase{5000, "0:0:5", "00:05", "05S", "00:05", "5S", "", "5S"},
        DurationCase{59000, "0:0:59", "00:59", "59S", "00:59", "59S", "", "59S"},
        DurationCase{59999, "0:0:59", "00:59", "59S", "00:59", "59S", "", "59S"},
        DurationCase{65000, "0:1:5", "01:05", "01M05S", "01:05", "1M5S", "", "1M"},
        DurationCase{3600000, "1:0:0", "01:00:00", "01H00S", "01:00:00", "1H0M0S", "1H", "1H"},
        DurationCase{3725000, "1:2:5", "01:02:05", "01H02M05S", "01:02:05", "1H2M5S", "1H", "1H"},
        DurationCase{86400000, "0:0:0", "24:00:00", "24H00S", "24:00:00", "1D0H0M0S", "1D0H", "1D"},
        DurationCase{90000000, "1:0:0", "25:00:00", "25H00S", "25:00:00", "1D1H0M0S", "1D1H", "1D"},
        DurationCase{90061000, "1:1:1", "25:01:01", "25H01M01S", "25:01:01", "1D1H1M1S", "1D1H",
                     "1D"},
        // Hour counts past two digits are written in full.
        DurationCase{360000000, "4:0:0", "100:00:00", "100H00S", "100:00:00", "4D4H0M0S", "4D4H",
                     "4D"}));

TEST(DateExDuration, UnitKeysStandForThemselvesWithoutALanguageTable) {
  // Set explicitly so that the result does not depend on which tests ran before.
  DateEx::SetLanguageLookup(nullptr);
  EXPECT_EQ(DateEx::ToTimeCost(90000000), "1Day");
  EXPECT_EQ(DateEx::ToTimeCost(59999), "59Second");
  // A key is written unchanged whatever its number, so Minutes keeps its s at any count and Second
  // never gains one.
  EXPECT_EQ(DateEx::ToTimeStr2(3725000), "1Hour2Minutes5Second");
}

}  // namespace
